/*
 * Connects the screen's buttons to the mode manager and shows what the manager reports back.
 * Before play, an animator event leads either to the skill spin or straight to the current skill,
 * and both the spin's outcomes bring up the play button. Pressing it starts the level once; from
 * then on, wave reports drive the text, the bar and the boss's picture, while the skill's button
 * and its dial meet only through the manager.
 */
#include "modes/combat/zombie/zombie_menu.h"

#include <fmt/format.h>

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {
namespace {

constexpr int kBarWidth = 555;

ZombieModeManager& Manager() { return ZombieModeManager::Instance(); }

int BarWidthOf(const WaveProgress& wave) {
  // A wave with no total gives an empty bar and keeps the division below from dividing by zero.
  if (wave.total <= 0) return 0;
  // The bar grows as current falls: with a total of 5 and a current of 2, it is 111 * 3 = 333
  // wide. The clamp keeps it between empty and full even if current strays outside 0 to total.
  return kBarWidth / wave.total * std::clamp(wave.total - wave.current, 0, wave.total);
}

}  // namespace

void ZombieMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButtonEvent", playButtonEvent);
  fields.Required("playContent", playContent);
  fields.Required("itemSlot", itemSlot);
  fields.Required("skillCooldown", skillCooldown);
  fields.Required("waveProgressImgValue", waveProgressImgValue);
  fields.Required("waveProgressText", waveProgressText);
  fields.Required("waveProgressImgBoss", waveProgressImgBoss);
  fields.Required("imgBossSprite", imgBossSprite);
  fields.Required("timeCountdownGamePlayText", timeCountdownGamePlayText);
}

void ZombieMenu::OnCreate() {
  uiAnimator->OnEvent("ShowSkillSpin", this, &ZombieMenu::ShowSkillSpin);
  playButtonEvent->pressed.Connect(this, &ZombieMenu::PlayButtonClick);
  itemSlot->itemGameButton->OnClick(this, &ZombieMenu::SkillButtonClick);
  itemSlot->openSpinSkillButton->OnClick(this, &ZombieMenu::OpenSpinSkillButton);

  Manager().actionUpdateTurnData.Connect(this, &ZombieMenu::UpdateWaveProgress);
  Manager().actionNotSpinItem.Connect(this, &ZombieMenu::NotSpinItem);
  Manager().actionSpinItemCompleted.Connect(this, &ZombieMenu::ActionSpinItemCompleted);
  Manager().actionCountdownSkill.Connect(this, &ZombieMenu::StartCountdownSkill);
  RegisterListener(this, EventID::EndTimeCountdown, [this] { uiAnimator->SetTrigger("time"); });
}

// --- Before play

Routine ZombieMenu::ShowSkillSpin() {
  // With no spin to show, the current skill is presented as if it had just been won, which also
  // brings up the play button.
  if (!Manager().startShowSpinSkill) co_return ActionSpinItemCompleted(Manager().CurrentItemGame());
  // Waits for as long as a popup is open, and only then pushes the spin's own.
  co_await Until([] { return !CanvasManager::IsPopupShown(); });  // Not over the hub or the settings.
  OpenSpinSkillButton();
}

void ZombieMenu::OpenSpinSkillButton() { CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup); }

void ZombieMenu::NotSpinItem() {
  itemSlot->ShowSpinButton();
  // Going without a skill must not block the level, so the play button appears here as well.
  playButtonEvent->node->SetActive(true);
}

void ZombieMenu::ActionSpinItemCompleted(ItemGameType item) {
  itemSlot->ShowItem(item);
  itemSlot->ShowSpinButton(false);
  playButtonEvent->node->SetActive(true);
}

// --- Play

void ZombieMenu::PlayButtonClick() {
  // The flag lets only the first press through, so the level cannot be started or reported twice.
  if (std::exchange(isPlay, true)) return;
  playButtonEvent->node->SetActive(false);
  playContent->SetActive(true);
  itemSlot->ShowSpinButton(false);
  StartLevelUI::Instance().PlayGame();
  Manager().PlayGame();
  ReportLevelStart(Manager().Mode());
}

// The press does not touch the dial: that starts when the manager sends actionCountdownSkill.
void ZombieMenu::SkillButtonClick() { Manager().UseSkill(); }

void ZombieMenu::UpdateWaveProgress(const WaveProgress& wave) {
  // Only the first report sets the trigger, so later waves do not replay the animation.
  if (!std::exchange(firstTimeShow, true)) uiAnimator->SetTrigger("play");
  // The list needs a sprite for every bossID in use, since at() throws for an index beyond its
  // end.
  waveProgressImgBoss->SetSprite(imgBossSprite.at(size_t(wave.bossID)));
  // A report that only changes the boss's picture ends here, leaving the text and the bar as they
  // were.
  if (wave.justChangeBossImage) {
    waveProgressImgBoss->node->Punch(0.8f, 0.6f);
    return;
  }
  // Turns count down to 0, so the number shown is turned round: with a totalTurn of 4, turn 4
  // reads 1/5 and turn 0 reads 5/5. The level is counted from 0, so level 0 is DAY 1.
  waveProgressText->SetText(fmt::format("DAY {2} : WAVE {0}/{1}", wave.totalTurn - wave.turn + 1,
                                        wave.totalTurn + 1, GameData::I().CurrentLevelZombie() + 1));
  waveProgressImgValue->GetBox().SetWidth(float(BarWidthOf(wave)));
}

}  // namespace nine
