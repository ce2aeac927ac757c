// The home panel: the hero on its stand, the ways to buy one that is locked, and the doors to the other
// screens.
#pragma once

#include <vector>

#include "core/effects/currency_flight.h"
#include "engine/animator/animator.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/singletons/singleton.h"

namespace nine {

class StartContent final : public SceneSingleton<StartContent> {
 public:
  void Describe(Fields& fields) override;

  // Puts the hero on the stand, and selects it if the player owns it.
  void SetSkin(int id);
  int SkinID() const { return skinID; }

  // The hero leaps off to play, which leads in to StartPlay.
  void PlayGame() { animStartGame->SetTrigger("StartGame"); }
  void OnSelectModeClick();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartPlay();
  void SetAnimIdle();
  // Another screen may have changed what is owned or worn.
  void FollowRecord();
  void ShowOffers();
  void BuySkin(Currency currency);
  void BuyDiamondSkin() { BuySkin(Currency::Diamond); }
  void BuyCoinSkin() { BuySkin(Currency::Coin); }
  void BuyAdsSkin();
  void CountVideo(int id);
  // The hero on the stand has just become the player's.
  void Celebrate();

  Ref<Animator> animStartGame;
  Ref<Skeleton> skeletonGraphic;
  Ref<Label> heroName;
  Ref<Button> settingBtn;
  Ref<Button> spinButton;
  Ref<Button> skinButton;
  Ref<Button> decorButton;
  Ref<Button> buySkinDiamondBtn;
  Ref<Button> buySkinCoinBtn;
  Ref<Button> buySkinAdsBtn;
  Ref<Label> diamondText;
  Ref<Label> coinText;
  Ref<Label> skinProgress;
  std::vector<int> skinAdsList;  // The heroes sold for videos rather than coins.

  int skinID = 0;      // On the stand.
  int selectedID = 0;  // The record's selection when the stand was last set.
};

// A button for a scene that keeps its settings on a page of a UIManager.
class HomeSetting final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("button", button); }

 private:
  void OnCreate() override { button->OnClick(this, &HomeSetting::SettingClick); }
  void SettingClick();

  Ref<Button> button;
};

}  // namespace nine
