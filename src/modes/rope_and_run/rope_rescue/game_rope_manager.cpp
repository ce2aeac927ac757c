/*
 * Runs a rope level from the crowd's arrival to its result. Calculate turns the rope into a path,
 * Timmer sends people onto it one by one, and EnterRope, LeaveRope and PeopleDie keep the counts
 * that losing depends on. Losses go through LevelRopeManager's DecideLoss, while wins are decided
 * elsewhere and come in through Celebrate. Signals from LevelRopeManager bring the crowd on and
 * clear away those left behind.
 */
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"

#include "core/data/game_data.h"
#include "engine/camera/camera.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/pickups.h"
#include "modes/rope_and_run/rope_rescue/stagecraft.h"

namespace nine {
namespace {

constexpr float kReleaseInterval = 0.1f;
constexpr float kSteepDrop = 1;  // A first stretch that falls more than this is joined a little lower.
constexpr float kSteepStartDip = 0.3f;
constexpr float kLossDelay = 1;
constexpr float kCelebrationSeconds = 2.5f;

LevelRopeManager& Level() { return LevelRopeManager::Instance(); }

}  // namespace

void GameRopeManager::Describe(Fields& fields) {
  fields.Required("ropeparent", ropeparent);
  fields.Required("peopleParentTransform", peopleParentTransform);
  fields.Required("startpos", startpos);
  fields.Required("lastpos", lastpos);
  fields.Optional("waitingPerson", waitingPerson);
  fields.Optional("luggage", luggage);
  fields.Optional("listEnemies", listEnemies);
  fields.Optional("numberZombieKill", numberZombieKill);
}

void GameRopeManager::Calculate() {
  wayPoints = ropeparent->Points();
  // Drops points that repeat the one just before them; a point the rope returns to later stays.
  wayPoints.erase(std::unique(wayPoints.begin(), wayPoints.end()), wayPoints.end());

  wayPointsToMove = wayPoints;
  // A start at y = 5 followed by 3.5 drops 1.5, so people join at 4.7. Only wayPointsToMove is
  // lowered; the length below is measured on the rope as it lies.
  if (wayPoints.size() >= 2 && wayPoints[0].y - wayPoints[1].y > kSteepDrop)
    wayPointsToMove[0].y -= kSteepStartDip;

  distanceRope = 0;
  for (size_t i = 1; i < wayPoints.size(); ++i) distanceRope += Distance(wayPoints[i - 1], wayPoints[i]);
}

void GameRopeManager::Timmer() {
  if (!generatDone) return;
  time -= Time().Delta();
  // At most one person goes per call, and spawnedno is both the number sent and the index of the
  // next.
  if (time > 0 || spawnedno >= std::ssize(listPeople)) return;

  listPeople[size_t(spawnedno++)]->Get<RopeRider>()->SetEnabled(true);
  // Lowered before the event, because PeopleOnStart reads it to redraw its count.
  --Level().numberPeopleInDock;
  PostEvent(this, EventID::PeopleSwing);
  time = kReleaseInterval;
}

void GameRopeManager::EnterRope() {
  ++peopleOnRope;
  SurferAudioManger::Instance().CheckPlay();
}

void GameRopeManager::LeaveRope() {
  if (--peopleOnRope == 0) CheckPeopleOnStart();
  SurferAudioManger::Instance().CheckPasue();
}

void GameRopeManager::PeopleDie() {
  const int needed = Level().numberPeopleFinish;
  const bool isEveryoneGone = Level().numberPeopleInDock == 0 && peopleOnRope == 0;
  // There are two ways to lose: too few left alive, or nobody left to send or cross and too few
  // arrived. With 7 people and 5 needed, the third death leaves 4 and fails the level. The
  // decrement stands first in the condition, so it runs on every death.
  if (--totalPeople < needed || (isEveryoneGone && std::ssize(reachedpeople) < needed)) FailSoon();
}

Routine GameRopeManager::Celebrate(float delay) {
  co_await RealSeconds(delay);
  Level().onCompletedLevel.Emit();
  co_await RealSeconds(kCelebrationSeconds);
  LevelCompleted();
}

void GameRopeManager::FailSoon() {
  // Several callers can end up here; the result of DecideLoss settles whether the delayed
  // LevelFailed is set going.
  if (Level().DecideLoss()) After(kLossDelay, [this] { LevelFailed(); });
}

void GameRopeManager::LevelFailed() {
  // CheckPeopleOnStart comes here without FailSoon, so the loss has to be decided here as well. If
  // the level does not stand as lost, no result is shown.
  Level().DecideLoss();
  if (Level().IsLose()) Level().ShowResult();
}

void GameRopeManager::LevelCompleted() {
  Shot("firework");
  GameData::I().SetDiamondReward(Level().DiamondCollect());
  PostEvent(this, EventID::UpdateData);
  // The result is shown while the level index still points to the level just played.
  Level().ShowResult();
  LevelProgressDataRope::Instance().AdvanceLevelIndex();
}

void GameRopeManager::OnEnable() {
  Level().onStartGame.Connect(this, &GameRopeManager::OnStartGame);
  Level().onZoomCameraCompleted.Connect(this, &GameRopeManager::OnCompletedLevel);
  Level().addActionCompleted = true;
  TimePlayTracking::Instance().StartCountingPlayMode();
}

void GameRopeManager::OnStart() {
  LoadLevelRopeManager::Instance().isPlaying = true;
  const int numberPeopleHelp = int(node->GetAllBelow<PeopleToHelp>().size());
  // The stranded count as people too, so losing one of them lowers the total that PeopleDie
  // checks.
  totalPeople = numberPeopleHelp + Level().peopleSpaw;
  RegisterListener(this, EventID::RopeTimeUp, &GameRopeManager::FailSoon);
  MainCamera()->PlayEnterTransition();
}

void GameRopeManager::OnDisable() {
  // The level manager may be gone before this one is disabled, and then there is nothing to
  // disconnect from.
  if (!LevelRopeManager::Exists()) return;
  Level().onStartGame.Disconnect(this);
  Level().onZoomCameraCompleted.Disconnect(this);
}

void GameRopeManager::OnStartGame() {
  // Added before the crowd comes on, so this person is first in the list and counts as arrived.
  if (waitingPerson) reachedpeople.push_back(waitingPerson);
  GatherCrowd();
}

void GameRopeManager::OnCompletedLevel() {
  for (const Ref<Node>& person : peopleParentTransform->Children()) {
    const Ref<RopeRider> rider = person->Get<RopeRider>();
    // Those who have no rider, or whose rider declines to follow, are switched off.
    if (!rider || !rider->EnableFollow()) person->SetActive(false);
  }
}

void GameRopeManager::CheckPeopleOnStart() {
  const bool areTooFewSent = spawnedno == Level().peopleSpaw && spawnedno < Level().numberPeopleFinish;
  // Goes straight to LevelFailed, without the one-second pause of FailSoon.
  if (areTooFewSent && Level().Type() != TypeLevel::ZombieKill) LevelFailed();
}

}  // namespace nine
