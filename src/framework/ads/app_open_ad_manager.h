// The advert that may greet the player at start-up and on coming back to the game.
#pragma once

#include <optional>

#include "framework/singletons/singleton.h"
#include "services/ad_service.h"

namespace nine::inline Quorvel {

class AppOpenAdManager final : public SceneSingleton<AppOpenAdManager> {
 public:
  // Shows the loaded advert, or else loads one for next time.
  void ShowAdIfAvailable();
  // Another full-screen advert has just had the player's attention.
  void ResetTimeShowAds() { timeInterval = Time().Now(); }

  bool splAdsShowed = false;  // One has been shown in this run.

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;

  Routine StartService();
  void LoadAd();
  bool IsAdAvailable() const;
  void OnAdEvent(const AdEvent& event);

  std::optional<DateTime> loadTime;  // None while no advert is loaded.
  double timeInterval = -30;         // Game time of the last full-screen advert.
  bool isShowingAd = false;
  bool canShowFirstTime = true;
  Timer retry;
};

}  // namespace nine::inline Quorvel
