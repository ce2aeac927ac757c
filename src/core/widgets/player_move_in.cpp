/*
 * MoveToStart sets the run animation, moves the node to its target in the modes that have a walk,
 * then turns to idle and, for the player, tells the manager. It is a coroutine, so it waits for
 * the walk and for open popups without holding up the frame.
 */
#include "core/widgets/player_move_in.h"

#include "core/characters/character_state.h"
#include "core/data/game_config.h"
#include "core/level/level_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utils/utils.h"

namespace nine {

void PlayerMoveIn::Describe(Fields& fields) {
  characterAnimationControl = node->GetBelow<CharacterAnimationController>();
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("targetMove", targetMove);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Optional("strideSpeed", strideSpeed);
  fields.Optional("isPlayer", isPlayer);
}

Routine PlayerMoveIn::MoveToStart() {
  using enum ModeGameType;
  // Both a manager and the event below may ask for the walk; the first call wins and later ones
  // return here.
  if (std::exchange(isMoveStartGame, true)) co_return;
  const float size = Length(characterAnimationControl->characterSkeleton->node->WorldTransform().y);
  // At a moveSpeed of 3, a strideSpeed of 2 and a skeleton scale of 0.5, the run plays at 3 times
  // its pace. A strideSpeed of 0 must not reach the division.
  const float stride = strideSpeed > 0 ? moveSpeed / (strideSpeed * size) : 1;
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Run_Tindle), true, stride);

  const Ref<LevelManager> manager = LevelManager::Current();
  if (!manager) co_return;
  const ModeGameType mode = manager->Mode();
  // The run has already been set, so in other modes the figure runs without being moved by this
  // routine.
  if (mode != RedGreenLight && mode != TugOfWar && mode != GlassBridge) co_return;

  if (mode == TugOfWar) Shot("FootStep");
  const Vec2 place = targetMove->Position();
  const Pace pace = AtSpeed(moveSpeed);
  // Only the glass bridge moves on both axes; elsewhere the figure keeps its own height. The
  // constant speed is what the stride was matched to.
  co_await (mode == GlassBridge ? node->MoveTo(place, pace) : node->MoveXTo(place.x, pace)).Linear();

  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
  if (!isPlayer) co_return;
  // The item wheel may follow, and must not open over the hub or the settings.
  co_await Until([] { return !CanvasManager::IsPopupShown(); });
  manager->MoveDone();
}

void PlayerMoveIn::OnStart() {
  RegisterListener(this, EventID::MoveInStartGame, [this] {
    if (GameConfig::IsShowSelectLevelPopup()) MoveToStart();
  });
}

}  // namespace nine
