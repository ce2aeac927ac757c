/*
 * Takes the player to the far platform by one of ten moves, all run through Perform, which waits
 * for a jump to end, dresses the player if needed, runs the move and then calls the win. Except
 * for the wings, each move calls WalkToTheEdge before its own animation, and then flies by
 * SwingOn, by Soar or in a way of its own. TakeOff starts the dust, and the landing code must stop
 * it. Interrupt can cut in at a wait, so it has to undo whatever a move may have left half done.
 */
#include "modes/playground/glass_bridge/hero_moves_glass_bridge.h"

#include "core/characters/heroes.h"
#include "engine/camera/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kWalkSeconds = 0.75f;
constexpr float kBeat = 0.5f;
constexpr float kBow = 1;  // Between a showy landing and the win.
constexpr float kWingSeconds = 3;
constexpr float kWingShrinkDelay = 0.2f;
constexpr float kFlightSeconds = 2;
constexpr float kDashSeconds = 0.5f;
constexpr float kSwingShrinkSeconds = 1;
constexpr float kCloudWait = 1;
constexpr float kCloudSecondsPerRow = 0.15f;

// Units a second.
constexpr float kCastSpeed = 20;
constexpr float kSwingSpeed = 5;
constexpr float kArmSpeed = 10;
constexpr float kLeapUpSpeed = 30;
constexpr float kLeapDownSpeed = 15;
constexpr float kCloudFetchSpeed = 20;
constexpr float kCloudSpeed = 5;

// Sizes at the far platform, and the cloud's on the way there.
constexpr float kFarScale = 0.3f;
constexpr float kSwappedScale = 0.33f;
constexpr float kFarTetherScale = 0.4f;
constexpr float kNearCloudScale = 0.5f;
constexpr float kCloudShrinkPerRow = 0.05f;
constexpr float kFarCloudScale = 0.17f;

constexpr float kCloudHop = 0.5f;
constexpr Vec2 kCloudMooring{0, -0.5f};
constexpr Vec2 kChest{0, 0.9f};
constexpr int kWingedOrder = 10;

void Puff(const Node& figure) {
  if (const Ref<Node> poof = ContentMgr::Show("Poof", figure.ToWorld(kChest), kBow))
    poof->SetScale(figure.Scale());
}

}  // namespace

void HeroMovesGlassBridge::Describe(Fields& fields) {
  fields.Required("player", player);
  // Taken from the player's node, so it must follow the line that reads player.
  animation = player->node->Get<CharacterAnimationController>();
  fields.Required("stardust", stardust);
  fields.Required("cloudPlayerTargetPoint", cloudPlayerTargetPoint);
  fields.Required("playerStartPoint", playerStartPoint);
  fields.Required("playerPullTargetPoint", playerPullTargetPoint);
  fields.Required("spiderTargetPoint", spiderTargetPoint);
  fields.Required("luffyTarget1", luffyTarget1);
  fields.Required("luffyTarget2", luffyTarget2);
  fields.Required("hulk1", hulk1);
  fields.Required("enemyTrans", enemyTrans);
  fields.Required("props", props);
  fields.Required("silkObject", silkObject);
  fields.Required("batmanHandObject", batmanHandObject);
  fields.Required("luffyHand1", luffyHand1);
  fields.Required("luffyHand2", luffyHand2);
  fields.Required("hulkEffect", hulkEffect);
  fields.Required("gokuCloud", gokuCloud);
  fields.Required("gokuCloudPos", gokuCloudPos);
}

Routine HeroMovesGlassBridge::Perform(Move move, std::optional<int> owner) {
  isUsingItem = true;
  // Waits out a jump in progress; the landing can kill the player or finish the crossing, hence
  // the test after it.
  co_await player->Halt();
  if (!player->IsDead() && !player->IsWin()) {
    // Without an owner any skin will do, as for Fly; the puff covers the change of costume.
    if (owner && owner != player->IndexSkin()) {
      Puff(Hero());
      DressAsHero(*animation->characterSkeleton, *owner);
    }
    co_await (this->*move)();
  }
  isUsingItem = false;
  player->Win();
}

void HeroMovesGlassBridge::Interrupt() {
  // With nothing under way, the hero, dust and props are left alone. The flag is cleared here
  // because the stopped Perform never gets to its own clearing line.
  if (!std::exchange(isUsingItem, false)) return;
  StopRoutines();
  stardust->Stop();
  // Must come before the loop: the cloud is a child of props, and hiding it would hide a hero
  // still attached.
  Hero().SetParent(node);  // Off the cloud.
  for (const Ref<Node>& prop : props->Children()) {
    prop->KillTweens();
    prop->SetActive(false);
  }
}

// --- The moves

Routine HeroMovesGlassBridge::Fly() {
  const Vec2 target = GameGlassGridgeManager::Instance().PlaceOnTheFarPlatform();
  player->SetSortingOrder(kWingedOrder);
  DressAsPlayer(*animation->characterSkeleton, {"Sword/S0"});
  co_await animation->UntilDone("item_ball");

  DressAsPlayer(*animation->characterSkeleton);
  animation->SetAnimation("item_ball_loop", true);
  TakeOff();
  // Not awaited: it starts 0.2 seconds late and so ends at 3.2, while the move is done at 3.
  Hero().ScaleTo(kFarScale, kWingSeconds).Linear().Delay(kWingShrinkDelay);
  co_await Hero().MoveTo(target, kWingSeconds).With(Ease::InOutSine);

  stardust->Stop();
  player->TouchDown();
  co_await animation->UntilDone("item_ball_end");
  player->SetSortingOrder(std::nullopt);
  player->Idle();
  co_await Seconds(kBeat);
}

Routine HeroMovesGlassBridge::LuffyPull() {
  co_await WalkToTheEdge();
  co_await animation->UntilEvent(CharacterState::LuffyGlass);
  // Holds the pose reached at the event until another animation is set.
  Freeze();
  Shot("Spiderman_shoot2");
  // Not awaited, so both arms reach out at once; the wait is on the second.
  luffyHand1->Shoot(animation->characterSkeleton, luffyTarget1->Position(), kArmSpeed, kFarTetherScale);
  co_await luffyHand2->Shoot(animation->characterSkeleton, luffyTarget2->Position(), kArmSpeed,
                             kFarTetherScale);

  Shot("Spiderman_fly");
  TakeOff();
  Hero().ScaleTo(kFarScale, kDashSeconds).Linear();
  // Timed by distance, where the shrink has a fixed length: 5 units at speed 10 take 0.5 seconds,
  // just as long as the shrink.
  co_await Hero().MoveTo(playerPullTargetPoint->Position(), AtSpeed(kArmSpeed));
  luffyHand1->node->SetActive(false);
  luffyHand2->node->SetActive(false);
  co_await Arrive();
}

Routine HeroMovesGlassBridge::SpiderPullBody() {
  using State = CharacterState;
  return SwingOn(silkObject, {State::SpiderMode3_1, State::SpiderMode3_2, State::SpiderMode3_3});
}

Routine HeroMovesGlassBridge::BatmanPullBody() {
  using State = CharacterState;
  return SwingOn(batmanHandObject, {State::BatmanGlassStart, State::BatmanGlassSwing, State::BatmanGlassEnd});
}

Routine HeroMovesGlassBridge::NarutoSkill() {
  co_await WalkToTheEdge();
  co_await animation->UntilEvent(CharacterState::NarutoMode3);
  Shot("Naruto_mode2");
  // Kept first, as the next line overwrites it. The usher likewise takes the hero's scale before
  // the hero gets the far one.
  const Vec2 here = Hero().Position();
  Hero().SetPosition(enemyTrans->Position());
  enemyTrans->SetPosition(here);
  enemyTrans->SetScale(Hero().Scale());
  Hero().SetScale(kSwappedScale);
  Puff(Hero());
  Puff(*enemyTrans);
  co_await Seconds(kBow);
}

Routine HeroMovesGlassBridge::IronManFly() {
  co_await WalkToTheEdge();
  Shot("RocketShooting");
  co_await animation->UntilEvent(CharacterState::IronmanMode3);
  Freeze();
  co_await Soar(kFlightSeconds);
}

Routine HeroMovesGlassBridge::HulkJump() {
  co_await WalkToTheEdge();
  co_await animation->UntilEvent(CharacterState::HulkMode3);
  Shot("Hulk");
  // Shown only when leaping from the start, not from a panel.
  hulkEffect->SetActive(player->CountJump() == 0);
  Freeze();
  TakeOff();
  co_await Hero().MoveTo(hulk1->Position(), AtSpeed(kLeapUpSpeed)).With(Ease::InOutSine);
  // Changed at once rather than tweened, at the top of the leap, where the hero is out of sight.
  Hero().SetScale(kFarScale);
  co_await Hero().MoveTo(playerPullTargetPoint->Position(), AtSpeed(kLeapDownSpeed)).With(Ease::InQuad);
  MainCamera()->Shake();
  co_await Arrive();
}

Routine HeroMovesGlassBridge::GokuCloud() {
  const float rowsBehind = float(player->CountJump());
  const auto idle = [this] { animation->SetAnimation(Utils::GetRandom(CharacterState::Idle), true); };
  gokuCloud->SetActive(true);
  co_await WalkToTheEdge();
  Shot("Whistle");
  co_await animation->UntilDone(CharacterState::GokuCallCloud);

  idle();
  // The further the player has got, the smaller the cloud comes: 0.5 from the start, 0.3 after
  // four jumps.
  gokuCloud->SetScale(kNearCloudScale - kCloudShrinkPerRow * rowsBehind);
  co_await gokuCloud->MoveTo(cloudPlayerTargetPoint->Position(), AtSpeed(kCloudFetchSpeed))
      .With(Ease::InOutSine);

  // From here the cloud carries the hero along, in place and in size.
  Hero().SetParent(gokuCloud);
  player->SetGrounded(false);
  animation->SetAnimation(CharacterState::GokuCloudJump, false, 1, {this, idle});
  Shot("GokuCloud");
  co_await Hero().JumpTo(gokuCloudPos->Position(), kCloudHop, kBeat);

  Shot("GokuFly");
  co_await Seconds(kCloudWait);
  // A shorter way needs a quicker shrink: 1 second from the start, 1 - 0.15 x 4 = 0.4 after four
  // jumps. The count has to stay at six or below to keep this above 0.
  gokuCloud->ScaleTo(kFarCloudScale, 1 - kCloudSecondsPerRow * rowsBehind);
  co_await gokuCloud->MoveTo(playerPullTargetPoint->Position() + kCloudMooring, AtSpeed(kCloudSpeed));
  Shot("tiepdat");
  co_await Seconds(kBeat);
}

Routine HeroMovesGlassBridge::ThorFly() {
  co_await WalkToTheEdge();
  Shot("ThunderAccumulation");
  co_await animation->UntilDone(CharacterState::ThorGlassStart);
  animation->SetAnimation(CharacterState::ThorGlassLoop, true);
  co_await Soar(kFlightSeconds);
}

Routine HeroMovesGlassBridge::TheFlashRun() {
  co_await WalkToTheEdge();
  Shot("FlashSuperSpeedGlass");
  co_await animation->UntilDone(CharacterState::FlashGlassStart);
  co_await Soar(kDashSeconds);
}

// --- Their parts

Routine HeroMovesGlassBridge::WalkToTheEdge() {
  // After a first jump the player stands on glass and starts from there, so only the turn to the
  // platform is left.
  if (player->CountJump() == 0) {
    player->FaceTowards(playerStartPoint->Position().x - Hero().Position().x);
    player->Move();
    // The speed of the tween below, so that the two agree: 1.5 units in 0.75 seconds give 2 units
    // a second.
    player->KeepPace(Distance(Hero().Position(), playerStartPoint->Position()) / kWalkSeconds);
    co_await Hero().MoveTo(playerStartPoint->Position(), kWalkSeconds);
  }
  player->FaceTowards(playerPullTargetPoint->Position().x - Hero().Position().x);
}

Routine HeroMovesGlassBridge::SwingOn(Ref<Tether> line, Swing moves) {
  co_await WalkToTheEdge();
  co_await animation->UntilDone(moves.cast);
  Shot("Spiderman_shoot2");
  co_await line->Shoot(animation->characterSkeleton, spiderTargetPoint->Position(), kCastSpeed,
                       kFarTetherScale);

  animation->SetAnimation(moves.swing, false);
  Shot("Spiderman_fly");
  TakeOff();
  Hero().ScaleTo(kFarScale, kSwingShrinkSeconds).Linear();
  co_await Hero().MoveTo(playerPullTargetPoint->Position(), AtSpeed(kSwingSpeed));

  line->node->SetActive(false);
  // Stands in for Arrive, since the landing animation takes the place of Idle and gets a longer
  // wait.
  stardust->Stop();
  player->SetGrounded(true);
  animation->SetAnimation(moves.land, false);
  co_await Seconds(kBow);
}

Routine HeroMovesGlassBridge::Soar(float seconds) {
  TakeOff();
  // Both tweens take the same time, so the hero has the far size on arrival.
  Hero().ScaleTo(kFarScale, seconds).Linear();
  co_await Hero().MoveTo(playerPullTargetPoint->Position(), seconds).With(Ease::InOutSine);
  co_await Arrive();
}

// Each caller has to stop the dust when it lands, by Arrive or by itself.
void HeroMovesGlassBridge::TakeOff() {
  player->SetGrounded(false);
  stardust->Play();
}

Routine HeroMovesGlassBridge::Arrive() {
  stardust->Stop();
  player->TouchDown();
  player->Idle();
  co_await Seconds(kBeat);
}

}  // namespace nine
