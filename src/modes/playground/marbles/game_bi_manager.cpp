/*
 * Hands out the marbles, tells the menu when a throw is over, and stages the endings. A marble
 * goes from Spawn to its thrower's hand, is released by the throwing move, and on landing calls
 * NemXong, which emits actionNemBiXong once it is at rest; the menu scores and starts the next
 * turn from there. Win, loss, too many throws and time running out all pass through Conclude, and
 * a false from it means that nobody is shot.
 */
#include "modes/playground/marbles/game_bi_manager.h"

#include "core/flow/global_ui_info.h"
#include "engine/data/assets.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kResultDelay = 2.5f;
constexpr float kPoofSeconds = 0.9f;

// Each side has three physics layers, which the scene keeps to that side's lane.
constexpr int kFirstBotLayer = 10;
constexpr int kFirstPlayerLayer = 16;
constexpr int kLayersEach = 3;

}  // namespace

void GameBiManager::Describe(Fields& fields) {
  fields.Required("allLevelInfo", allLevelInfo);
  fields.Required("player", player);
  fields.Required("bot", bot);
  fields.Required("enemy", enemy);
  fields.Required("biPlayer", biPlayer);
  fields.Required("biBot", biBot);
  fields.Required("shadownBiPlayer", shadownBiPlayer);
  fields.Required("shadownBiBot", shadownBiBot);
  fields.Optional("TotalTurn", TotalTurn);
}

void GameBiManager::SetUpLevel() {
  currentLevelInfo = RowOf(Assets().Load(allLevelInfo).As<AllLevelMarbles>().allLevelInfo);
  Countdown()->SetTimeMax(currentLevelInfo.timeMax);
  // The level's number replaces the one that Describe may have read.
  TotalTurn = currentLevelInfo.TotalTurn;
}

void GameBiManager::OnStart() {
  if (WasPickedOnHub()) TimePlayTracking::Instance().StartCountingPlayMode();
  Countdown()->timeUp.Connect(this, &GameBiManager::SetWithEndTimeCountdown);
  OpenMenu(GlobalUIInfo::GameBiMenu);
  API::Instance().ShowBanner();
}

void GameBiManager::PlayGame() {
  if (std::exchange(isPlayGame, true)) return;
  Countdown()->StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
  PostEvent(this, EventID::StartGame);
}

// --- The marbles

void GameBiManager::SetBiPlayer() { biCheckPlayer = Spawn(biPlayer, kFirstPlayerLayer, *player); }
void GameBiManager::SetBiBot() {
  biCheckBot = Spawn(biBot, kFirstBotLayer, *bot);
  // Early enough, because the marble does not use this damping until it lands.
  biCheckBot->rollingDamping = currentLevelInfo.botRolling;
}

Ref<Bi> GameBiManager::Spawn(const Prefab& marble, int firstLayer, CharacterGameBiController& thrower) {
  // With a first layer of 16 and three layers a side, the player's marble gets 16, 17 or 18.
  const std::string layer = std::to_string(firstLayer + Random().Range(0, kLayersEach));
  biCheck = Instantiate(marble, nullptr, [&](Node& made) { made.layer = layer; }).Get<Bi>();
  thrower.SetBi(biCheck);
  return biCheck;
}

Routine GameBiManager::NemXong() {
  // Reads biCheck afresh at each test, so no new marble may be spawned before this one rests. The
  // menu keeps to that by starting the next turn from the signal below.
  co_await Until([this] { return biCheck->IsStill(); });
  actionNemBiXong.Emit();
}

void GameBiManager::ShowBi(const Node& check, int acttor) {
  Node& marker = *(acttor == Bi::kPlayers ? shadownBiPlayer : shadownBiBot)->node;
  marker.SetPosition({marker.Position().x, check.Position().y});
}

void GameBiManager::OnLateUpdate() {
  // Either marble is null until it is handed out, and again after ClearPair.
  shadownBiPlayer->Follow(biCheckPlayer);
  shadownBiBot->Follow(biCheckBot);
}

void GameBiManager::ShowVerdict(bool playerWon) {
  shadownBiPlayer->ShowVerdict(playerWon);
  shadownBiBot->ShowVerdict(!playerWon);
}

void GameBiManager::ClearPair() {
  // Both marbles must exist, which the menu checks before it scores a pair. The members are
  // emptied first, since a null one is how the menu knows that the new pair is not complete.
  for (const Ref<Bi>& marble : {std::exchange(biCheckPlayer, nullptr), std::exchange(biCheckBot, nullptr)}) {
    ContentMgr::Show("Poof", marble->node->Position(), kPoofSeconds);
    marble->node->Destroy();
  }
}

// --- The endings

void GameBiManager::ShowWin() {
  if (!Conclude(true)) return;
  Shot("YeahMarbles");
  const auto fired = [this] {
    KillBot();
    player->Win();
  };
  enemy->Shoot({this, fired});
}

void GameBiManager::ShowLose() {
  if (!Conclude(false)) return;
  // The bot celebrates before the shot, whereas in ShowWin the player does so only after it. The
  // second call, once the gun has fired, draws another dance.
  bot->Win();
  const auto fired = [this] {
    KillPlayer();
    bot->Win();
  };
  enemy->Shoot({this, fired});
}

// The guard's gun is heard as it fires.
void GameBiManager::KillAll() {
  if (!Conclude(false)) return;
  ShootBoth();
}

void GameBiManager::SetWithEndTimeCountdown() {
  if (!Conclude(false)) return;
  // On this event the menu stops the needle and the bar and cancels a bot's throw that is still
  // pending.
  PostEvent(this, EventID::EndTimeCountdown);
  PostEvent(this, EventID::Lose);
  ShootBoth();
}

bool GameBiManager::Conclude(bool won) {
  // Stopped before the result is declared, so that the clock does not run on through the shooting.
  Countdown()->StopCountdown();
  return won ? DeclareWin(kResultDelay) : DeclareLoss(kResultDelay);
}

void GameBiManager::ShootBoth() {
  const auto fired = [this] {
    KillBot();
    KillPlayer();
  };
  enemy->Shoot({this, fired});
}

}  // namespace nine
