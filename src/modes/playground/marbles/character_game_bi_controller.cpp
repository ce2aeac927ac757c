/*
 * Plays a thrower's moves and times the marble's release to them. SetBi puts a marble in the hand,
 * NembiAnim stores the velocity and starts the swing, and the skeleton's "marble" event then makes
 * Nembi let go. The walks are routines that call back on arrival, and inposnem tells the menu
 * whether the last thrower still has to leave the spot. Once iswin or islose is set, new throws
 * and walks are refused.
 */
#include "modes/playground/marbles/character_game_bi_controller.h"

#include "core/characters/heroes.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utils.h"
#include "modes/playground/common/paint_splash.h"

namespace nine {
namespace {

constexpr float kLob = 6.5f;  // Thrown upward any slower, a marble is bowled.
constexpr float kWalkSeconds = 0.75f;
const Vec2 kFallenShadowShift{-0.5f, 0};

}  // namespace

void CharacterGameBiController::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("hand", hand);
  fields.Required("name", name);
  fields.Required("shadowFakeSpriteRender", shadowFakeSpriteRender);
  fields.Optional("posNem", posNem);
  fields.Optional("isPlayer", isPlayer);
}

void CharacterGameBiController::OnStart() {
  SetSkin();
  // Must be read before the first walk, which moves this node.
  posdich = node->Position();
  mainSkeleton->eventPassed.Connect(this, &CharacterGameBiController::HandleAnimationStateEvent);
}

void CharacterGameBiController::SetSkin() {
  if (!isPlayer) return DressAsBot(*mainSkeleton, RandomBotId());
  DressAsPlayer(*mainSkeleton);
  Idle();
}

void CharacterGameBiController::Idle() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
}

// --- Throwing

void CharacterGameBiController::SetBi(Ref<Bi> marble) {
  if (IsOut()) return;
  bi = marble;
  bi->PutIn(hand);
  characterAnimationControl->SetAnimation(CharacterState::CbNemBi, false);
}

void CharacterGameBiController::NembiAnim(Vec2 velocity) {
  if (IsOut()) return;
  dirNem = velocity;
  // A player's 45-degree throw at 30 per cent power rises at 0.3 * 20.5 = 6.15 and is bowled; at
  // 40 per cent it rises at 8.2 and is lobbed.
  characterAnimationControl->SetAnimation(dirNem.y > kLob ? CharacterState::NemBi1 : CharacterState::NemBi2,
                                          false, 1, {this, &CharacterGameBiController::Idle});
}

void CharacterGameBiController::HandleAnimationStateEvent(const TrackEntry&, std::string_view event) {
  if (event == "marble") Nembi();
}

void CharacterGameBiController::Nembi() {
  // Checked again because the thrower may have been shot since the swing began.
  if (IsOut() || !bi) return;
  bi->Release(dirNem);
  Shot("WhooshHand");
}

// --- Walking

Routine CharacterGameBiController::MoveToPosNem(Callback<> arrived) {
  // Leaves without calling arrived, so a turn that waits on this walk goes no further.
  if (IsOut()) co_return;
  co_await WalkTo(posNem);
  Idle();
  inposnem = true;
  arrived();
}

Routine CharacterGameBiController::MoveToPosDich(Callback<> arrived) {
  if (IsOut()) co_return;
  TurnRound();
  co_await WalkTo(posdich);
  Idle();
  // Mirrors the figure a second time, which restores the facing it had before the walk.
  TurnRound();
  inposnem = false;
  arrived();
}

Tween CharacterGameBiController::WalkTo(Vec2 place) {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Run_Tindle), true);
  return node->MoveTo(place, kWalkSeconds);
}

void CharacterGameBiController::TurnRound() {
  mainSkeleton->node->SetScale(mainSkeleton->node->Scale() * Vec2(-1, 1));
}

// --- The end

void CharacterGameBiController::Win() {
  iswin = true;
  SetAnimationWin();
}

void CharacterGameBiController::SetAnimationWin() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true, 1,
                                          {this, &CharacterGameBiController::SetAnimationWin});
}

void CharacterGameBiController::Dead() {
  // A second call must not shift the shadow again, as the shift is added to wherever it already
  // is.
  if (std::exchange(islose, true)) return;
  name->SetActive(false);
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  SplashPaint(*mainSkeleton);
  Shot("Blood");
  Shot("Die");
  shadowFakeSpriteRender->SetLocalPosition(shadowFakeSpriteRender->LocalPosition() + kFallenShadowShift);
}

}  // namespace nine
