// The screen over the toy box: a stick under the left thumb, the blow and the skills under the right.
#pragma once

#include <map>
#include <vector>

#include "core/data/item_game_info.h"
#include "core/widgets/cooldown_dial.h"
#include "engine/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"
#include "framework/utils/single_joystick.h"

namespace nine {

// One skill's button. It can be pressed while it recharges; the fighter then refuses.
class BattleSkillSlotController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateSkillDisplay(const ItemGameInfo& skill);
  void StartCountdownSkill(float seconds) { cooldown->StartCountdown(seconds); }

 private:
  void OnCreate() override { skillButton->OnClick(this, &BattleSkillSlotController::SkillButtonClick); }
  void SkillButtonClick();

  Ref<Button> skillButton;
  Ref<Image> skillIconImage;
  Ref<Label> skillNameText;
  Ref<CooldownDial> cooldown;
  ItemGameType skillType = ItemGameType::None;
};

class BattleMenu final : public SingletonUI<BattleMenu> {
 public:
  void Describe(Fields& fields) override;

  void UpdateCharacterAlive(int count);
  // Gives each of the player's skills a slot, and hides the rest.
  void UpdateShowSkill();
  void CountdownSkill(ItemGameType type, float seconds);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void PlayButtonClick();
  void AttackButtonClick();
  void OpenSkillShopButton();
  void AddTracking();  // The level has begun.

  Ref<Animator> uiAnimator;
  Ref<TouchArea> playButtonEvent;
  Ref<TouchArea> attackButton;  // Not a Button, which would strike only on release.
  Ref<Button> openSkillShopButton;
  Ref<Label> characterAliveText;
  Ref<Node> playContent;
  Ref<SingleJoystick> joystick;
  std::vector<Ref<BattleSkillSlotController>> listButtonSkill;
  std::map<ItemGameType, Ref<BattleSkillSlotController>> listButtonSkillSlotControl;  // Who shows each skill.
};

}  // namespace nine
