/*
 * Performs the items of the tug of war as routines that wait on the figure's animation events.
 * Most moves let go of the rope with isShooting set, strike at the rivals, and return through
 * BackToTheRope, which also lifts the pause. The transformations set isHulk instead and end in
 * WinInOnePull. Interrupt cuts any of them short on a win or a loss, and home remembers the hero's
 * place while he is away from it.
 */
#include "modes/playground/tug_of_war/hero_moves_tug.h"

#include "core/characters/hero_ids.h"
#include "engine/animator/animator.h"
#include "engine/camera/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_menu.h"

namespace nine {
namespace {

using namespace hero_id;

// Seconds.
constexpr float kEffectSeconds = 1.5f;
constexpr float kLobSeconds = 1.5f;
constexpr float kRocketGrowth = 0.5f;
constexpr float kSecondRocketDelay = 0.2f;
constexpr float kBeforeDash = 0.5f;
constexpr float kBeforeHeave = 0.1f;
constexpr float kHeaveSeconds = 0.8f;
constexpr float kSugarHeaveSeconds = 1;

constexpr Vec2 kChest{0, 1};
// The negative x mirrors the figure as well as sizing it.
constexpr Vec2 kGiantScale{-0.7f, 0.7f};
constexpr float kLobHeight = 3;
constexpr float kRocketScale = 0.3f;
constexpr float kRocketDive = 210;  // Degrees.
constexpr float kEggTumble = 300;
constexpr float kWebSpeed = 20;
constexpr float kPunchingDistance = 1;

TugOfWarManager& Manager() { return TugOfWarManager::Instance(); }

void Blast(Vec2 position) {
  Shot("Boom");
  ContentMgr::Show("VFXBomb", position, kEffectSeconds);
  MainCamera()->Shake();
}

}  // namespace

void HeroMovesTug::Describe(Fields& fields) {
  fields.Required("puller", puller);
  fields.Required("props", props);
  fields.Required("enemy1", enemy1);
  fields.Required("enemy2", enemy2);
  fields.Required("rocket1", rocket1);
  fields.Required("rocket2", rocket2);
  fields.Required("rocket1_target", rocket1_target);
  fields.Required("rocket2_target", rocket2_target);
  fields.Required("boomObject", boomObject);
  fields.Required("silkObjects", silkObjects);
  fields.Required("enemyObjects", enemyObjects);
  fields.Required("thunder", thunder);
  fields.Required("thunderenemyObjects", thunderenemyObjects);
  fields.Required("luffyGearDataAsset", luffyGearDataAsset);
}

// The match can end while a move is under way, so both results stop it.
void HeroMovesTug::OnStart() {
  RegisterListener(this, EventID::Win, &HeroMovesTug::Interrupt);
  RegisterListener(this, EventID::Lose, &HeroMovesTug::Interrupt);
}

// --- Beginnings and endings

void HeroMovesTug::LetGoAs(int hero) {
  // The change of hero comes first, so that the move which follows is played by the figure that
  // has it.
  Become(hero);
  puller->isShooting = true;
}

void HeroMovesTug::TransformAs(int hero) {
  Become(hero);
  puller->isHulk = true;
  // These moves end in WinInOnePull and never reach BackToTheRope, so the pause is lifted here,
  // before the pull.
  TugOfWarMenu::I().isPause = false;
}

// A record may hold another hero's item, and only its owner has the moves for it.
void HeroMovesTug::Become(int hero) {
  // The right hero is already on the rope, so there is neither a puff nor a change.
  if (puller->Hero() == hero) return;
  ContentMgr::Show("Poof", node->Position() + kChest, kEffectSeconds);
  puller->BecomeHero(hero);
}

// Shared by BackToTheRope and by CapShoot, which lifts the pause earlier and needs the rest alone.
void HeroMovesTug::TakeHold() {
  Figure().SetAnimation(CharacterState::IdleTug, true);
  puller->isShooting = false;
}

void HeroMovesTug::BackToTheRope() {
  TakeHold();
  Manager().actionPause.Emit(false);
}

void HeroMovesTug::Interrupt() {
  // Comes first, so that no routine wakes later and shows props or moves the hero after the
  // tidying below.
  StopRoutines();
  props->SetActive(false);
  // home holds a value only while the hero is away on his dash. Taking it out here keeps a later
  // call from moving him again.
  if (home) node->SetLocalPosition(*std::exchange(home, std::nullopt));
  puller->isShooting = false;
}

// --- For anyone

Routine HeroMovesTug::SetPow() {
  puller->isShooting = true;
  Shot("Goku");
  co_await Figure().UntilEvent("item_goku");
  // The aura appears on the event within the animation, not at its start, and the hero takes hold
  // again when the animation is done.
  puller->ShowAura(true);
  co_await Figure().UntilDone();
  BackToTheRope();
}

Routine HeroMovesTug::SetBigSize() {
  puller->isHulk = true;
  ContentMgr::Show("Hulk", node->Position() + kChest, kEffectSeconds);
  Shot("Hulk");
  puller->mainSkeleton->node->SetScale(kGiantScale);
  co_await Figure().UntilDone("attack3");
  BackToTheRope();
}

// --- Those that thin out the rivals or help the team

Routine HeroMovesTug::Lob(Ref<Node> missile, Ref<Node> target, float turnTo) {
  missile->SetActive(true);
  // The turn and the flight start together and last equally long, so the missile reaches its final
  // angle as it lands.
  missile->RotateTo(turnTo, kLobSeconds);
  co_await missile->JumpTo(target->Position(), kLobHeight, kLobSeconds);
  missile->SetActive(false);
  // The missile is hidden first and the blast takes its place at the point of landing.
  Blast(missile->Position());
}

Routine HeroMovesTug::FireRocket(Ref<Node> rocket, Ref<Node> target, Ref<TugPlayer> rival) {
  Shot("RocketShooting");
  co_await Lob(rocket, target, kRocketDive);
  // Lob returns on impact, so the rival is knocked off with the blast and not at launch.
  rival->KnockOff();
}

Routine HeroMovesTug::RocketShoot() {
  LetGoAs(kRivet);
  rocket1->SetActive(true);
  rocket2->SetActive(true);
  rocket1->ScaleTo(kRocketScale, kRocketGrowth);
  co_await Figure().UntilEvent(CharacterState::IronmanMode2);
  // Not awaited, so the first rocket flies while the second is still growing.
  FireRocket(rocket1, rocket1_target, enemy1);
  // The second needs 0.2 + 0.5 seconds before it is fired, so the blasts come about 1.5 and 2.2
  // seconds after the event. Waiting for the later one is enough to cover both.
  co_await rocket2->ScaleTo(kRocketScale, kRocketGrowth).Delay(kSecondRocketDelay);
  co_await FireRocket(rocket2, rocket2_target, enemy2);
  BackToTheRope();
}

Routine HeroMovesTug::BatmanShoot() {
  LetGoAs(kHoot);
  Shot("ThrowHulk");
  co_await Figure().UntilEvent(CharacterState::BatmanModeTug);
  // One egg aimed at the first rocket's target serves for both rivals, who fall together when it
  // bursts.
  co_await Lob(boomObject, rocket1_target, kEggTumble);
  enemy1->KnockOff();
  enemy2->KnockOff();
  BackToTheRope();
}

Routine HeroMovesTug::CapShoot() {
  LetGoAs(kBastion);
  Shot("ThrowHulk");
  co_await Figure().UntilEvent(CharacterState::CaptainThrow);
  enemy1->KnockOff();
  enemy2->KnockOff();
  MainCamera()->Shake();
  // Lifted as soon as the rivals are hit, while the hero is still busy. That is why the end calls
  // TakeHold and not BackToTheRope, which would emit it a second time.
  Manager().actionPause.Emit(false);
  co_await Figure().UntilDone();  // The leaf flies home.
  TakeHold();
}

Routine HeroMovesTug::CallThunder() {
  LetGoAs(kVolta);
  Shot("Thunder");
  co_await Figure().UntilDone(CharacterState::ThorMode2);
  Shot("ThunderAccumulation");
  MainCamera()->Shake();
  // The bolts and the falls happen in the same step, after the summoning move has played to its
  // end.
  for (const auto& bolt : thunder) bolt->SetActive(true);
  for (const auto& rival : thunderenemyObjects) rival->KnockOff();
  BackToTheRope();
}

Routine HeroMovesTug::SilkShoot() {
  LetGoAs(kBobbin);
  Figure().SetAnimationWithLoopCount(CharacterState::SpiderShoot2, false);
  // One web leaves on each event of the animation. The lists are matched by index, so enemyObjects
  // needs at least as many entries as silkObjects; at() throws otherwise.
  for (size_t i = 0; i < silkObjects.size(); ++i) {
    co_await Figure().UntilEvent();
    // Not awaited, so a web still in flight does not hold up the wait for the next event.
    ThrowWeb(silkObjects[i], enemyObjects.at(i));
  }
  co_await Figure().UntilDone();
  BackToTheRope();
  Manager().SetSilk();
}

Routine HeroMovesTug::ThrowWeb(Ref<Node> web, Ref<Node> rival) {
  Shot("Spiderman_shoot");
  web->SetActive(true);
  // The time follows from the distance: at 20 units a second, a rival 10 units away is reached in
  // half a second.
  co_await web->MoveTo(rival->Position(), AtSpeed(kWebSpeed)).Linear();
  Shot("Spiderman_shooted");
  // From here on the web moves along with the rival it has caught.
  web->SetParent(rival);
  web->Get<Animator>()->Play("wrap");
}

Routine HeroMovesTug::TheFlashRun() {
  LetGoAs(kZip);
  co_await Seconds(kBeforeDash);
  Shot("FlashSuperSpeed");
  co_await Figure().UntilDone(CharacterState::FlashMode1Start);
  // Kept in local space, though the jump below is in world space, so that the hero returns to his
  // place in the team even if the team has shifted meanwhile. It must be stored before he is
  // moved, for Interrupt relies on it.
  home = node->LocalPosition();
  // One unit to the right of the rival and at the hero's own height.
  node->SetPosition({enemy1->node->Position().x + kPunchingDistance, node->Position().y});
  co_await Figure().UntilDone(CharacterState::FlashMode1End);
  Shot("FlashPunch");
  co_await Figure().UntilDone(CharacterState::FlashATK2);
  enemy1->KnockOff();
  // Clears home in the same step, so that a later Interrupt leaves him where he stands.
  node->SetLocalPosition(*std::exchange(home, std::nullopt));
  ContentMgr::Show("Dust", node->Position(), kEffectSeconds);
  BackToTheRope();
}

Routine HeroMovesTug::SetNarutoSkill() {
  LetGoAs(kSmudge);
  Figure().SetAnimationWithLoopCount(CharacterState::NarutoMode2, false);
  // Timed, because the doubles' arrival cuts the move short.
  co_await Seconds(Figure().GetTimeDurationAnimation(CharacterState::NarutoMode2));
  // Clears the flag alone; unlike BackToTheRope, it neither sets the hold pose nor emits
  // actionPause.
  puller->isShooting = false;
}

// --- Those that win in one pull

Routine HeroMovesTug::WinInOnePull(std::string_view stance, std::string_view heave, float seconds) {
  // Stands in the stance for 0.1 seconds, then heaves once. The win is called by time and not by
  // the end of the animation: after 0.9 seconds in all with kHeaveSeconds, after 1.1 with
  // kSugarHeaveSeconds.
  Figure().SetAnimationWithLoopCount(stance, true);
  co_await Seconds(kBeforeHeave);
  // The callback goes back to the stance when the heave is over. It keeps only a view of the name,
  // so callers must pass text that outlives the heave, such as a literal.
  Figure().SetAnimation(heave, false, 1, {this, [this, stance] { Figure().SetAnimation(stance, true); }});
  co_await Seconds(seconds);
  Manager().PullToWin();
}

Routine HeroMovesTug::SetGear4() {
  TransformAs(kTaffy);
  Shot("LuffyBite");
  co_await Figure().UntilEvent(CharacterState::LuffyGear4);
  Shot("Hulk");
  Shot("GiantChange");
  ContentMgr::Show("Hulk", node->Position() + kChest, kEffectSeconds);
  // The rig is swapped at the event, under cover of the effect, and before WinInOnePull asks the
  // figure for its stance and heave.
  puller->mainSkeleton->SetRig(luffyGearDataAsset);
  co_await WinInOnePull(CharacterState::IdleTug, "GEAR4", kSugarHeaveSeconds);
}

Routine HeroMovesTug::SetAngryHulk() {
  TransformAs(kBoulder);
  Shot("Hulk");
  // The change of shape plays to its end before the pull begins, so the 0.1 seconds in
  // WinInOnePull count from there.
  co_await Figure().UntilDone(CharacterState::HulkMode2);
  co_await WinInOnePull("hulk_tug_idle_buff", "hulk_tug_buff", kHeaveSeconds);
}

Routine HeroMovesTug::SetGokuSaiyan() {
  TransformAs(kBreeze);
  Shot("Goku");
  co_await Figure().UntilDone(CharacterState::GokuMode2Buff);
  co_await WinInOnePull(CharacterState::GokuMode2TugIdle, CharacterState::GokuMode2Tug, kHeaveSeconds);
}

}  // namespace nine
