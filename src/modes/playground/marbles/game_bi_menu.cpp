#include "modes/playground/marbles/game_bi_menu.h"

#include "core/characters/random_id.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/marbles/game_bi_manager.h"
#include "platform/log.h"

namespace nine {
namespace {

// Seconds.
constexpr float kSweep = 1;  // Of the needle and of the bar, each way.
constexpr float kLongPress = 0.5f;
constexpr float kBotQuickest = 1.5f;
constexpr float kBotSlowest = 2.5f;
constexpr float kVerdict = 1.8f;

// Units a second.
constexpr float kFullPower = 20.5f;
const Vec2 kBotWeakest{7.5f, 2.5f};
const Vec2 kBotStrongest{kFullPower, 12};

constexpr float kWinningLead = 0.5f;  // Anything closer goes to the bot.
constexpr int kPairsToWin = 2;

GameBiManager& Manager() { return GameBiManager::Instance(); }

// The needle turns counter-clockwise from upright: at 15 degrees the throw rises at 45, and at 105 it is
// level.
Vec2 DirectionOf(float needle) { return {-1, (105 - needle) / 90}; }

Vec2 GetDirectNemRandom() {
  return {-Random().Range(kBotWeakest.x, kBotStrongest.x), Random().Range(kBotWeakest.y, kBotStrongest.y)};
}

}  // namespace

void GameBiMenu::Describe(Fields& fields) {
  PlaygroundMenu::Describe(fields);
  fields.Required("verdict", verdict);
  fields.Required("controlButtonEvent", controlButtonEvent);
  fields.Required("kim", kim);
  fields.Required("startRo", startRo);
  fields.Required("endRo", endRo);
  fields.Required("fill", fill);
  fields.Required("showResult", showResult);
}

void GameBiMenu::OnStart() {
  SetupStart();
  uiAnimator->OnEvent("OnStartGame", this, &GameBiMenu::OnStartGame);
  uiAnimator->OnEvent("CheckTurn", this, &GameBiMenu::CheckTurn);
  uiAnimator->OnEvent("BotNem", this, &GameBiMenu::BotNem);
  Manager().actionNemBiXong.Connect(this, &GameBiMenu::GetWinner);
  RegisterListener(this, EventID::EndTimeCountdown, [this] { PutControlsAway("time"); });
  RegisterListener(this, EventID::UpdateInfor,
                   [this] { showResult->SetDataPlayer(GameData::I().NumberIndexPlayer()); });
}

void GameBiMenu::SetupStart() {
  playButtonEvent->pressed.Connect(this, &GameBiMenu::PlayButtonClick);
  controlButtonEvent->pressed.Connect(this, &GameBiMenu::ControllClick);
  controlButtonEvent->released.Connect(this, &GameBiMenu::ControllClick);
  showResult->SetDataBot(Manager().bot->node->Get<RandomId>()->index);
  showResult->SetDataPlayer(GameData::I().NumberIndexPlayer());
  showResult->ShowPairs(Manager().TotalTurn / 2);
}

// --- The turns

void GameBiMenu::PlayButtonClick() {
  if (std::exchange(isPlayGame, true)) return;
  AddTracking();
  LeadIn();
  Shot("button");
}

void GameBiMenu::OnStartGame() {
  Manager().PlayGame();
  RandomPlayerTurn();
}

void GameBiMenu::RandomPlayerTurn() {
  numberTurn = 0;
  canTouch = false;
  playerTurn = Random().Chance(0.5f);
  ShowUI();
}

void GameBiMenu::Move() {
  const Ref<CharacterGameBiController> next = playerTurn ? Manager().player : Manager().bot;
  const Ref<CharacterGameBiController> last = playerTurn ? Manager().bot : Manager().player;
  const auto stepUp = [this, next] { next->MoveToPosNem({this, &GameBiMenu::ShowUI}); };
  if (!last->InPosNem()) return stepUp();
  last->MoveToPosDich({this, stepUp});
}

void GameBiMenu::ShowUI() {
  SetBi();
  if (playerTurn) {
    kim->SetFill(1);
    kim->node->SetRotation(startRo);
    uiAnimator->SetTrigger("playerturn");
  } else if (numberTurn > 0) {
    uiAnimator->SetTrigger("enemyturn");
  } else {
    uiAnimator->SetTrigger(
        "rivalfirst");  // Only shows whose turn it is: the first throw does not wait for it.
    BotNem();
  }
}

void GameBiMenu::SetBi() { playerTurn ? Manager().SetBiPlayer() : Manager().SetBiBot(); }

void GameBiMenu::CheckTurn() {
  canTouch = true;
  if (playerTurn) stepInTurn == Step::Aiming ? StartTurn1() : StartTurn2();
}

void GameBiMenu::NextTurn() {
  fill->SetFill(0);
  if (++numberTurn >= Manager().TotalTurn) return Manager().KillAll();
  stepInTurn = Step::Aiming;
  playerTurn = !playerTurn;
  ShowUI();
}

// The clock running out says so, for the guard then shoots both throwers with no pair lost.
void GameBiMenu::PutControlsAway(std::string_view trigger) {
  kimtw.Kill();
  filltw.Kill();
  CancelDelayedCalls();
  uiAnimator->SetTrigger(trigger);
}

// --- The throws

void GameBiMenu::Quay() { kimtw = kim->node->RotateTo(endRo, kSweep).Linear().Loop(Tween::Repeat::Yoyo); }

void GameBiMenu::Amount() {
  filltw.Kill();
  filltw = fill->FillTo(1, kSweep).Linear().Loop(Tween::Repeat::Yoyo);
}

// Hears presses and releases alike. The first press fixes the direction. If it is held, letting go throws; if
// it was only a tap, the next press does.
void GameBiMenu::ControllClick() {
  if (!Manager().IsInPlay() || !canTouch || !playerTurn || stepInTurn == Step::Thrown) return;
  if (stepInTurn == Step::Aiming) {
    canUp = Press::Down;
    upHand = After(kLongPress, [this] { UpHand(); });
    return CheckOnPress();
  }
  upHand.Cancel();
  if (canUp == Press::Down) {
    canUp = Press::Tapped;
    return;
  }
  CheckOnPress();
}

void GameBiMenu::CheckOnPress() {
  kimtw.Kill();
  filltw.Kill();
  Shot("Tick");
  if (stepInTurn == Step::Aiming) {
    dirnem = DirectionOf(kim->node->Rotation());
    stepInTurn = Step::ChoosingPower;
    uiAnimator->SetTrigger("aimed");
    Amount();
  } else {
    stepInTurn = Step::Thrown;
    uiAnimator->SetTrigger("thrown");
    Manager().PlayerNem(dirnem * (fill->Fill() * kFullPower));
  }
}

void GameBiMenu::BotNem() {
  After(Random().Range(kBotQuickest, kBotSlowest), [this] { CallBotNem(); });
}

void GameBiMenu::CallBotNem() {
  const Vec2 velocity = GetDirectNemRandom();
  Manager().BotNem(velocity);
  LogInfo("botnem :({:.1f}, {:.1f})", velocity.x, velocity.y);
}

// --- The score

Routine GameBiMenu::GetWinner() {
  GameBiManager& manager = Manager();
  if (manager.IsDecided()) co_return;
  if (!manager.biCheckPlayer || !manager.biCheckBot) co_return NextTurn();

  const float lead = manager.biCheckBot->node->Position().x - manager.biCheckPlayer->node->Position().x;
  const bool playerWon = lead > kWinningLead;
  const int pairsWon = ++(playerWon ? playerWin : botWin);
  showResult->ShowKq(numberTurn / 2, playerWon);
  manager.ShowVerdict(playerWon);
  verdict->SetTrigger(playerWon ? "won" : lead > -kWinningLead ? "close" : "lost");
  Shot(playerWon ? "SuccessMarbles" : "Wrong");

  // The marbles stay for a look, but the clock must not take back a match that they have decided.
  if (pairsWon >= kPairsToWin) ShowKq();
  co_await Seconds(kVerdict);
  manager.ClearPair();
  ShowKq();
}

void GameBiMenu::ShowKq() {
  if (Manager().IsDecided()) return;
  if (std::max(playerWin, botWin) < kPairsToWin) return NextTurn();
  playerWin > botWin ? Manager().ShowWin() : Manager().ShowLose();
  PutControlsAway();
}

}  // namespace nine
