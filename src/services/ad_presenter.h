// What draws the built-in adverts. HouseAds decides what shows and when it may close; the presenter only
// draws that and reports the close button. Game time stands still under a card, so it animates in real time.
#pragma once

#include "engine/scene/component.h"
#include "services/ad_service.h"

namespace nine {

// A full-screen advert as it stands this frame.
struct AdCard {
  AdKind kind = AdKind::Interstitial;
  int tip = 0;  // Counts up from card to card; take it modulo the number of tips.
  // Until a rewarded card has earned, or until any other may be closed.
  float secondsToWait = 0;
  float secondsShown = 0;

  float SecondsLeft() const { return std::max(secondsToWait - secondsShown, 0.f); }
  bool HasEarned() const { return kind == AdKind::Rewarded && SecondsLeft() == 0; }
  bool CanClose() const { return kind == AdKind::Rewarded || SecondsLeft() == 0; }
};

// Place one among the persistent managers. Without one, full-screen adverts fail to display.
class AdPresenter : public Component {
 public:
  virtual void ShowBanner(const BannerStyle& style) = 0;
  virtual void HideBanner() = 0;

  // The card must cover every widget beneath it.
  virtual void ShowCard(const AdCard& card) = 0;
  // Every frame while it shows.
  virtual void UpdateCard(const AdCard& card) = 0;
  virtual void HideCard() = 0;

 protected:
  // An override must call this one.
  void OnCreate() override;

  // For the close button. Ignored while the card cannot be closed.
  void CloseCard();
};

}  // namespace nine
