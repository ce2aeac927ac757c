/*
 * Holds the state of a match and moves the rope. The menu calls PlayGame, reports each turn
 * through TugMove and passes items to UseItemGame, which either acts here or starts a set-piece in
 * HeroMovesTug. Both teams hang below tugObject, so a pull is one change of its x: up is towards
 * the player's tower, down towards the rivals'. A match ends through CheckWin or through the
 * clock, and whichever declares the result first shuts out the other. The pullers and the menu
 * follow along by the events posted here.
 */
#include "modes/playground/tug_of_war/tug_of_war_manager.h"

#include "core/effects/vibration_manager.h"
#include "core/flow/global_ui_info.h"
#include "core/widgets/player_move_in.h"
#include "engine/camera/camera.h"
#include "engine/data/assets.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "modes/playground/tug_of_war/banana_tug.h"
#include "modes/playground/tug_of_war/hero_moves_tug.h"
#include "modes/playground/tug_of_war/tug_player.h"

namespace nine {
namespace {

// Seconds.
constexpr float kResultDelay = 3;
constexpr float kBetweenKnockOuts = 0.2f;
constexpr float kAfterKnockOuts = 1.4f;
constexpr int kMoreTime = 30;
constexpr int kTimeBooster = 30;

// From the middle, the end pull covers 9 units at 5 a second, so it lasts 1.8 seconds.
constexpr float kEndPullX = 9;
constexpr float kEndPullSpeed = 5;
constexpr float kSugarRushBoosts = 3;

// The doubles take the team-mates' places in the line, and the camera stands back to show them all.
constexpr std::array kClonePlaces{Vec2(5.5f, -0.4f), Vec2(7, -0.4f)};
constexpr float kCloneDelay = 0.4f;
constexpr float kRoomForClones = 3;
constexpr float kMakeRoomSeconds = 0.5f;
constexpr float kCameraSizeForClones = 6.7f;
constexpr float kSmokeSeconds = 1.5f;

}  // namespace

void TugOfWarManager::Describe(Fields& fields) {
  fields.Required("allLevelTug", allLevelTug);
  fields.Required("tugObject", tugObject);
  fields.Required("ropeEarly", ropeEarly);
  fields.Required("ropeLate", ropeLate);
  fields.Required("playerLeft", playerLeft);
  fields.Required("playerRight", playerRight);
  fields.Required("player", player);
  fields.Required("playerTeammate", playerTeammate);
  fields.Required("enemyList", enemyList);
  fields.Required("enemyRedGreenLightControllers", enemyRedGreenLightControllers);
  fields.Required("bananaTug", bananaTug);
  fields.Required("clonePrefab", clonePrefab);
  fields.Required("stepMoveDuration", stepMoveDuration);
  fields.Required("addedForceBooster", addedForceBooster);
}

// --- Before play

void TugOfWarManager::SetUpLevel() {
  currentLevelGameTugInfo = RowOf(Assets().Load(allLevelTug).As<AllLevelGameTug>().allLevelInfo);
  Countdown()->SetTimeMax(currentLevelGameTugInfo.timeMaxPlay);
  // A hit starts out as strong as a miss. Items raise playerForce alone, so the rivals' pull keeps
  // the level's value.
  playerForce = currentLevelGameTugInfo.forceMoveTug;
  // Gathered before any double exists, so the walk-in moves just the pullers that the scene began
  // with.
  listTugPlayer = tugObject->GetAllBelow<TugPlayer>();
}

void TugOfWarManager::OnStart() {
  if (WasPickedOnHub()) {
    TimePlayTracking::Instance().StartCountingPlayMode();
    StartWalkIn();
    DecideOnSpin();
  }
  FadeMusic(true);
  RegisterListener(this, EventID::MoveInStartGame, &TugOfWarManager::StartWalkIn);
  // Kept until PlayGame, since the clock is not running yet. It is set, not added to, so two
  // boosters still give 30 seconds.
  RegisterListener(this, EventID::TimeBooster, [this] { bonusTime = kTimeBooster; });
  Countdown()->timeUp.Connect(this, &TugOfWarManager::SetWithEndTimeCountdown);
  API::Instance().ShowBanner();
  OpenMenu(GlobalUIInfo::TugOfWarMenu);
}

void TugOfWarManager::StartWalkIn() {
  // Both the hub and the MoveInStartGame event can ask for the walk-in; the flag lets the first
  // through and drops the rest.
  if (std::exchange(isMoveStartGame, true)) return;
  for (const auto& puller : listTugPlayer) puller->node->Get<PlayerMoveIn>()->MoveToStart();
}

// --- The rope

void TugOfWarManager::PlayGame() {
  isPlayGame = true;
  Countdown()->StartCountdown();
  if (bonusTime > 0) {
    Countdown()->AddTime(bonusTime);
    Countdown()->ContinueCountdown();  // So that the clock shows the bonus at once.
  }
  PostEvent(this, EventID::StartTimeCountdown);
  FadeMusic(false);
  // Puts the pullers into their idle stance on the rope.
  PostEvent(this, EventID::StartGame);
}

void TugOfWarManager::TugMove(bool isLeft, bool isEndGame) {
  // Once the end pull has begun, later steps and a second end pull are dropped. PullToWin may have
  // started it before CheckWin asks for it again.
  if (isPause) return;
  if (isEndGame) {
    isPause = true;
    player->ShowAura(false);
    // A step still under way would go on moving the rope against the end pull.
    tugObject->KillTweens();
    tugObject->MoveXTo(isLeft ? -kEndPullX : kEndPullX, AtSpeed(kEndPullSpeed));
    MainCamera()->Shake();
  } else {
    // With the rivals held, a miss ends here: no movement, no StartMove and no sound.
    if (!isLeft && isFreeze) return;
    // With a forceMoveTug of 0.2 and no items used, a hit adds 0.2 to x and a miss takes 0.2 away.
    // If addedForceBooster is 0.1, one boost makes a hit worth 0.3 and leaves a miss at 0.2.
    const float step = isLeft ? playerForce : -currentLevelGameTugInfo.forceMoveTug;
    tugObject->MoveXTo(tugObject->Position().x + step, stepMoveDuration);
    PostEvent(this, EventID::StartMove);
  }
  Shot("PushTug");
}

// --- Items

void TugOfWarManager::UseItemGame() {
  using Item = ItemGameType;
  using Moves = HeroMovesTug;
  // Asked before TakeItem, so that an item is not taken once the match is decided.
  if (IsDecided()) return;

  const auto perform = [&](Moves::Move move, float boosts) {
    playerForce += boosts * addedForceBooster;
    // The bar has to halt before the move begins, because the move itself starts it again when it
    // is done.
    actionPause.Emit(true);
    (HeroMoves().*move)();
  };
  switch (TakeItem()) {
    case Item::MoreTime: return Countdown()->AddTime(kMoreTime);
    case Item::Banana: return Banana();
    case Item::Freeze: return SetFreeze();
    case Item::Hulk: return perform(&Moves::SetBigSize, 1);
    case Item::SuperPower: return perform(&Moves::SetPow, 1);
    case Item::BazokaTug: return perform(&Moves::RocketShoot, 1);
    case Item::HammerThunder: return perform(&Moves::CallThunder, 1);
    case Item::BatmanBoomThrow: return perform(&Moves::BatmanShoot, 1);
    case Item::CapThrow: return perform(&Moves::CapShoot, 1);
    case Item::FlashRunPunch: return perform(&Moves::TheFlashRun, 1);
    // No boost for these three: yarn holds the rivals through SetSilk, and the other two win in
    // one pull.
    case Item::SilkShoot: return perform(&Moves::SilkShoot, 0);
    case Item::HulkPower: return perform(&Moves::SetAngryHulk, 0);
    case Item::GokuSaiyan: return perform(&Moves::SetGokuSaiyan, 0);

    // The bar plays on through these two.
    case Item::LuffyPower: return SetLuffyGear4();
    case Item::NinjaClone: return NinjaClone();
    default: return;
  }
}

HeroMovesTug& TugOfWarManager::HeroMoves() const { return *player->node->Get<HeroMovesTug>(); }

void TugOfWarManager::SetLuffyGear4() {
  // Three boosts at once, as against one for the other items that add force.
  playerForce += kSugarRushBoosts * addedForceBooster;
  HeroMoves().SetGear4();
}

void TugOfWarManager::Banana() {
  // From here on a miss no longer moves the rope, while a hit still does. Nothing sets the flag
  // back, so it holds for the rest of the match.
  isFreeze = true;
  Countdown()->StopCountdown();
  bananaTug->node->SetActive(true);
  bananaTug->ThrowBanana(player->node->Position());
}

void TugOfWarManager::SetFreeze() {
  isFreeze = true;
  for (const auto& rival : enemyList) rival->SetFreeze();
}

void TugOfWarManager::SetSilk() {
  isFreeze = true;
  for (const auto& rival : enemyList) rival->SetSilk();
}

void TugOfWarManager::NinjaClone() {
  HeroMoves().SetNarutoSkill();
  // The match may be decided within this delay, which is why SpawnClone asks again before it makes
  // anyone.
  After(kCloneDelay, [this] { SpawnClone(); });
}

void TugOfWarManager::SpawnClone() {
  if (IsDecided()) return;
  // Must be set before the doubles are made: TugPlayer reads it in OnStart to dress as the
  // player's hero and take up the rope at once, not as a bot that is still running in.
  justClone = true;
  for (const auto& mate : playerTeammate)
    mate->MoveLocalXTo(mate->LocalPosition().x + kRoomForClones, kMakeRoomSeconds);
  for (const Vec2& place : kClonePlaces) {
    // The places are relative to the right team, which has moved with the rope by now, so they are
    // turned into world positions at the moment of use.
    const Vec2 feet = playerRight->ToWorld(place);
    ContentMgr::Show("DynamiteWhite", feet, kSmokeSeconds);
    InstantiateAt(clonePrefab, feet, playerRight);
  }
  playerForce += addedForceBooster;
  player->animationController->SetAnimation(CharacterState::IdleTug, true);
  MainCamera()->ZoomTo(kCameraSizeForClones, kMakeRoomSeconds);
  Shot("CloneSmoke1");
}

// --- The end

void TugOfWarManager::CheckWin(bool isRight) {
  // A result can be declared once. When two pullers or the clock compete, the later call stops
  // here and changes nothing.
  if (!(isRight ? DeclareWin(kResultDelay) : DeclareLoss(kResultDelay))) return;

  const Ref<Node> winners = isRight ? playerRight : playerLeft;
  // The winners come off tugObject before the end pull, so that it drags the losers alone and the
  // winners stay on their tower to dance.
  winners->SetParent(nullptr);
  for (const auto& puller : winners->GetAllBelow<TugPlayer>()) puller->Win();
  if (!isRight) VibrationManager::Vibrate(HapticType::MediumImpact);
  PostEvent(this, isRight ? EventID::Win : EventID::Lose);

  ropeEarly->SetActive(false);
  ropeLate->SetActive(true);
  Countdown()->StopCountdown();
  // The end pull takes the winning side, so a win on the right passes false and sends the rope to
  // +9, over the winners' edge.
  TugMove(!isRight, /*isEndGame=*/true);
  Shot("YeahTug");
}

void TugOfWarManager::Shoot(const Callback<>& fired) {
  for (const auto& guard : enemyRedGreenLightControllers) guard->Shoot(fired);
}

void TugOfWarManager::SetWithEndTimeCountdown() {
  // Goes out before Lose, because the menu closes on the first of these events and needs to show
  // the end by time.
  PostEvent(this, EventID::EndTimeCountdown);
  // No delay is given here: ShootBothTeams calls ShowLose itself once everyone is down.
  if (!DeclareLoss()) return;
  ShootBothTeams();
  PostEvent(this, EventID::Lose);
}

Routine TugOfWarManager::ShootBothTeams() {
  size_t guard = 0;
  // The order of the teams has to match that of the guards, right and then left. Running out of
  // time costs both teams, the player's first.
  for (const Ref<Node>& team : std::array{playerRight, playerLeft}) {
    enemyRedGreenLightControllers.at(guard++)->Shoot();
    for (const auto& puller : team->GetAllBelow<TugPlayer>()) {
      puller->Dead();
      co_await Seconds(kBetweenKnockOuts);
    }
  }
  // With four pullers a side the knock-outs take 8 x 0.2 = 1.6 seconds, and this wait brings the
  // total to 3.
  co_await Seconds(kAfterKnockOuts);
  ShowLose();
}

}  // namespace nine
