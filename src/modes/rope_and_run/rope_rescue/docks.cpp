/*
 * Shows how many still wait at the start, judges the level at the far side, and hides a dock's
 * decoration after the camera's zoom. The first two run DisplayData when enabled and again on
 * their events. The judge reads counts kept by the two rope managers and ends in a win or in
 * FailSoon.
 */
#include "modes/rope_and_run/rope_rescue/docks.h"

#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"

namespace nine {
namespace {

constexpr float kCelebrationDelay = 1.5f;
constexpr float kShortCelebrationDelay = 1;

}  // namespace

void PeopleOnStart::DisplayData() {
  const LevelRopeManager& level = LevelRopeManager::Instance();
  text->SetText(std::to_string(level.numberPeopleInDock) + "/" +
                std::to_string(level.numberPeopleSpawInNode));
  text->node->Punch();
}

void PeopleOnStart::OnEnable() {
  DisplayData();
  RegisterListener(this, EventID::PeopleSwing, &PeopleOnStart::DisplayData);
}

void ReachedPeople::DisplayData() {
  LevelRopeManager& level = LevelRopeManager::Instance();
  GameRopeManager& game = GameRopeManager::Instance();
  if (level.Type() == TypeLevel::ZombieKill || level.IsDecided()) return;
  if (level.numberPeopleInDock != 0 || game.PeopleOnRope() != 0) return;

  // The list also holds the person who was waiting on the far side from the start, if the level
  // has one.
  const int arrived = int(game.reachedpeople.size());
  if (arrived < level.numberPeopleFinish) return game.FailSoon();
  level.DecideWin();
  // From here on peopleSpaw holds the number who arrived, not the number sent out.
  level.peopleSpaw = arrived;
  Time().SetScale(1);
  Complete();
}

void ReachedPeople::OnEnable() {
  DisplayData();
  RegisterListener(this, EventID::ReachedPeople, &ReachedPeople::DisplayData);
}

Routine ReachedPeople::Complete() {
  const Ref<GameRopeManager> game = &GameRopeManager::Instance();
  // With no enemies listed, a count of 0 already passes; otherwise the celebration waits for the
  // last of them.
  co_await Until([game] { return game->numberEnemiesKillInTargetDock >= std::ssize(game->listEnemies); });
  game->Celebrate(checkAddStarWin ? kShortCelebrationDelay : kCelebrationDelay);
}

void DockNoel::Describe(Fields& fields) {
  fields.Optional("dockTarget", dockTarget);
  fields.Required("dock", dock);
}

void DockNoel::HideItemOnCompletedLevel() {
  if (!dockTarget) dock->SetActive(false);
}

void DockNoel::OnStart() {
  LevelRopeManager::Instance().onZoomCameraCompleted.Connect(this, &DockNoel::HideItemOnCompletedLevel);
}

}  // namespace nine
