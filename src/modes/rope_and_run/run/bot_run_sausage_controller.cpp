/*
 * Runs a rival from its random look to its dance. StartGame sets it off at the end of the frame;
 * fixed steps then count the sprint and move it, and OnUpdate() turns each due change into
 * Sprint() or SlowToWalk(). Death schedules Sauplayer(), which puts it behind the player and goes
 * through StartTouch() again. Late updates fade its number out where plates would overlap.
 */
#include "modes/rope_and_run/run/bot_run_sausage_controller.h"

#include "core/characters/heroes.h"
#include "core/characters/skin_sprites.h"
#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/run/character_run_controller.h"

namespace nine {
namespace {

// Seconds.
constexpr float kSoonestReturn = 1.25f;
constexpr float kLatestReturn = 2;
constexpr float kShortestGlide = 1.15f;
constexpr float kLongestGlide = 1.8f;
constexpr float kPlateFadeSeconds = 0.12f;

constexpr float kPlateWidth = 0.7f;

// From one lane to the next. The slant keeps bots that start level from hiding each other.
constexpr Vec2 kFurthestLane{0.3f, 0.42f};
constexpr Vec2 kLaneStep{-0.09f, -0.055f};

}  // namespace

void BotRunSausageController::SetLayer(int layer) {
  ske->sortingOrder = layer;
  // Layer 2 stands at (0.3, 0.42) and layer 3 at (0.21, 0.365).
  ske->node->Parent()->SetLocalPosition(kFurthestLane + kLaneStep * float(layer - kFirstLayer));
}

void BotRunSausageController::OnStart() {
  const int id = RandomBotId();
  DressAsBot(*ske, id);
  StandIdle();
  const LoadIcoinDieById& pieces = LoadIcoinDieById::Instance();
  remains->SetSprites(pieces.GetHeadBot(id), pieces.GetBodyBot(id));

  RegisterListener(this, EventID::StartGame, [this] {
    StartTouch();
    CharacterRunController::StartCameraFollow();
  });
}

Routine BotRunSausageController::StartTouch() {
  co_await EndOfFrame();
  SetOff();
  pace.Start();
}

void BotRunSausageController::OnUpdate() {
  if (!isPlay) return;
  if (const auto change = pace.TakeChange()) *change == BotPace::Change::SpeedUp ? Sprint() : SlowToWalk();
}

void BotRunSausageController::OnFixedStep() {
  // canRun is set before the base step so that this very step accelerates; SlowToWalk() clears it
  // later.
  if (isPlay && pace.Step()) canRun = true;
  Racer::OnFixedStep();
}

void BotRunSausageController::OnLateUpdate() {
  nameObj->SetOpacity(
      MoveTowards(nameObj->Opacity(), IsInACrowd() ? 0 : 1, Time().Delta() / kPlateFadeSeconds));
}

// Whether its number would lie under the player, or under that of a rival in a nearer lane.
bool BotRunSausageController::IsInACrowd() const {
  const auto hidesIt = [this](const Racer& other) {
    return !other.IsDead() && std::abs(other.PlateX() - PlateX()) < kPlateWidth;
  };
  const Node& field = *node->Parent();
  // Starting after its own index keeps hiding one-sided: of two overlapping rivals only the
  // earlier sibling fades, not both.
  for (int i = node->SiblingIndex() + 1; i < field.ChildCount(); ++i) {
    if (const Ref<Racer> rival = field.Child(i).Get<Racer>(); rival && hidesIt(*rival)) return true;
  }
  return CharacterRunController::Exists() && hidesIt(CharacterRunController::Instance());
}

void BotRunSausageController::Win() {
  WalkOn();
  isPlay = false;  // So it glides on as fast as it came, which spreads the dancers out.
  After(Random().Range(kShortestGlide, kLongestGlide), [this] { RunWinAnim(); });
}

void BotRunSausageController::CheckOnDie() {
  After(Random().Range(kSoonestReturn, kLatestReturn), [this] { Sauplayer(); });
}

void BotRunSausageController::Sauplayer() {
  if (!CharacterRunController::Exists()) return;
  ComeBackAt(CharacterRunController::Instance().node->Position() - Vec2(kComesBackBehind, 0));
  // A rest begun before the death may have ended meanwhile, leaving sprint time and a due SpeedUp.
  // This clears the first, and Start(), called from StartTouch(), clears the second.
  pace.ForgetSprint();
  StartTouch();
}

}  // namespace nine
