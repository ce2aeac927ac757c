// The end of every won level: it moves the mode on, pays the prize, offers to multiply it for a video, and
// loads the next level. The daily reward and the offer of a hero open over it, one after the other.
#pragma once

#include "core/data/mode_game_type.h"
#include "core/effects/currency_flight.h"
#include "core/flow/multiplier_bar.h"
#include "core/flow/skin_progress_bar.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "framework/analytics/analytic_id.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class WinPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  // What has become of the bonus.
  enum class Choice { Open, Watching, Made };

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void LoadRank();
  // What the level pays in diamonds: those collected in Rope Rescue, one elsewhere.
  int GetDiamondWin() const;
  void GrantPrize();
  void ShowBonus();

  Routine CheckUiOnGameWin();
  void CheckShowDaily();
  Routine DelayShowNewSkin();
  void MakeWayFor(std::string_view popup);
  // No other popup and no video is over it.
  bool IsInFront() const;
  Routine CoinMoves();
  void ShowLoseIt();
  // Where the adverts of the decline and of the bonus are shown.
  InterPlaceID GetWinPlace() const;
  RewardPlaceID GetGameWinPlace() const;

  void X2Click();
  void OnBonusVideo(bool completed);
  Routine CoinMovesX2();
  void LoseItClick();
  void Leave();

  Ref<Node> content;  // Hidden while another popup is over it.
  Ref<Skeleton> hero;
  Ref<Node> playerTag;
  Ref<Image> flag;
  std::vector<Sprite> listflag;
  Ref<Label> txtindex;
  Ref<Label> txtrank;
  Ref<Label> txtReward;
  Ref<Label> txtRewardDiamond;
  Ref<MultiplierBar> multiplierBar;
  Ref<SkinProgressBar> skinProgressBar;
  Ref<Button> x2Btn;
  Ref<Label> x2RewardTxt;
  Ref<Label> x2RewardDiamondTxt;
  Ref<Button> loseItBtn;

  Ref<CurrencyFlight> flight;
  Ref<Node> coinStartPos;
  Ref<Node> coinX2StartPos;
  Ref<Node> coinTargetPos;
  Ref<Node> diamondStartPos;
  Ref<Node> diamondX2StartPos;
  Ref<Node> diamondTargetPos;

  ModeGameType mode = ModeGameType::RedGreenLight;
  int coinWin = 0;
  int diamondWin = 0;
  bool multipleDiamond = false;
  // What the bonus pays. They follow the pointer, and stand still with it.
  int coinWinCanGet = 0;
  int diamondWinCanGet = 0;
  Choice choice = Choice::Open;
  bool isSkinOfferDue = false;
  bool reviewRequested = false;
};

}  // namespace nine
