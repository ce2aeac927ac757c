/*
 * Runs the race from the walk-in to the last fall. The walk-in starts at once or on an event, and
 * PlayGame then sets the doll and the clock going together. Results arrive as events, which are
 * turned into a declared win or loss after a delay. Runners report to listCharacterAlive and
 * listWin: the first decides who falls when time is up, the second gives the player's rank.
 * enemyDead, once set, stays set.
 */
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

#include "core/effects/vibration_manager.h"
#include "core/flow/global_ui_info.h"
#include "core/widgets/player_move_in.h"
#include "engine/data/assets.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

// Seconds.
constexpr float kResultDelay = 3;
constexpr float kReviveOfferDelay = 1;
// With 3 seconds left the loss waits the full 3 seconds of kResultDelay; with 4 left it waits only
// 1.
constexpr int kLeastTimeToRevive = 4;  // With less on the clock, the offer is not hurried.
constexpr float kBetweenKnockOuts = 0.3f;
constexpr int kMoreTime = 30;

constexpr float kSprint = 2;

}  // namespace

void RedGreenLightModeManager::Describe(Fields& fields) {
  fields.Required("levelRedGreenLightData", levelRedGreenLightData);
  fields.Required("playerRedGreenLight", playerRedGreenLight);
  fields.Required("bossRedGreenLight", bossRedGreenLight);
  fields.Required("danceFloor", danceFloor);
  fields.Required("enemyRedGreenLight", enemyRedGreenLight);
}

// --- Before play

void RedGreenLightModeManager::SetUpLevel() {
  const auto table = Assets().Load(levelRedGreenLightData).As<AllLevelRedGreenLight>();
  const LevelRedGreenLightInfo& currentLevelInfo = RowOf(table.allLevelInfo);
  Countdown()->SetTimeMax(currentLevelInfo.timeMaxPlay);
  bossRedGreenLight->SetupLevelInfo(currentLevelInfo, Countdown());
  // Both lists start out the same. listCharacterAlive then changes as runners leave and rejoin,
  // while listAllCharacter stays whole for the total in PlayerRank.
  listCharacterAlive = listAllCharacter = node->Parent()->GetAllBelow<CharacterRedGreenLight>();
}

void RedGreenLightModeManager::OnStart() {
  if (WasPickedOnHub()) {
    TimePlayTracking::Instance().StartCountingPlayMode();
    StartWalkIn();
    DecideOnSpin();
    // Read after DecideOnSpin, so that it holds the outcome of that decision.
    waitToSpinItem = startShowSpinSkill;
    haveStartItem = HasReachedItems() && currentItemGame != ItemGameType::None;
  }
  FadeMusic(true);

  // The same walk-in may be asked for here after it has begun above; StartWalkIn ignores the
  // second request.
  RegisterListener(this, EventID::MoveInStartGame, &RedGreenLightModeManager::StartWalkIn);
  RegisterListener(this, EventID::Win, [this] { DeclareWin(kResultDelay); });
  RegisterListener(this, EventID::Lose, [this] { LoseAfter(kResultDelay); });
  RegisterListener(this, EventID::PlayerDead, [this] {
    LoseAfter(Countdown()->TimeCountDown() < kLeastTimeToRevive ? kResultDelay : kReviveOfferDelay);
  });
  Countdown()->timeUp.Connect(this, &RedGreenLightModeManager::EndCountDown);
  OpenMenu(GlobalUIInfo::RedGreenLightMenu);
}

void RedGreenLightModeManager::StartWalkIn() {
  if (std::exchange(isMoveStartGame, true)) return;
  bossRedGreenLight->Dance();
  for (const auto& runner : listAllCharacter) {
    // A runner without a PlayerMoveIn stays where it is.
    if (const Ref<PlayerMoveIn> walkIn = runner->node->Get<PlayerMoveIn>()) walkIn->MoveToStart();
  }
}

void RedGreenLightModeManager::MoveDone() {
  bossRedGreenLight->SetDonePlayerMove();
  LevelManager::MoveDone();
}

// --- The race

void RedGreenLightModeManager::PlayGame(bool startMove) {
  // Refuses to start before the walk-in is over, and refuses a second start, which would set the
  // doll and the clock going again.
  if (!IsCharacterStartMoveDone() || isPlayGame) return;
  isPlayGame = true;
  // Either way the runner is allowed to move. A start by the item leaves it standing until the
  // next press.
  startMove ? SetPlayerStartMove() : playerRedGreenLight->CharacterCanMove(true);
  bossRedGreenLight->StartPlay();
  Countdown()->StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
  FadeMusic(false);
}

void RedGreenLightModeManager::SetPlayerStartMove() {
  playerRedGreenLight->CharacterCanMove(true);
  if (haveStartItem) SetPlayerMove(true);
}

void RedGreenLightModeManager::SetPlayerMove(bool isMove) {
  // Once the result is decided, presses no longer reach the runner.
  if (IsDecided()) return;
  isMove ? playerRedGreenLight->Move() : playerRedGreenLight->StopMove();
}

void RedGreenLightModeManager::UseItemGame() {
  using enum ItemGameType;
  using Moves = HeroMovesRedGreenLight;
  // Must come before TakeItem, so that a use outside play does not take the item.
  if (!IsInPlay()) return;

  PlayerRedGreenLightController& player = *playerRedGreenLight;
  const auto perform = [&](Moves::Move move) { player.HeroMoves().Perform(move); };
  // Items that act at once change the clock or the runner directly; those that need a performance
  // are handed to HeroMoves as a member function for Perform to run.
  switch (TakeItem()) {
    case MoreTime: return Countdown()->AddTime(kMoreTime);
    case SpeedBooster: return player.UpdateSpeed(kSprint);
    case Shield: return player.ActiveShield();
    case CapShield: return player.ActiveShieldCap();
    case HulkRun: return player.HulkRun();
    case Smaller: return player.Invisible();
    case Gun: return perform(&Moves::ActiveGun);
    case LongPunch: return perform(&Moves::LuffyPunch);
    case SilkShoot: return perform(&Moves::SilkShoot);
    case LaserShoot: return perform(&Moves::IronmanShoot);
    case HulkStone: return perform(&Moves::HulkShoot);
    case HammerThrow: return perform(&Moves::ThorShoot);
    case ShurikenThrow: return perform(&Moves::BatmanShoot);
    case NinjaTele: return perform(&Moves::NarutoRun);
    case GokuTele: return perform(&Moves::GokuTele);
    case FlashRun: return perform(&Moves::TheFlashRun);
    default: return;
  }
}

void RedGreenLightModeManager::AddWinPlayer(Ref<CharacterRedGreenLight> runner) {
  listWin.push_back(runner);
  // The rank is the length of the list just after the player joins it: with two runners already
  // home it becomes 3. It stays 0 until the player finishes.
  if (runner->characterType == CharacterType::Player) rankPlayer = int(listWin.size());
}

// --- The guards

void RedGreenLightModeManager::Shoot() {
  const auto free = std::ranges::find_if(enemyRedGreenLight, [](auto guard) { return !guard->IsShooting(); });
  // When every guard is already shooting, the request is dropped.
  if (free != enemyRedGreenLight.end()) (*free)->Shoot();
}

Routine RedGreenLightModeManager::EnemyDead() {
  // Set ahead of the first wait, so that AreGuardsDown is already true while the guards are still
  // falling, the first after 0.3 seconds and the second after 0.6.
  enemyDead = true;
  for (const auto& guard : enemyRedGreenLight) {
    co_await RealSeconds(kBetweenKnockOuts);
    guard->Dead();
  }
}

void RedGreenLightModeManager::AttackEnemy(int index) {
  enemyDead = true;
  // An index outside the list throws, because of at().
  enemyRedGreenLight.at(size_t(index))->Dead();
}

// --- The end

void RedGreenLightModeManager::LoseAfter(float delay) {
  if (DeclareLoss(delay)) VibrationManager::Vibrate(HapticType::MediumImpact);
}

void RedGreenLightModeManager::OnRevive() {
  API::Instance().HideBanner();
  playerRedGreenLight->Revive();
  // A runner who is still listed is not added again, so the list holds the player once.
  if (std::ranges::find(listCharacterAlive, playerRedGreenLight) == listCharacterAlive.end())
    AddCharacterAliveFromList(playerRedGreenLight);
  PostEvent(this, EventID::PlayerRevive);
}

Routine RedGreenLightModeManager::EndCountDown() {
  bossRedGreenLight->EndTimeCountdown();
  PostEvent(this, EventID::EndTimeCountdown);
  // Goes by the list itself and not by an iterator, since runners may leave it during a wait. It
  // ends only when the list is empty, so whoever falls or finishes must be taken out by
  // RemoveCharacterFromList.
  while (!listCharacterAlive.empty()) {
    co_await Seconds(kBetweenKnockOuts);
    // The last of them may have finished or fallen during the wait.
    if (!listCharacterAlive.empty()) listCharacterAlive.back()->Dead();
  }
  // The scan is switched on after the list has emptied, when no runner is left in the race.
  bossRedGreenLight->ActiveScanCollider(true);
}

}  // namespace nine
