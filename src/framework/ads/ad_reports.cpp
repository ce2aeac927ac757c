/*
 * Turns one advert event into the analytics and attribution calls that go with it. A paid event
 * takes a path of its own and becomes a revenue record; the other steps are looked up by kind and
 * step in a constant table, and a pair without a row is not reported. Nothing is kept between
 * calls.
 */
#include "framework/ads/ad_reports.h"

#include <optional>

#include "framework/analytics/tracking_manager.h"

namespace nine::inline Quorvel {
namespace {

using enum AdKind;
using enum AdEvent::Step;
using enum AttributionEventToken;

// One row answers one pair of kind and step. A row may leave out its trailing members: the names
// are then empty, which the reporting loop skips, and the attribution token is absent.
struct Report {
  AdKind kind;
  AdEvent::Step step;
  std::string_view parameter;  // Sent with the placement as its value.
  std::array<std::string_view, 2> plainEvents;
  std::optional<AttributionEventToken> attribution;
};

constexpr Report kReports[] = {
    {Banner, LoadFailed, "AdLoadFailed"},

    {Interstitial, Loaded, "AdLoaded", {"Inter_Loaded"}},
    {Interstitial, LoadFailed, "AdLoadFailed", {"Inter_LoadFailed"}},
    {Interstitial, Displayed, "AdDisplayed", {"Ads_Impression", "Inter_Impression"}, inter_impression},
    {Interstitial, DisplayFailed, "AdFailedToDisplay", {"Inter_FailedImp"}},
    {Interstitial, Clicked, "AdClicked", {"Ads_Click", "Inter_Click"}, inter_click},
    {Interstitial, Hidden, "AdHidden"},

    {Rewarded, Loaded, "AdLoaded", {"Reward_Loaded"}},
    {Rewarded, LoadFailed, "AdLoadFailed", {"Reward_FailedLoad"}},
    {Rewarded, Displayed, "AdDisplayed", {"Ads_Impression", "Reward_Impression"}, reward_impression},
    {Rewarded, DisplayFailed, "AdFailedToDisplay", {"Reward_FailedImp"}},
    {Rewarded, Clicked, "AdClicked", {"Ads_Click"}, reward_click},
    {Rewarded, Earned, "AdCompleted", {}, reward_completed},
    {Rewarded, Hidden, "AdHidden"},
};

std::string_view EventNameOf(AdKind kind) {
  if (kind == Banner) return "BannerAd";
  return kind == Interstitial ? "InterstitialAd" : "RewardVideoAd";
}

void ReportRevenue(const AdEvent& event, std::string_view place) {
  const std::string platform(Adverts().Name());
  // Banner revenue goes to analytics alone; attribution hears only of the other kinds.
  if (event.kind != Banner) Attribution().TrackAdRevenue(platform, event.revenue, place);
  Analytics().LogEvent(platform + "_revenue", {{"ad_platform", platform},
                                               {"ad_source", event.revenue.network},
                                               {"ad_unit_id", event.revenue.unitId},
                                               {"ad_format", event.kind},
                                               {"currency", "USD"},
                                               {"value", event.revenue.dollars}});
}

}  // namespace

void ReportAdEvent(const AdEvent& event, std::string_view place) {
  if (event.step == Paid) return ReportRevenue(event, place);

  TrackingManager& tracking = TrackingManager::Instance();
  // The scan goes on after a match, so a second row for the same pair would be sent too. An
  // interstitial's Displayed sends InterstitialAd with AdDisplayed set to the place, then
  // Ads_Impression and Inter_Impression, then the inter_impression token.
  for (const Report& report : kReports) {
    if (report.kind != event.kind || report.step != event.step) continue;
    tracking.TrackEvent(EventNameOf(event.kind), {{report.parameter, place}});
    for (const std::string_view name : report.plainEvents) {
      if (!name.empty()) tracking.TrackEvent(name);
    }
    if (report.attribution) tracking.TrackAttributionEvent(*report.attribution);
  }
}

}  // namespace nine::inline Quorvel
