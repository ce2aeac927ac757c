/*
 * Stands between the game's screens and the advert manager: it checks the settings and the
 * connection, passes requests on and hands results back. The advert settings start from the
 * shipped default, and a remote record may replace them later. A video's result goes through a
 * stored callback, so that the diamond is added before the caller hears of it. The manager in turn
 * calls ShowLoading to cover the screen before it shows a full-screen advert.
 */
#include "framework/ads/api.h"

#include <algorithm>

#include "engine/device/device.h"
#include "framework/ads/ads_manager.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/push_messaging.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/save/player_record.h"
#include "framework/ui/toast_mgr.h"
#include "framework/utils/api_debug.h"
#include "framework/utils/utils.h"
#include "services/ad_break.h"
#include "services/host_service.h"

namespace nine::inline Quorvel {
namespace {

constexpr char kApiKey[] = "api_infor";
constexpr float kInitRetrySeconds = 5;
// Nothing can be tapped under it, whatever the remote record asks.
constexpr float kLongestCoverSeconds = 10;
constexpr int kWinsPerReviewPrompt = 5;

}  // namespace

void API::Describe(Fields& fields) {
  fields.Optional("loadingObj", loadingObj);
  fields.Required("maxManager", maxManager);
}

void API::OnCreate() {
  if (!CheckInstance()) return;
  FromJson(RemoteConfigHolder::ShippedDefault(kApiKey), apiInfor);
  // The lambda reads the settings when the signal fires, not when it is connected.
  RemoteConfigHolder::OnSetDefault().Connect(
      this, [this](auto& defaults) { defaults[kApiKey] = ToJson(apiInfor); });
  RemoteConfigHolder::OnSetDataCompleted().Connect(this, &API::OnRemoteValues);
}

void API::OnStart() {
  // A change of zero only applies the count, which hides a cover that the scene left active.
  CountCovers(0);
  InitAds();
  ReportFirstOpen();
}

Routine API::InitAds() {
  if (maxManager->Init()) co_return;
  // There is one more try after five seconds, and its result is not looked at.
  co_await RealSeconds(kInitRetrySeconds);
  maxManager->Init();
}

Routine API::ReportFirstOpen() {
  // Both are needed: the flag is kept in the player's record, and the token goes out through
  // tracking.
  co_await Until([] { return PlayerRecord::Loaded() && TrackingManager::Instance().IsInited(); });
  // Despite its name, true here means that the first open has already been dealt with.
  if (PlayerRecord::Loaded()->FirstOpen()) co_return;
  PlayerRecord::Loaded()->SetFirstOpen(true);
  TrackingManager::Instance().TrackAttributionEvent(AttributionEventToken::first_open);
}

void API::OnRemoteValues() {
  PerRun<PushNotices>().Subscribe();

  // Read into a separate record, so that one that cannot be parsed leaves the current settings as
  // they were.
  ApiInfor fetched;
  if (!FromJson(RemoteConfigHolder::ReadKey(kApiKey), fetched)) return;
  apiInfor = std::move(fetched);
  // Only the commentary can be switched off. Warnings and errors always show.
  SetLogLevel(apiInfor.isEnableDebug ? LogLevel::Debug : LogLevel::Info);
}

void API::ShowReward(Callback<bool> callBack, RewardPlaceID place) {
  TrackingManager::Instance().TrackEvent("RewardVideoAd", {{"AdRequest", place}});
  // This refusal comes before onRewardSuccess is touched, so a video under way keeps its caller
  // even if the connection has gone.
  if (!IsRewardLoaded()) {
    ToastMgr::Show("Video Ads are unavailable at the moment");
    return callBack(false);
  }

  // The new callback has to be in place before the manager is called, since a refusal there comes
  // back through CallbackRewardVideo before ShowAdsReward returns.
  const Callback<bool> replaced = std::exchange(onRewardSuccess, std::move(callBack));
  maxManager->ShowAdsReward({this, &API::CallbackRewardVideo}, place);
  replaced(false);
}

void API::CallbackRewardVideo(bool success) {
  // Emptied before the call, so that a caller who asks for another video from its answer does not
  // have the new callback wiped.
  const Callback<bool> caller = std::exchange(onRewardSuccess, nullptr);
  if (!success) return caller(false);

  // The diamond comes before the caller's answer and UpdateData after it, so listeners also see
  // whatever the caller changed.
  if (const Ref<PlayerRecord> record = PlayerRecord::Loaded()) record->AddDiamond(1);
  caller(true);
  PostEvent(this, EventID::UpdateData);
}

void API::ShowFull(Callback<bool> onClosed, InterPlaceID place) {
  if (!apiInfor.isUseInterstitial || HasTurnOffInternet()) return onClosed(false);
  maxManager->ShowAdsInterstitial(std::move(onClosed), place);
}

bool API::IsRewardLoaded() const {
  return Utilities::IsInternetAvailable() && maxManager->IsRewardAdAvailable();
}

void API::ShowBanner(BannerPosition position, BannerPlaceID place) {
  if (!apiInfor.isUseBanner || HasTurnOffInternet()) return;
  isBannerShowing = true;
  maxManager->ShowAdsBanner(position, place);
}

void API::HideBanner() {
  isBannerShowing = false;
  maxManager->HideAdsBanner();
}

Routine API::ShowLoading(Callback<> onClosed) {
  BeginAdBreak();
  CountCovers(+1);
  // Real time is used because the game is held still meanwhile. A remote TimeLoading of 30 is cut
  // to 10 seconds.
  co_await RealSeconds(std::min(apiInfor.timeLoading, kLongestCoverSeconds));
  // The cover and the break both end before the callback, which may itself put something on
  // screen.
  CountCovers(-1);
  EndAdBreak();
  onClosed();
}

void API::CountCovers(int change) {
  // Calls may overlap: two bring the count to 2, and the first to finish leaves it at 1, so the
  // cover stays until the second is done.
  covers += change;
  if (loadingObj) loadingObj->SetActive(covers > 0);
}

Routine API::RequestReview() {
  // Added in 64 bits and then clamped, so a count at the top of the int range stays there instead
  // of overflowing.
  const int wins = SaturateToInt(int64_t(Preferences().GetInt("WinCount")) + 1);
  Preferences().SetInt("WinCount", wins);
  // Wins 5, 10, 15 and so on get past this until IsRated is 1; the count keeps growing either way.
  if (wins % kWinsPerReviewPrompt != 0 || Preferences().GetInt("IsRated") == 1) co_return;

  ApiDebug("Rate");
  co_await Host().RequestReview();
  Host().LaunchReview();
  // Set once the review has been launched, whatever the player did with it.
  Preferences().SetInt("IsRated", 1);
}

bool API::HasTurnOffInternet() { return !Utilities::IsInternetAvailable(); }

bool API::IsAppInstalled(const std::string& bundleID) {
  const bool installed = Host().IsAppInstalled(bundleID);
  ApiDebug(fmt::format("{} is installed: {}", bundleID, installed));
  return installed;
}

int API::GetVersionNumber() {
  return NINE_VERSION_MAJOR * 100 + NINE_VERSION_MINOR * 10 + NINE_VERSION_PATCH;
}

int API::PlayedDay() { return Preferences().GetInt("PlayedDay"); }
void API::SetPlayedDay(int value) { Preferences().SetInt("PlayedDay", value); }
// Gives "0" while no day has been stored.
std::string API::StartDay() { return Preferences().GetString("StartDay", "0"); }
void API::SetStartDay(std::string value) { Preferences().SetString("StartDay", std::move(value)); }
int API::StartVersion() { return Preferences().GetInt("StartVersion"); }
void API::SetStartVersion(int value) { Preferences().SetInt("StartVersion", value); }

bool Utilities::IsInternetAvailable() { return Host().IsInternetReachable(); }

}  // namespace nine::inline Quorvel
