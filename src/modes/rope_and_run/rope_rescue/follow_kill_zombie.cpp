/*
 * Takes one man over the rope, through fights and bombs, to the meeting spot where the level is
 * decided. OnMeet sorts out what he runs into. A fight goes from TriggerZombie to ContinueMove,
 * and checkKill bars a second one meanwhile. GoHome leads through WalkToGirl to CheckWin, which
 * reads the count of rag dolls left in GameRopeManager.
 */
#include "modes/rope_and_run/rope_rescue/follow_kill_zombie.h"

#include "core/data/game_data.h"
#include "core/effects/effect_manager.h"
#include "engine/camera/camera.h"
#include "framework/audio/audio_manager.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/stagecraft.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kHopSeconds = 0.1f;
const Vec2 kFightingSpot{0.3f, 0};
constexpr float kYelpChance = 0.7f;
constexpr float kBlastSeconds = 1.5f;

constexpr int kArrivalOrder = 200;
const Vec2 kMeetingSpot{0.8f, 0.25f};
const Vec2 kMakingRoom{-0.24f, 0};  // For each who got there before.
constexpr float kMakingRoomSeconds = 0.25f;
constexpr float kCelebrationDelay = 1;

}  // namespace

void FollowKillZombie::Describe(Fields& fields) {
  RopeRider::Describe(fields);
  fields.Required("setAnimation", setAnimation);
}

void FollowKillZombie::Death() {
  if (!setAnimation->KnockOut()) return;
  CountOffRope();
  GameRopeManager::Instance().PeopleDie();
  if (Random().Chance(kYelpChance)) Shot("Hurt_" + std::to_string(Random().Range(1, 4)));
}

void FollowKillZombie::OnLeaveDock() {
  movespeed = float(GameData::I().MoveSpeedHuman());
  setAnimation->SetAminStartSwing();
}

void FollowKillZombie::OnMeet(Collider& other) {
  if (!other.IsEnabled()) return;  // Another got there first, in the same step.
  if (other.HasTag("Zombie") && !checkKill) TriggerZombie(other.node->GetAbove<LurkingZombie>());
  if (other.HasTag("enemy") && IsUnderWay()) {
    Death();
    LogDebug("box enabe:{}  triger:{}", box->IsEnabled(), box->IsTrigger());
  }
  if (other.HasTag("bomb")) {
    // Switched off before the blast, so that another man who touches it in the same step is
    // stopped by the check at the top.
    other.SetEnabled(false);
    SetOffBomb(*other.node);
  }
}

void FollowKillZombie::GoHome() {
  Land();
  WalkToGirl();
}

Routine FollowKillZombie::TriggerZombie(Ref<LurkingZombie> zombie) {
  checkKill = true;
  SurferAudioManger::Instance().Pause();
  // ContinueMove brings him back to this point before he goes on along the rope.
  joinPoint = node->Position();
  Halt();
  setAnimation->SetState(HumanState::Attack1);
  co_await node->MoveTo(zombie->Claim() + kFightingSpot, kHopSeconds);

  Face(1);
  // Counted before the blow lands, so a man who arrives during the fight finds this rag doll
  // already dealt with in CheckWin.
  --GameRopeManager::Instance().numberZombieKill;
  const TrackEntry blow = setAnimation->AttackZombie();
  // Finish has to fall on the blow's hit event, while the man himself waits for the rest of the
  // animation.
  co_await blow.UntilEvent("hit");
  zombie->Finish();
  co_await blow;
  ContinueMove();
}

Routine FollowKillZombie::ContinueMove() {
  co_await node->MoveTo(joinPoint, kHopSeconds);
  SurferAudioManger::Instance().CheckPlay();
  MovePeople();
  // Cleared last, so that no new fight starts until he is back at joinPoint and under way.
  checkKill = false;
}

void FollowKillZombie::SetOffBomb(Node& bomb) {
  Shot("Bomb");
  MainCamera()->Shake();
  InstantiateAt(EffectManager::Instance().vfx_Bomb, bomb.Position()).DestroyAfter(kBlastSeconds);
  bomb.Destroy();
  // Death does nothing more if KnockOut refuses, but the bomb is spent either way.
  Death();
}

Routine FollowKillZombie::WalkToGirl() {
  const GameRopeManager& game = GameRopeManager::Instance();
  const Vec2 spot = game.lastpos->Position() + kMeetingSpot;
  // Read before the walk, as later arrivals lengthen the list. The third man finds 4 in it, so
  // menBefore is 2 and he ends 0.48 to the left of the meeting spot.
  const int menBefore = int(game.reachedpeople.size()) - 2;  // The girl is among them, and so is he.
  setAnimation->SetState(HumanState::Win);
  setAnimation->SetOrderLayer(kArrivalOrder - LevelRopeManager::Instance().peopleSpaw, false);

  co_await node->MoveTo(spot, AtSpeed(movespeed));
  CheckWin();
  setAnimation->StandInRow(menBefore);
  node->MoveTo(spot + kMakingRoom * float(menBefore), kMakingRoomSeconds);
}

void FollowKillZombie::CheckWin() {
  GameRopeManager& game = GameRopeManager::Instance();
  LevelRopeManager& level = LevelRopeManager::Instance();
  if (level.IsDecided()) return;
  // A win needs this count at exactly 0. How many men got over is not asked here; PeopleDie
  // watches the losses.
  if (game.numberZombieKill != 0) {
    for (const Ref<LurkingZombie>& missed : game.node->GetAllBelow<LurkingZombie>()) missed->Gloat();
    return game.FailSoon();
  }
  level.DecideWin();
  game.Celebrate(kCelebrationDelay);
}

}  // namespace nine
