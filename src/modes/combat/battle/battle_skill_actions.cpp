/*
 * Acts out the skills of a fighter in battle, both the boosters and each hero's own. Perform stops
 * the move in progress, and Start picks the routine for the new one. Most routines wait for events
 * in the figure's animation to spawn their effects, then wait for the move to end and return the
 * fighter to idle. The running move is held in action, and the spawned slash and ball are
 * remembered so that CancelAll can clear them away. Mochi's black form has a routine of its own,
 * inkyForm, because it outlasts the move that starts it.
 */
#include "modes/combat/battle/battle_skill_actions.h"

#include "core/characters/character_skin_path.h"
#include "core/effects/camera_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/combat/battle/battle_mode_manager.h"
#include "modes/combat/common/area_effects.h"
#include "modes/combat/common/shield_bubble.h"

namespace nine {
namespace {

using State = CharacterState;

constexpr size_t kMostBolts = 4;
constexpr int kLeastStrayBolts = 5;
constexpr int kMostStrayBolts = 9;
constexpr float kStrayBoltRange = 10;
constexpr float kWarningInterval = 0.2f;
constexpr float kBoltInterval = 0.1f;
constexpr float kKatanaWindDown = 0.5f;
constexpr float kSecondWebDelay = 0.1f;
constexpr Vec2 kSmokeDouble{2.2f, 1};
constexpr float kBallStartScale = 0.5f;
constexpr float kAcornFuse = 0.5f;
constexpr float kInkySpeed = 1;
constexpr float kInkySeconds = 10;

}  // namespace

void BattleSkillActions::Describe(Fields& fields) { fields.Optional("forceDash", forceDash); }

void BattleSkillActions::Perform(const SkillCharacterInfo& skill) {
  // Two routines would otherwise drive the same figure at once. The shield bubble needs no move,
  // so it leaves action stopped.
  action.Stop();
  if (skill.skillType == ItemGameType::Shield) return ActiveShield();
  action = Start(skill);
}

Routine BattleSkillActions::Start(const SkillCharacterInfo& skill) {
  using Type = ItemGameType;
  switch (skill.skillType) {
    case Type::Thor: return ThunderBolt();
    case Type::Katana: return ActiveSlashKatana(skill.timeSkillEnd);
    case Type::Tumble: return Tumble();
    case Type::SilkShoot: return WebShoot();
    case Type::Rasengan: return Rasengan();
    case Type::LuffyGatlingGun: return Gatling();
    case Type::IronmanShockware: return IronmanShockware();
    case Type::HulkShockware: return HulkShockware();
    case Type::Kame: return Kame();
    case Type::ThorLightning: return ThorLightning();
    case Type::BatmanGunRocket: return BatmanGunRocket();
    case Type::HuggyBlack: return HuggyBlack();
    case Type::CapShield: return CaptainThrowShield();
    case Type::FlashRunPunch: return FlashUltimate();
    // A type without a move here yields an empty routine, and the fighter does nothing.
    default: return {};
  }
}

void BattleSkillActions::CancelAll() {
  action.Stop();
  // Covers what stopping action doesn't reach: the katana's wind-down and Hoot's late shot sound
  // wait as delayed calls.
  CancelDelayedCalls();
  if (slashObject) slashObject->SetActive(false);
  if (ballRasengan) ballRasengan->DestroyBullet();
  // The effects come from a shared pool, so a reference kept here could later hide or destroy one
  // that is in use elsewhere. inkyForm is left running, as it has to put the skin and speed back
  // itself.
  slashObject = nullptr;
  ballRasengan = nullptr;
}

// For moves that need nothing spawned midway. If the routine is stopped during the wait, the
// return to idle doesn't happen.
Routine BattleSkillActions::Play(const char* move, std::string_view sound) {
  if (!sound.empty()) Sound(sound);
  co_await Figure().UntilDone(move);
  character->ReturnToIdle();
}

// The ending for routines that have already started their move through UntilEvent.
Routine BattleSkillActions::Finish() {
  co_await Figure().UntilDone();
  character->ReturnToIdle();
}

void BattleSkillActions::Sound(std::string_view name) const { characterAudioController->PlayClip(name); }

CharacterAnimationController& BattleSkillActions::Figure() const {
  return *character->characterAnimationControl;
}

// --- The boosters

void BattleSkillActions::ActiveShield() {
  // Sounds only if the call reports that the bubble was raised.
  if (RaiseShieldBubble(*skeletonShield)) Sound("ShieldBattle");
}

void BattleSkillActions::DestroyShield() {
  if (PopShieldBubble(*skeletonShield, node->Position())) Sound("DestroyShield");
}

Routine BattleSkillActions::ThunderBolt() {
  // The places are chosen once, so the bolts strike where the warnings stood, and a rival who
  // walks off in time is missed.
  const std::vector<Vec2> targets = ThunderRandomEnemyCloset();
  // Not awaited, so the warnings appear one by one while the fighter is already winding up.
  SpawnWarningThunder(targets);
  Shot("ThunderAccumulation");
  co_await Figure().UntilEvent(State::ThorMode6);
  SpawnThunder(targets);
  co_await Finish();
}

// Where a few of the nearest rivals stand now, nearest first. With no rivals, bolts fall anywhere.
std::vector<Vec2> BattleSkillActions::ThunderRandomEnemyCloset() const {
  std::vector<Ref<Node>> rivals;
  for (const Ref<CharacterBattle>& fighter : BattleModeManager::Instance().GetListPlayerAlive()) {
    if (fighter != character) rivals.push_back(fighter->node);
  }

  std::vector<Vec2> targets;
  if (rivals.empty()) {
    // Gives 5 to 9 bolts, each up to 10 units from the origin along either axis. The + 1 is there
    // because the upper end is not included.
    targets.resize(size_t(Random().Range(kLeastStrayBolts, kMostStrayBolts + 1)));
    for (Vec2& target : targets) target = Random().InRect(Rect::Around({}, Vec2(2 * kStrayBoltRange)));
    return targets;
  }

  // One rival draws one bolt, three draw 1 to 3, and seven draw 2 to 4. The count never exceeds
  // the number of rivals.
  const int count = rivals.size() == 1            ? 1
                    : rivals.size() <= kMostBolts ? Random().Range(1, int(rivals.size()) + 1)
                                                  : Random().Range(2, kMostBolts + 1);
  while (int(targets.size()) < count && !rivals.empty()) {
    const Ref<Node> closest = character->GetClosestEnemy(rivals);
    targets.push_back(closest->Position());
    // Without this the same rival would be the closest again on the next pass.
    std::erase(rivals, closest);
  }
  return targets;
}

// The list is taken by value because the routine is suspended between warnings and needs a copy of
// its own that can't vanish meanwhile.
Routine BattleSkillActions::SpawnWarningThunder(std::vector<Vec2> targets) {
  for (const Vec2& target : targets) {
    ContentMgr::Show("Warning", target, 5);
    co_await Seconds(kWarningInterval);
  }
}

Routine BattleSkillActions::SpawnThunder(std::vector<Vec2> targets) {
  for (const Vec2& target : targets) {
    ContentMgr::Show("Thunder", target, 5)->Get<ThunderBattleController>()->EnableThunder(node);
    Shot("Thunder");
    co_await Seconds(kBoltInterval);
  }
}

Routine BattleSkillActions::ActiveSlashKatana(float seconds) {
  // Counted from the start of the skill, not from the moment the slash appears: a skill of 5
  // seconds begins to put the sword away after 4.5.
  After(seconds - kKatanaWindDown, [this] { DelayDisableSlash(); });
  Sound("Slash");
  co_await Figure().UntilEvent(State::KatanaMode6);
  // The fighter may have fallen, or the match ended, during the swing. Then no slash appears.
  if (!character->IsInPlay()) co_return;
  slashObject = ContentMgr::Show("Slash", node->Position() + Vec2(0, 1), 5);
  slashObject->Get<SlashBattleController>()->EnableSlash(node);
}

// The sword is put away.
void BattleSkillActions::DelayDisableSlash() { action = Play(State::KatanaMode6_End); }

Routine BattleSkillActions::Tumble() {
  character->SetScale(character->GetDirectionMove().x);
  character->AddForceWithDirection(forceDash);
  return Play(State::SomersaultsMode6, "Dash");
}

// --- Those that strike through the hitboxes of their moves

Routine BattleSkillActions::Gatling() { return Play(State::LuffyGatingGun, "LuffyGatling"); }
Routine BattleSkillActions::Kame() { return Play(State::GokuKame, "Kameha"); }
Routine BattleSkillActions::ThorLightning() { return Play(State::ThorLightning6, "ThorThunder"); }

// --- Bobbin

Routine BattleSkillActions::WebShoot() {
  // Each hand's place and direction are read at the moment of its throw, so the second web, 0.1
  // seconds later, follows the arm as it has moved by then.
  co_await Figure().UntilEvent(State::SpiderMode6_Skill);
  SpawnWeb(character->PosLeftWeb(), character->DirectionLeftWeb());
  co_await Seconds(kSecondWebDelay);
  SpawnWeb(character->PosRightWeb(), character->DirectionRightWeb());
  co_await Finish();
}

void BattleSkillActions::SpawnWeb(Vec2 hand, Vec2 heading) {
  const auto web = ContentMgr::GetItem("WebBullet", hand, AngleOf(heading))->Get<WebBulletController>();
  // The web learns who shot it and which layer to draw on before MoveBullet sends it off.
  web->SetCharacter(node);
  web->SetOrderLayer(character->OrderLayer() + 1);
  web->MoveBullet();
  Sound("Spiderman_shoot");
}

// --- Smudge

Routine BattleSkillActions::Rasengan() {
  // The move must raise four events in this order: smoke, ball, second smoke, push. A wait without
  // a name takes the next event of the move already playing, so adding or removing one in the
  // animation shifts all that follow.
  co_await Figure().UntilEvent(State::Rasengan);
  SmokeRasengan("CloneSmoke");
  co_await Figure().UntilEvent();
  SpawnRasenganBall();
  co_await Figure().UntilEvent();
  SmokeRasengan("CloneSmoke1");
  co_await Figure().UntilEvent();
  PushRasenganBall();
  co_await Finish();
}

void BattleSkillActions::SmokeRasengan(std::string_view sound) {
  // The smoke rises 2.2 units ahead and 1 up: an offset of (2.2, 1) when facing right and (-2.2,
  // 1) when facing left.
  const Vec2 place = node->Position() + kSmokeDouble * Vec2(character->Facing(), 1);
  ContentMgr::Show("DustDirty1", place, 2)
      ->Get<SortingOrderParticle>()
      ->SetSortingOrder(character->OrderLayer() + 1);
  Sound(sound);
}

// Straight ahead, to the side that the hand is on.
Vec2 BattleSkillActions::BallHeading() const {
  const float ahead = character->GetPosSpawnRasenganBall().x - node->Position().x;
  // A hand at x 3.4 on a fighter at x 3 sends the ball right, (1, 0). With the hand exactly in
  // line with the body, the facing decides.
  return {ahead == 0 ? character->Facing() : ahead > 0 ? 1.f : -1.f, 0};
}

void BattleSkillActions::SpawnRasenganBall() {
  // The ball stays in the member from here on, since it is pushed only two events later and
  // CancelAll must be able to destroy it until then.
  ballRasengan = ContentMgr::GetItem("RasenganBall", character->GetPosSpawnRasenganBall())
                     ->Get<RasenganBallController>();
  ballRasengan->SetOrderLayer(character->OrderLayer() + 1);
  ballRasengan->SetCharacter(node);
  ballRasengan->SetStartBall(kBallStartScale, BallHeading());
  Sound("RasenganBallSpawn");
}

void BattleSkillActions::PushRasenganBall() {
  const Ref<Node> muzzle = ContentMgr::Show("RasenganBallMuzzle", character->GetPosSpawnRasenganBall(), 2);
  muzzle->SetRotation(AngleOf(BallHeading()));
  muzzle->Get<SortingOrderParticle>()->SetSortingOrder(character->OrderLayer() + 1);
  // The flash shows in any case, but the ball may be gone. The reference is kept after the push,
  // so CancelAll takes down a ball in flight too.
  if (ballRasengan) ballRasengan->MoveBullet();
}

// --- Rivet

Routine BattleSkillActions::IronmanShockware() {
  // Started without waiting, so the bubble rises alongside the move and doesn't hold it up.
  if (shieldObject->IsActive()) LiftShield();
  return Play(State::IronmanShockwareMode6, "IronmanEnergy");
}

// The bubble goes up and comes down in step with the move.
Routine BattleSkillActions::LiftShield() {
  const Ref<Node> bubble = shieldObject;
  // A lift left over from an earlier cast would pull the bubble against this one.
  bubble->KillTweens();
  // The rise runs from 0.22 to 0.85 seconds. The fall starts 1.7 seconds after that, at 2.55, and
  // ends at 3.55.
  co_await bubble->MoveLocalYTo(2, 0.63f).Delay(0.22f).Linear();
  bubble->MoveLocalYTo(-0.12f, 1).Delay(1.7f).Linear();
}

// --- Boulder

Routine BattleSkillActions::HulkShockware() {
  Sound("HulkScream");
  co_await Figure().UntilEvent(State::HulkShockware6);
  SpawnHulkShockware();
  co_await Finish();
}

void BattleSkillActions::SpawnHulkShockware() {
  // Sideways the quake starts at the spawn point, but its height is that of the fighter himself.
  const Ref<Node> quake =
      ContentMgr::Show("Shockware", {character->GetPosSpawnShockwareHulk().x, node->Position().y}, 3);
  // A fighter who has grown by 0.3 makes a quake of 1.3 times the size.
  quake->SetScale(1 + character->SizeInscrease());
  quake->Get<HulkShockwareBattleController>()->EnableShockware(node);
  CameraController::Instance().ShakeCamera();
  Sound("HulkShockware");
}

// --- Hoot

Routine BattleSkillActions::BatmanGunRocket() {
  // The shot is heard half a second into the move. Being a delayed call, it is dropped by
  // CancelAll but not by stopping action alone.
  After(kAcornFuse, [this] { Sound("BatmanShot"); });
  return Play(State::BatmanGunRocket6, "BatmanGun");
}

// --- Mochi

Routine BattleSkillActions::HuggyBlack() {
  co_await Play(State::HuggyBuffBlack, "HuggyBlack");
  // If he fell during the change, the black form never begins.
  if (!character->IsInPlay()) co_return;
  // A new cast replaces the old countdown, so the ten seconds start over. Held apart from action,
  // the form also survives the skills used while it lasts.
  inkyForm.Stop();
  inkyForm = CountdownHuggyBlack();
}

Routine BattleSkillActions::CountdownHuggyBlack() {
  Figure().SetSkin(CharacterSkinPath::HuggyBlackPath);
  character->InscreaseMoveSpeed(kInkySpeed);
  co_await Seconds(kInkySeconds);
  // The form can last beyond ten seconds: it waits for the current move to finish, so the closing
  // one doesn't cut into it.
  co_await Until([this] { return !character->IsBusy(); });

  // The ink wears off the fallen too, or a revive would keep it for good.
  Figure().SetSkin(CharacterSkinPath::HuggyPath);
  character->ResetMoveSpeed();
  // The fallen get their skin and speed back above, but skip the closing move.
  if (!character->IsInPlay()) co_return;

  // Paired with SetWaitSkillEnd below, so that the closing move runs between the two. Any early
  // exit added here has to make that call as well.
  character->SetWaitSkillTime();
  co_await Play(State::HuggyEndBuffBlack, "HuggyEndBlack");
  character->SetWaitSkillEnd();
}

// --- Bastion and Zip

// The leaf's whoosh is on his own voice, so that it dies with him.
Routine BattleSkillActions::CaptainThrowShield() {
  Shot("VoiceCapThrowShield");
  return Play(State::CaptainShield6, "CaptainThrowShield");
}

// The voice goes out through Shot, not through the fighter's own audio controller as Sound does.
Routine BattleSkillActions::FlashUltimate() {
  Shot("FlashUltimate");
  return Play(State::FlashUltimate6);
}

}  // namespace nine
