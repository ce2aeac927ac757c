/*
 * Takes one jumper from the walk to the start line, through a leap for each row, to a win or a
 * death. When the walk ends, a bot jumps by itself, while the player is shown the buttons. Leap
 * carries the node over and hands on to Land, which asks the manager what became of the glass; if
 * it held, a bot plans its next jump. Once isWin or isDead is set, new walks and jumps are
 * refused.
 */
#include "modes/playground/glass_bridge/character_glass_bridge_controller.h"

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"
#include "modes/playground/glass_bridge/show_turn_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kWalkSeconds = 0.75f;
constexpr float kJumpSeconds = 0.35f;
constexpr float kLeastThought = 1.5f;  // Between a bot's jumps.
constexpr float kMostThought = 2.5f;
constexpr float kHangInTheAir = 0.25f;
constexpr float kUntilUnderTheBridge = 0.3f;
constexpr float kDustSeconds = 0.6f;
constexpr float kConfettiSeconds = 2.4f;

constexpr float kStrideSpeed = 5;  // Units a second that a planted foot travels in the run moves, at scale 1.
constexpr float kBodyScale = 0.4f;
constexpr float kJumpHeight = 1;
constexpr float kShrinkPerRow = 0.1f;
constexpr float kFallSpeed = 6;
constexpr float kBottom = -6;

// In the ground layer the bridge has order 4.
constexpr int kOverTheBridge = 5;
constexpr int kUnderTheBridge = 3;
constexpr int kWinnerOrder = 5;

GameGlassGridgeManager& Manager() { return GameGlassGridgeManager::Instance(); }

void ShowAtFeet(const Node& jumper, std::string_view effect, float seconds) {
  // Show can come back empty, and then there is nothing to scale. The jumper's world size is used,
  // so the effect shrinks along with it.
  if (const Ref<Node> shown = ContentMgr::Show(effect, jumper.Position(), seconds))
    shown->SetScale(Length(jumper.WorldTransform().y));
}

}  // namespace

void CharacterGlassBridgeController::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("depthSorter", depthSorter);
  fields.Required("body", body);
  fields.Required("name", name);
  fields.Required("shadown", shadown);
  fields.Optional("isBot", isBot);
}

void CharacterGlassBridgeController::OnCreate() {
  SetSkin(isBot ? RandomBotId() : GameData::I().SkinSelectedID());
  // Turns it towards the middle: at x = 3 it faces left, and at exactly 0 it keeps the way it had.
  FaceTowards(-node->Position().x);
}

// --- Looks

void CharacterGlassBridgeController::SetSkin(int id) {
  indexskin = id;
  isBot ? DressAsBot(*mainSkeleton, id) : DressAsHero(*mainSkeleton, id);
}

void CharacterGlassBridgeController::Idle() {
  characterAnimationControl->SetAnimation(CharacterState::Idle[1], true);
}

void CharacterGlassBridgeController::Move() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Run_Tindle), true);
}

void CharacterGlassBridgeController::KeepPace(float speed) {
  const float size = Length(mainSkeleton->node->WorldTransform().y);
  // At size 0.4 the feet cover 5 * 0.4 = 2 units a second, so a walk at 3 plays the run 1.5 times
  // as fast. It acts on the current animation, so the run must be set first.
  characterAnimationControl->SetTimeScaleCurrentAnim(speed / (kStrideSpeed * size));
}

void CharacterGlassBridgeController::StopMove() {
  if (!IsOut()) Idle();
}

void CharacterGlassBridgeController::FaceTowards(float x) {
  if (x != 0) body->SetScale({std::copysign(kBodyScale, x), kBodyScale});
}

void CharacterGlassBridgeController::SetSortingOrder(std::optional<int> order) {
  depthSorter->follow = !order;
  if (order) depthSorter->SetOrderLayer(*order);
}

void CharacterGlassBridgeController::TouchDown() {
  SetGrounded(true);
  Shot("tiepdat");
  ShowAtFeet(*node, "Dust", kDustSeconds);
}

// --- The crossing

void CharacterGlassBridgeController::CallJump(Vec2 startLine) {
  // The test of countjump keeps a jumper already on the glass from being walked back to the start.
  if (!IsOut() && countjump == 0) walking = MoveToStartPos(startLine);
}

Routine CharacterGlassBridgeController::MoveToStartPos(Vec2 startLine) {
  node->KillTweens();  // It may still be walking in.
  Move();
  KeepPace(Distance(node->Position(), startLine) / kWalkSeconds);
  ++Manager().curentCallJump;
  co_await node->MoveTo(startLine, kWalkSeconds);
  // Cleared before AutoJump, which refuses while IsJumping holds, and a walk still running counts
  // as that.
  walking = {};
  StopMove();
  isBot ? AutoJump() : Manager().ShowPlayerUI();
}

Wait CharacterGlassBridgeController::Halt() {
  // Killing the tweens in mid-leap would leave the jumper between two rows, so only a walk is cut
  // short.
  if (!jumping.IsRunning() && !IsOut()) node->KillTweens();
  return Until([this] { return !jumping.IsRunning(); });
}

void CharacterGlassBridgeController::AutoJump() {
  if (IsOut() || IsJumping()) return;
  const JumpInfor jump = Manager().GetPosJump(countjump);
  FaceTowards(jump.jumpPos.x);
  SetGrounded(false);
  jumping = Leap(jump.jumpPos, jump.glassSelected);
}

void CharacterGlassBridgeController::Jump(GlassSide side) {
  if (IsOut() || IsJumping()) return;
  FaceTowards(side == GlassSide::Left ? -1 : 1);
  jumping = Leap(Manager().GetPos(countjump, side), side);
}

Routine CharacterGlassBridgeController::Leap(Vec2 target, GlassSide side) {
  // The first leap frees the start line, so the next in the queue is called at take-off and not at
  // the landing.
  if (countjump == 0) {
    Manager().NextTurn();
    Manager().CallNextPlayer();
  }
  characterAnimationControl->SetAnimationWithLoopCount(CharacterState::Jump, false);
  Shot("jumpglass");
  // Rows further off look smaller: the first leap ends at scale 0.9 and the fifth at 0.5. It is
  // not awaited, but lasts as long as the jump beside it.
  node->ScaleTo(1 - kShrinkPerRow * float(countjump + 1), kJumpSeconds);
  co_await node->JumpTo(target, kJumpHeight, kJumpSeconds).With(Ease::InOutSine);
  Land(side);
}

void CharacterGlassBridgeController::Land(GlassSide side) {
  Idle();
  switch (Manager().CheckJump(countjump, side)) {
    case Landing::Broke: Shot("roi"); return Lose();
    case Landing::Across: TouchDown(); return Win();
    case Landing::Held:
      TouchDown();
      ++countjump;
      // The pause also lets this leap finish, since Land runs inside it and an immediate AutoJump
      // would be refused as still jumping.
      if (isBot) After(Random().Range(kLeastThought, kMostThought), [this] { AutoJump(); });
  }
}

// --- Outcomes

void CharacterGlassBridgeController::Win() {
  if (IsOut()) return;
  isWin = true;
  CancelDelayedCalls();
  StopRoutines();
  SetSortingOrder(kWinnerOrder);
  ShowTurnManager::Instance().SetWin(indexJump);
  Shot("YeahMarbles");
  ShowAtFeet(*node, "Confetti", kConfettiSeconds);
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true);
  // A bot's crossing only marks its turn and celebrates; the player's is what the manager hears of
  // as a win.
  if (!isBot) Manager().WinGame();
}

void CharacterGlassBridgeController::Lose() {
  if (isDead) return;
  // Must come before Fall, as it cancels delayed calls, routines and tweens, and would take the
  // ones that Fall starts with them.
  Drop();
  Shot("die");
  ShowTurnManager::Instance().SetLose(indexJump);
  Fall();
}

void CharacterGlassBridgeController::Kill() {
  // Only an earlier death stops this, so a jumper that has already won can still be killed.
  if (isDead) return;
  Drop();
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
}

// Takes it out of the game, whatever it was doing.
void CharacterGlassBridgeController::Drop() {
  isDead = true;
  SetGrounded(false);
  name->SetActive(false);
  CancelDelayedCalls();
  StopRoutines();
  node->KillTweens();
}

Routine CharacterGlassBridgeController::Fall() {
  mainSkeleton->sortingLayer = SortingLayer::Ground;
  SetSortingOrder(kOverTheBridge);
  // For 0.3 seconds the body is drawn at order 5, over the bridge at 4. Then 3 puts it behind, as
  // if it had gone through.
  After(kUntilUnderTheBridge, [this] { SetSortingOrder(kUnderTheBridge); });
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::TugFall), false);
  // From y = 0 the drop to -6 takes a second at this speed, after a hang of 0.25, and the player's
  // loss is reported only when it ends.
  co_await node->MoveYTo(kBottom, AtSpeed(kFallSpeed)).Linear().Delay(kHangInTheAir);
  if (!isBot) Manager().LoseGame();
}

}  // namespace nine
