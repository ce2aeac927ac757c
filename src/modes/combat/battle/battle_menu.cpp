/*
 * Passes the player's taps to the battle manager and shows what the manager reports back. A tap on
 * the play area starts the match and hands over the joystick, which the manager then reads by
 * itself. In the other direction the manager pushes the number of fighters alive, the player's
 * skills and their recharge times. UpdateShowSkill must run after each change of skills, because
 * the map it builds is how CountdownSkill finds the right button.
 */
#include "modes/combat/battle/battle_menu.h"

#include "core/flow/global_ui_info.h"
#include "core/item_spin/all_skin_infor_data.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/combat/battle/battle_mode_manager.h"

namespace nine {
namespace {

BattleModeManager& Manager() { return BattleModeManager::Instance(); }

}  // namespace

void BattleSkillSlotController::Describe(Fields& fields) {
  fields.Required("skillButton", skillButton);
  fields.Required("skillIconImage", skillIconImage);
  fields.Required("skillNameText", skillNameText);
  fields.Required("cooldown", cooldown);
}

// The type is stored along with the picture, since it is what a click on this slot sends to the
// manager.
void BattleSkillSlotController::UpdateSkillDisplay(const ItemGameInfo& skill) {
  skillType = skill.itemGameType;
  skillIconImage->SetSprite(Sprite(skill.icon));
  skillNameText->SetText(skill.name);
}

void BattleSkillSlotController::SkillButtonClick() { Manager().UseSkill(skillType); }

void BattleMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButtonEvent", playButtonEvent);
  fields.Required("attackButton", attackButton);
  fields.Required("openSkillShopButton", openSkillShopButton);
  fields.Required("characterAliveText", characterAliveText);
  fields.Required("playContent", playContent);
  fields.Required("joystick", joystick);
  fields.Required("listButtonSkill", listButtonSkill);
}

void BattleMenu::OnCreate() {
  playButtonEvent->pressed.Connect(this, &BattleMenu::PlayButtonClick);
  attackButton->pressed.Connect(this, &BattleMenu::AttackButtonClick);
  openSkillShopButton->OnClick(this, &BattleMenu::OpenSkillShopButton);
  RegisterListener(this, EventID::EndTimeCountdown, [this] { uiAnimator->SetTrigger("time"); });
}

void BattleMenu::OnEnable() {
  playContent->SetActive(false);
  openSkillShopButton->node->SetActive(!Manager().IsOnlyBackdrop() && Manager().HasReachedItems());
}

void BattleMenu::PlayButtonClick() {
  // The manager ignores a second start by itself, but the level start and the tracking below would
  // run twice without this check.
  if (Manager().IsPlayGame()) return;
  openSkillShopButton->node->SetActive(false);
  playButtonEvent->node->SetActive(false);
  playContent->SetActive(true);
  uiAnimator->SetTrigger("play");
  StartLevelUI::Instance().PlayGame();
  Manager().PlayGame(joystick);
  AddTracking();
}

void BattleMenu::AddTracking() { ReportLevelStart(Manager().Mode()); }

void BattleMenu::AttackButtonClick() {
  attackButton->node->Punch(-0.12f, 0.2f);
  Manager().Attack();
}

void BattleMenu::OpenSkillShopButton() { CanvasManager::Push(GlobalUIInfo::ShopBoosterPopup); }

void BattleMenu::UpdateCharacterAlive(int count) {
  characterAliveText->SetText("ALIVE: " + std::to_string(count));
  // The count is also set while the menu is being opened, before play, and then it changes without
  // the punch.
  if (Manager().IsPlayGame()) characterAliveText->node->Punch();
}

// A skill that the game has no picture of keeps whatever the slot showed before.
void BattleMenu::UpdateShowSkill() {
  // A replaced skill must not keep its old entry, or its countdown would run on a slot that now
  // shows something else.
  listButtonSkillSlotControl.clear();
  const auto& skills = Manager().GetListSkill();
  for (size_t i = 0; i < listButtonSkill.size(); ++i) {
    const Ref<BattleSkillSlotController>& slot = listButtonSkill[i];
    // With four buttons and two skills, slots 0 and 1 show and the other two are hidden. Skills
    // beyond the last button get no slot.
    slot->node->SetActive(i < skills.size());
    if (i >= skills.size()) continue;
    // Entered before the picture is looked up, so a skill without one still gets its countdown.
    listButtonSkillSlotControl[skills[i].type] = slot;
    if (const ItemGameInfo* skill = AllSkinInforData::Find(skills[i].type)) slot->UpdateSkillDisplay(*skill);
  }
}

void BattleMenu::CountdownSkill(ItemGameType type, float seconds) {
  const auto slot = listButtonSkillSlotControl.find(type);
  // A skill that has no slot is passed over.
  if (slot != listButtonSkillSlotControl.end()) slot->second->StartCountdownSkill(seconds);
}

}  // namespace nine
