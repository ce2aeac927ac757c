/*
 * Drives a person's skeleton from humanState, together with the shadow, halo, crowd position,
 * luggage and diamond that go with it. SetState leads to ShowAnim, which picks a move; outside the
 * Rope state, the end of that move comes back through Completed_Anim and ShowAnim picks the next.
 * checkAnimIdle remembers whether the last move was the plain idle, which is how rests and dances
 * alternate. KnockOut ends it all once, guarded by hadDie, whether a caller asks for it or the
 * level's time runs out.
 */
#include "modes/rope_and_run/rope_rescue/set_animation_player.h"

#include "core/characters/character_state.h"
#include "core/characters/heroes.h"
#include "core/effects/death_effects.h"
#include "core/effects/effect_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/rope_rider.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr std::string_view kPlainIdle = "idle";
constexpr std::array kListNameAnimationRope{"mode7_rope1", "mode7_rope2", "mode7_rope3"};
constexpr float kWalkPace = 1.6f;  // The runs are made for a larger figure.

constexpr int kBackRowOrder = -3;
constexpr float kBackRowDepth = 0.4f;
constexpr float kFrontRowDepth = -0.12f;
constexpr float kStepSeconds = 0.1f;

constexpr int kFirstStrandedBot = 1;
constexpr int kStrandedBotLimit = 10;

constexpr float kIdleCheerChance = 0.21f;
constexpr float kWinCheerChance = 0.26f;
constexpr float kYelpChance = 0.7f;
constexpr float kShortestRest = 1.5f;
constexpr float kLongestRest = 3;

// On its own track, so that the legs go on kicking. It holds "rope_rescue/props/suitcase_held".
constexpr std::string_view kCarryMove = "mode7_carry";
constexpr int kCarryTrack = 1;
const Vec2 kLuggageBeside{-0.4f,
                          -0.42f};  // At the front of the deck; those who arrive later stand to the right.

constexpr float kEffectScale = 0.62f;  // The effects are made for a larger figure.
const Vec2 kChest{0, 0.5f};
const Vec2 kDiamondSpot{0, 0.3f};
constexpr float kDiamondSeconds = 2;
constexpr float kRemainsSeconds = 3;

}  // namespace

void SetAnimationPlayer::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", skeletonAnimation);
  fields.Required("shadow", shadow);
  fields.Optional("halo", halo);
  fields.Required("footing", footing);
  fields.Optional("objDiamond", objDiamond);
  fields.Optional("gear", gear);
  fields.Optional("nameSkin", nameSkin);
  fields.Optional("p2", p2);
  fields.Optional("isPlayer", isPlayer);
  fields.Optional("crowdScale", crowdScale);
}

int SetAnimationPlayer::RandomBotBetween(int first, int limit) {
  const int id = Random().Range(first, limit);
  // A draw that hits the player's id is repeated among the higher ids, so a range that contains
  // that id must also reach beyond it.
  return id == EffDeath::kPlayerId ? Random().Range(id + 1, limit) : id;
}

void SetAnimationPlayer::InitSkin(int id) {
  // KnockOut passes this id to the blood effect. For the player only the id changes here, not the
  // outfit.
  skinID = id;
  if (!isPlayer) DressAsBot(*skeletonAnimation, id, gear);
}

void SetAnimationPlayer::SetSkinPlayer() {
  isPlayer = true;
  skinID = EffDeath::kPlayerId;
  DressAsPlayer(*skeletonAnimation, gear);
}

void SetAnimationPlayer::StandInRow(int index, float along) {
  // Even places stand at the back. With a crowdScale of 1.25, index 0 goes to height 0.4 * 1.25 =
  // 0.5 at order -3, and index 1 to -0.12 * 1.25 = -0.15 at order 0, so the front row is drawn
  // over the back.
  const bool isAtTheBack = index % 2 == 0;
  SetOrderLayer(isAtTheBack ? kBackRowOrder : 0, true);
  StepTo({along, (isAtTheBack ? kBackRowDepth : kFrontRowDepth) * crowdScale});
  footing->ScaleTo(crowdScale, kStepSeconds);
}

void SetAnimationPlayer::SetOrderLayer(int value, bool isWin) {
  if (isWin) SetLayerSwing();
  skeletonAnimation->sortingOrder = value;
}

void SetAnimationPlayer::SetState(HumanState state) {
  humanState = state;
  ShowAnim();
}

// Starts with a single idle instead of going through ShowAnim, so posture and luggage stay as they
// are until that move has ended.
void SetAnimationPlayer::SetAnimIdle() {
  humanState = HumanState::Idle;
  SetAnimation(Utils::GetRandom(CharacterState::Idle), false);
}

void SetAnimationPlayer::SetAnimWalk() {
  // The Rope state keeps SetAnimation from attaching a completion handler, so the walk loops until
  // another move is asked for.
  humanState = HumanState::Rope;
  SetAnimation(Utils::GetRandom(CharacterState::Run_Tindle), true, kWalkPace);
}

// Undoes StandInRow before the ride: back to the middle of its place and to scale 1. The state is
// not changed here, and while it is Idle the next ShowAnim brings back the shadow and sets the
// luggage down, so SetState has to follow before that.
void SetAnimationPlayer::SetAminStartSwing() {
  StepTo({});
  footing->ScaleTo(1, kStepSeconds);
  shadow->SetActive(false);
  SetAnimation(Utils::GetRandom(CharacterState::Idle), false);
  PickUpLuggage();
}

void SetAnimationPlayer::PickUpLuggage() {
  if (!luggage || isCarrying) return;
  isCarrying = true;
  luggage->SetActive(false);
  skeletonAnimation->Play(kCarryMove, {.loop = true, .track = kCarryTrack});
}

// At its own size, whatever size the crowd on the dock is drawn, and just behind its owner, in front of the
// post.
void SetAnimationPlayer::SetDownLuggage() {
  if (!std::exchange(isCarrying, false)) return;
  skeletonAnimation->ClearTrack(kCarryTrack);
  luggage->SetParent(footing, Node::Keep::LocalPlace);
  luggage->SetLocalPosition(kLuggageBeside);
  // Cancels the scale that StandInRow gives to footing: at a crowdScale of 1.25 the bag gets 0.8,
  // and 1.25 * 0.8 = 1.
  luggage->SetScale(1 / crowdScale);
  for (const Ref<Renderer>& renderer : luggage->GetAllBelow<Renderer>()) {
    renderer->sortingLayer = skeletonAnimation->sortingLayer;
    renderer->sortingOrder = skeletonAnimation->sortingOrder - 1;
  }
  luggage->SetActive(true);
}

TrackEntry SetAnimationPlayer::AttackZombie() {
  Shot("SwordWhoosh");
  return skeletonAnimation->Play("mode7_slash");
}

bool SetAnimationPlayer::KnockOut() {
  if (std::exchange(hadDie, true)) return false;
  if (luggage && !isCarrying) luggage->SetActive(false);  // Not to be left behind on the dock.
  --LevelRopeManager::Instance().peopleSpaw;
  // The node lives on for kRemainsSeconds, so a rider has to be stopped or it would go on sliding
  // and touching things.
  if (const Ref<RopeRider> rider = node->Get<RopeRider>()) rider->Dismount();
  EffectManager::CreateBloodEffect(skeletonAnimation->node->Position() + kChest, skinID, kEffectScale);
  SetState(HumanState::Die);
  node->DestroyAfter(kRemainsSeconds);
  return true;
}

void SetAnimationPlayer::OnStart() {
  RegisterListener(this, EventID::RopeTimeUp, &SetAnimationPlayer::Death);
  LevelRopeManager::Instance().onCompletedLevel.Connect(this, [this] {
    if (!hadDie) SetAnimation(Utils::GetRandom(CharacterState::Dances), true);
  });
  // The rest is for people placed by the level; for others, whoever creates them chooses the skin
  // and the first move.
  if (!p2) return;

  isPlayer ? SetSkinPlayer() : InitSkin(RandomBotBetween(kFirstStrandedBot, kStrandedBotLimit));
  SetOrderLayer(-1, false);
  SetAnimIdle();
}

void SetAnimationPlayer::Death() {
  // Someone knocked out earlier stops here, so that running out of time does not report the same
  // person to GameRopeManager again.
  if (!KnockOut()) return;
  GameRopeManager::Instance().LeaveRope();
  GameRopeManager::Instance().PeopleDie();
  if (Random().Chance(kYelpChance)) Shot("Die");
}

void SetAnimationPlayer::ShowAnim() {
  nextMove.Cancel();
  switch (humanState) {
    case HumanState::Idle: return Loiter(kPlainIdle, kIdleCheerChance);
    case HumanState::Win:
      PayDiamond();
      return Loiter(Utils::GetRandom(CharacterState::Idle), kWinCheerChance);
    case HumanState::Rope:
      SetPosPlayerSwing(true);
      return SetAnimation(Utils::GetRandom(kListNameAnimationRope), true);
    case HumanState::Die:
      // The node itself stays active, with its parts hidden, until the delayed destruction set in
      // KnockOut.
      for (const Ref<Node>& part : node->Children()) part->SetActive(false);
      return;
    case HumanState::Attack1:
    case HumanState::AttackN: return SetPosPlayerSwing(false);
    case HumanState::Jump:
    case HumanState::None: return;
  }
}

// Rests and dances by turns.
void SetAnimationPlayer::Loiter(std::string_view rest, float cheerChance) {
  SetPosPlayerSwing(false);
  // After a plain idle it dances, and after anything else it rests. From Idle the order is rest, a
  // pause of 1.5 to 3 seconds, dance, rest; in Win there is no pause.
  if (!checkAnimIdle) return SetAnimation(rest, true);
  if (Random().Chance(cheerChance)) Shot("YeahMarbles");
  SetAnimation(Utils::GetRandom(CharacterState::Dances), false);
}

void SetAnimationPlayer::SetAnimation(std::string_view name, bool loop, float timeScale) {
  // A dance still waiting on the timer must not cut into the move that starts now.
  nextMove.Cancel();
  checkAnimIdle = name == kPlainIdle;
  const TrackEntry move = skeletonAnimation->Play(name, {.loop = loop, .timeScale = timeScale});
  if (humanState != HumanState::Rope) move.OnComplete({this, &SetAnimationPlayer::Completed_Anim});
}

void SetAnimationPlayer::Completed_Anim() {
  if (humanState != HumanState::Idle || !checkAnimIdle) return ShowAnim();
  // The idle loops, so its end can be reported again while the pause is running; the pending timer
  // is then kept rather than restarted.
  if (!nextMove.IsPending())
    nextMove = After(Random().Range(kShortestRest, kLongestRest), [this] { ShowAnim(); });
}

void SetAnimationPlayer::SetPosPlayerSwing(bool swinging) {
  // Loiter comes through here before each move, and isCarrying makes the repeats harmless. The
  // attack states also stand it upright but leave the luggage in its hand.
  if (!swinging && (humanState == HumanState::Idle || humanState == HumanState::Win)) SetDownLuggage();
  shadow->SetActive(!swinging);
  if (halo) halo->SetActive(swinging);
  RopeRider::SetHanging(*skeletonAnimation->node, swinging);
}

void SetAnimationPlayer::StepTo(Vec2 place) {
  footing->KillTweens();
  footing->MoveLocalTo(place, kStepSeconds);
}

void SetAnimationPlayer::PayDiamond() {
  // ShowAnim runs again for each move of the Win state, so the flag makes sure that the diamond is
  // paid once.
  if (!objDiamond || std::exchange(hasGetDiamond, true)) return;
  objDiamond->SetActive(false);
  LevelRopeManager::Instance().CollectDiamond(1);
  LogDebug("Get Diamond");
  ContentMgr::Show("EffDiamond", node->Position() + kDiamondSpot, kDiamondSeconds);
  Shot("CollectDiamond");
}

}  // namespace nine
