// The built-in advert provider: the game's own cards, with play tips. It needs no account and no network.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "services/ad_presenter.h"
#include "services/ad_service.h"

namespace nine {

class HouseAds final : public System, public AdService {
 public:
  static constexpr float kSecondsToClose = 2;
  static constexpr float kSecondsToEarn = 5;

  std::string_view Name() const override { return "house"; }
  Completion Initialize(const std::string& key) override;
  void Load(AdKind kind, const std::string& unitId) override;
  bool IsReady(AdKind kind) const override { return units[size_t(kind)].ready; }
  void Show(AdKind kind) override;
  void SetBannerStyle(const BannerStyle& style) override;
  void SetBannerVisible(bool visible) override;

  void SetPresenter(Ref<AdPresenter> presenter);
  // The full-screen card that is showing, if any.
  const std::optional<AdCard>& Card() const { return card; }
  // Does nothing while there is no card that may be closed.
  void CloseCard();
  bool IsBannerOnScreen() const { return bannerWanted && IsReady(AdKind::Banner); }

  // Make every load or display of a kind fail, until told otherwise.
  void FailLoads(AdKind kind, bool fail = true) { units[size_t(kind)].failLoads = fail; }
  void FailDisplays(AdKind kind, bool fail = true) { units[size_t(kind)].failDisplays = fail; }

 private:
  struct Unit {
    std::string id;
    bool ready = false;
    bool failLoads = false;
    bool failDisplays = false;
  };

  void OnFrameBegin() override;
  void AdvanceCard();
  void Deliver(const AdEvent& event);
  void RefreshBanner();
  void Queue(AdKind kind, AdEvent::Step step, std::string reason = "");
  // Empty if it can be shown.
  std::string ObstacleToShowing(AdKind kind) const;

  std::array<Unit, 4> units;  // By kind.
  std::vector<AdEvent> queued;
  std::vector<Completion> initializing;
  Ref<AdPresenter> presenter;
  std::optional<AdCard> card;
  int cardsShown = 0;
  BannerStyle bannerStyle;
  bool bannerWanted = false;
};

}  // namespace nine
