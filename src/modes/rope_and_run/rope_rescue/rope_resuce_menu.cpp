#include "modes/rope_and_run/rope_rescue/rope_resuce_menu.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/level/start_level_ui.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"

namespace nine {

void RopeResuceMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("animator", animator);
  fields.Required("levelNameText", levelNameText);
}

void RopeResuceMenu::OnStart() {
  clock = LevelRopeManager::Instance().Countdown();
  clock->SetTimeMax(LevelProgressDataRope::Instance().GetLevelTime());
  clock->timeUp.Connect(this, [this] { PostEvent(this, EventID::RopeTimeUp); });
  // Once somebody is on the rope the level runs to its end, so the hub must not come between.
  RegisterListener(this, EventID::PeopleSwing, [this] {
    StartLevelUI::Instance().PlayGame();
    RemoveListener(this, EventID::PeopleSwing);
  });

  animator->Play("Menu");
  levelNameText->SetText("LEVEL " + std::to_string(GameData::I().CurrentLevelRope() + 1));
  animator->Play("Play");
}

// The clock does not wait for a first press, so it has to wait for a player who has gone to the hub.
void RopeResuceMenu::OnUpdate() {
  const bool shouldTick = LoadLevelRopeManager::Instance().isPlaying &&
                          !CanvasManager::IsSpecificUIShown(GlobalUIInfo::SelectModePopup);
  if (shouldTick == clock->IsTicking()) return;
  shouldTick ? clock->ContinueCountdown() : clock->StopCountdown();
}

}  // namespace nine
