/*
 * Turns the doll's StartMove and StopMove events into Move and StopMove calls after a random
 * delay. The delays are drawn anew for each event, and a bot that has left the race ignores both.
 */
#include "modes/playground/red_green_light/bot_red_green_light_controller.h"

#include "core/characters/heroes.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kLatestStart = 0.5f;
// At the default rate a runner at full speed slides for 0.5 seconds, and the scan comes on after
// 0.7, so a bot more than 0.2 late is still moving.
constexpr float kLatestStop = 0.55f;

}  // namespace

void BotRedGreenLightController::SetSkin(int id) {
  DressAsBot(*characterAnimationControl->characterSkeleton, id);
}

void BotRedGreenLightController::OnStart() {
  CharacterCanMove(true);
  SetSkin(RandomBotId());
  RegisterListener(this, EventID::StartMove, &BotRedGreenLightController::DelayMove);
  RegisterListener(this, EventID::StopMove, &BotRedGreenLightController::DelayStopMove);
}

void BotRedGreenLightController::DelayMove() {
  if (!IsRacing()) return;
  delayedMove.Cancel();
  delayedMove = After(Random().Range(0.f, kLatestStart), [this] { Move(); });
}

void BotRedGreenLightController::DelayStopMove() {
  // With the guards down the scan catches nobody, so bots run on through red light.
  if (!IsRacing() || RedGreenLightModeManager::Instance().AreGuardsDown()) return;
  delayedStop.Cancel();
  delayedStop = After(Random().Range(0.f, kLatestStop), [this] { StopMove(); });
}

}  // namespace nine
