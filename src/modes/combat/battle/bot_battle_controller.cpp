/*
 * Steers a rival fighter through three states: resting, wandering and chasing. The base class
 * calls MoveVelocity() on fixed steps; it first looks for someone in sight, which may turn the bot
 * to chasing, and then moves it along as its state asks. A chase ends in a skill or a stroke, and
 * both lead back to Rest(), whose timer starts the next stroll. StandStill() cancels that timer
 * whenever something else takes over, so a stale one cannot send the bot wandering in the middle
 * of a stroke.
 */
#include "modes/combat/battle/bot_battle_controller.h"

#include "core/characters/character_skin_path.h"
#include "core/characters/heroes.h"
#include "engine/physics/queries.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

// A bot's growth is added to each of these three.
constexpr float kSightRadius = 3;
constexpr float kStrikeDistance = 1;
constexpr float kLevelMargin = 0.5f;

constexpr float kStillSpeed = 0.1f;
constexpr float kLongestStroll = 5;    // Along each axis.
constexpr Vec2 kWanderBounds{22, 18};  // Beyond these it strolls only inwards.
constexpr float kLongestRest = 2;
constexpr float kLongestHesitation = 0.1f;

// At or past a bound the range loses its outward half: at x = 22 a bot strolls between -5 and 0.
// The bound is tested only at the start, so a stroll from 21 may still end near 26.
float StrollAlong(float position, float bound) {
  return Random().Range(position <= -bound ? 0 : -kLongestStroll, position >= bound ? 0 : kLongestStroll);
}

}  // namespace

void BotBattleController::Describe(Fields& fields) {
  CharacterBattle::Describe(fields);
  fields.Required("characterLayerMask", characterLayerMask);
  fields.Optional("isCanUseSkill", isCanUseSkill);
}

// The base class calls it from OnCreate(), so isCanUseSkill must be settled by then. A bot without
// a skill keeps ItemGameType::None.
void BotBattleController::SetSkill() {
  charCanvasControl->ActiveSkillIcon(isCanUseSkill);
  if (!isCanUseSkill) return;
  currentSkillInfo = Utils::GetRandom({ItemGameType::Tumble, ItemGameType::Shield});
  if (const ItemGameInfo* skill = characterBattleSkill->GetItemGameInfo(currentSkillInfo))
    charCanvasControl->SetupDisplaySkill(Sprite(skill->icon));
  characterBattleSkill->AddSkill(currentSkillInfo);
}

void BotBattleController::OnStart() {
  CharacterBattle::OnStart();
  skinID = RandomBotId();
  SetSkin(skinID);
  node->GetBelow<WaypointIndicator>()->SetPortrait(Sprite("cast/portraits/bot_" + std::to_string(skinID)));
  // Turns the bot towards x = 0: one that stands at x = 8 passes -8 and faces left.
  SetScale(-node->Position().x);
  Idle();
}

void BotBattleController::SetSkin(int id) {
  DressAsBot(*characterAnimationControl->characterSkeleton, id, {CharacterSkinPath::SwordPath});
}

void BotBattleController::Idle() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle6), true);
}

void BotBattleController::Move() {
  AnimateStride(CharacterState::Run6, kStillSpeed);
  SetScale(direction.x);
}

// --- Steering

void BotBattleController::StartMove() {
  CharacterBattle::StartMove();
  // MoveVelocity() looks around even before canMove is set, so the bot may already be chasing
  // someone, and a stroll would drop that chase.
  if (steering != Steering::Chasing) RandomMove();
}

void BotBattleController::MoveVelocity() {
  if (IsBusy()) return;
  RaycastCharacter();
  if (!canMove) return;
  if (steering == Steering::Wandering) MoveToTarget();
  if (steering == Steering::Chasing) MoveToCharacterTarget();
}

// It keeps its target while that stays in sight, even after striking at it, so a miss buys the target a
// moment.
void BotBattleController::RaycastCharacter() {
  const Vec2 chest = node->Position() + Vec2(0, 1);
  Ref<CharacterBattle> first;
  for (const Ref<Collider>& collider :
       OverlapCircle(chest, kSightRadius + SizeInscrease(), characterLayerMask)) {
    const Ref<CharacterBattle> seen = collider->node->Get<CharacterBattle>();
    if (!seen || seen.Get() == this) continue;
    if (seen == characterTarget) return;
    if (!first) first = seen;
  }
  // Only the first stranger found is weighed. If no blow would count on it now, the state stays as
  // it is and the next step looks again.
  if (first && !first->CanAim()) return;

  characterTarget = first;
  if (!first) return;
  SetRunning(false);  // It sets off anew, at whoever it has seen.
  if (steering == Steering::Chasing) return;
  steering = Steering::Chasing;
  rest.Cancel();
}

void BotBattleController::RandomMove() {
  const Vec2 here = node->Position();
  const Vec2 stroll{StrollAlong(here.x, kWanderBounds.x), StrollAlong(here.y, kWanderBounds.y)};
  targetMove = here + stroll;
  direction = Normalized(stroll);
  // The stroll is ended by time, not by distance, so a bot held up on its way still stops. A
  // stroll of 3 across and 4 up is 5 long, which takes 1 second at a speed of 5.
  timeMoveRandomTarget = Length(stroll) / moveSpeed;
  steering = Steering::Wandering;
}

void BotBattleController::MoveToTarget() {
  charRigidBody->velocity = direction * moveSpeed;
  timeMoveRandomTarget -= kFixedStep;
  if (timeMoveRandomTarget > 0) return;
  attackWithCharacter = false;
  Rest();
}

void BotBattleController::MoveToCharacterTarget() {
  // RaycastCharacter() clears the target once nobody is in sight, but leaves the state at chasing;
  // here the chase is given up.
  if (!characterTarget) return Rest();

  const Vec2 gap = characterTarget->node->Position() - node->Position();
  direction = Normalized(gap);
  charRigidBody->velocity = direction * moveSpeed;

  // A ready skill goes before a stroke, at whatever distance the target is. The random direction
  // has to be set before UseSkill(), because AddForceWithDirection() reads it for a dash.
  if (characterBattleSkill->CheckSkillReady(currentSkillInfo)) {
    attackWithCharacter = false;
    StandStill();
    SetDirectionMoveJoystick({Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)});
    UseSkill(currentSkillInfo);
  } else if (Length(gap) <= kStrikeDistance + SizeInscrease()) {
    attackWithCharacter = true;
    Attack();
  }
}

void BotBattleController::StandStill() {
  steering = Steering::Resting;
  rest.Cancel();
  SetRunning(false);
  Halt();
}

void BotBattleController::Rest() {
  StandStill();
  Idle();
  rest = After(Random().Range(0.f, kLongestRest), [this] { RandomMove(); });
}

// --- Striking

void BotBattleController::Attack() {
  if (!canAttack || isAttacking) return;
  isAttacking = true;
  StandStill();
  Idle();
  DelayAttack();
}

Routine BotBattleController::DelayAttack() {
  co_await Seconds(Random().Range(0.f, kLongestHesitation));
  characterAudioController->PlayClip("SwordWhoosh");
  // The stroke is chosen after the hesitation, from where both fighters stand by then. isAttacking
  // stays true until the move is done, which keeps MoveVelocity() from steering.
  co_await characterAnimationControl->UntilDone(ChooseStroke());
  DelayAttacking();
}

void BotBattleController::DelayAttacking() {
  isAttacking = false;
  Rest();
}

// Unlike a hero, a bot swings sideways at what is above it and upwards at what is level with it.
const char* BotBattleController::ChooseStroke() const {
  // The target cannot be swapped or cleared during a stroke, since MoveVelocity() returns before
  // RaycastCharacter() while the bot is busy.
  const float aim = attackWithCharacter ? characterTarget->node->Position().y : targetMove.y;
  const float margin = attackWithCharacter ? kLevelMargin + SizeInscrease() : 0.05f;
  const float rise = aim - node->Position().y;
  // Entry 1 is for a target above, 0 for one below and 2 for one level with the bot. With a growth
  // of 0.1 the margin is 0.6, so a rise of 0.7 gives 1, -0.7 gives 0 and 0.3 gives 2.
  return CharacterState::Attack6[rise >= margin ? 1 : rise <= -margin ? 0 : 2];
}

// --- Its skill

void BotBattleController::CountdownSkill(ItemGameType type) {
  characterBattleSkill->CountdownSkill(type);
  charCanvasControl->CountdownSkill(characterBattleSkill->GetTimeCountdownSkill(type));
}

void BotBattleController::DelayUsingSkill() {
  // The base must free the bot first, as it sets the flags that the stroll after Rest() depends
  // on.
  CharacterBattle::DelayUsingSkill();
  Rest();
}

}  // namespace nine
