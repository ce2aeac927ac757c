/*
 * Plays the part of an advert network with the game's own cards. Requests only queue their
 * answers, and the next OnFrameBegin delivers them, so a listener is never called from inside Load
 * or Show. A unit becomes ready when its Loaded is delivered, and Show uses that up. The card then
 * ages in real time until CloseCard takes it down, and the ad break that Show began ends when
 * Hidden is delivered.
 */
#include "services/house_ads.h"

#include "engine/base/guard.h"
#include "services/ad_break.h"
#include "services/provider.h"
#include "services/service_settings.h"

namespace nine {

using Step = AdEvent::Step;

AdService& Adverts() { return ProviderOf<AdService, HouseAds>(); }

Completion HouseAds::Initialize(const std::string&) { return initializing.emplace_back(); }

void HouseAds::Load(AdKind kind, const std::string& unitId) {
  Unit& unit = units[size_t(kind)];
  unit.id = unitId;
  const bool hasFill = !unit.failLoads && (kind != AdKind::AppOpen || OutsideSettings().appOpenFill);
  if (!hasFill) return Queue(kind, Step::LoadFailed, "no fill");
  Queue(kind, Step::Loaded);
}

std::string HouseAds::ObstacleToShowing(AdKind kind) const {
  // The first obstacle found becomes the reason in DisplayFailed, so the order of these checks
  // decides what a listener is told.
  if (!IsReady(kind)) return "not loaded";
  if (units[size_t(kind)].failDisplays) return "refused";
  if (card) return "another advert is showing";
  if (!presenter) return "nothing to draw it";
  return "";
}

void HouseAds::Show(AdKind kind) {
  const std::string obstacle = ObstacleToShowing(kind);
  // Spent even when the show fails, so another Load is needed either way. It must come after the
  // obstacle is worked out, or each show would be "not loaded".
  units[size_t(kind)].ready = false;
  if (!obstacle.empty()) return Queue(kind, Step::DisplayFailed, obstacle);

  // The tip is the count before this card: 0 for the first, 1 for the second. A rewarded card
  // waits 5 seconds, the other kinds 2.
  card = {.kind = kind,
          .tip = cardsShown++,
          .secondsToWait = kind == AdKind::Rewarded ? kSecondsToEarn : kSecondsToClose};
  BeginAdBreak();
  Queue(kind, Step::Displayed);
  Queue(kind, Step::Paid);
  presenter->ShowCard(*card);
}

void HouseAds::CloseCard() {
  if (!card || !card->CanClose()) return;
  // Queued before the reset, which takes the card's kind with it.
  Queue(card->kind, Step::Hidden);
  card.reset();
  if (presenter) presenter->HideCard();
}

void HouseAds::SetBannerStyle(const BannerStyle& style) {
  bannerStyle = style;
  RefreshBanner();
}

void HouseAds::SetBannerVisible(bool visible) {
  const bool wasOnScreen = IsBannerOnScreen();
  bannerWanted = visible;
  if (IsBannerOnScreen() && !wasOnScreen) Queue(AdKind::Banner, Step::Paid);
  RefreshBanner();
}

void HouseAds::SetPresenter(Ref<AdPresenter> value) { presenter = value; }

void HouseAds::RefreshBanner() {
  if (!presenter) return;
  if (!IsBannerOnScreen()) return presenter->HideBanner();
  presenter->ShowBanner(bannerStyle);
}

void HouseAds::Queue(AdKind kind, Step step, std::string reason) {
  // The unit id is copied now, so a later Load with another id does not change an event that is
  // already waiting.
  queued.push_back(
      {kind, step, std::move(reason), {.network = std::string(Name()), .unitId = units[size_t(kind)].id}});
}

void HouseAds::OnFrameBegin() {
  // Both lists are swapped for empty ones before the loops, because a listener may call Load or
  // Show and so add to them. What it adds is answered on the next frame.
  for (const Completion& ready : std::exchange(initializing, {})) ready.Finish();
  // One listener that throws must not cost the others their answers.
  for (const AdEvent& event : std::exchange(queued, {})) Guarded(nullptr, [&] { Deliver(event); });
  if (card) AdvanceCard();
}

void HouseAds::Deliver(const AdEvent& event) {
  if (event.step == Step::Loaded) {
    // Set before the event goes out, so a listener may call Show as soon as it hears Loaded.
    units[size_t(event.kind)].ready = true;
    if (event.kind == AdKind::Banner) RefreshBanner();
  }
  // Not at the close itself, or the game would run for a frame before it knew the outcome.
  if (event.step == Step::Hidden) EndAdBreak();
  events.Emit(event);
}

void HouseAds::AdvanceCard() {
  // Compared before and after the time is added, so Earned is queued on the one frame that crosses
  // the limit and not on each later one.
  const bool hadEarned = card->HasEarned();
  card->secondsShown += Time().RealDelta();
  if (card->HasEarned() && !hadEarned) Queue(card->kind, Step::Earned);
  // With no presenter there is no button to press, so the card closes itself. CloseCard refuses
  // until CanClose agrees, hence the attempt on each frame.
  if (!presenter) return CloseCard();
  presenter->UpdateCard(*card);
}

}  // namespace nine
