/*
 * Runs a round as a countdown of waves, with turn taken from the level's row and 0 standing for
 * the last wave. PlayGame releases the first wave; from then on every path that can empty a wave
 * ends in CheckWaveCleared, which starts NextSpawnZombie, and that either releases a smaller turn
 * or posts Win. The counts currentZombieOfTurn and pointsReleasing and the flag
 * waitNextSpawnZombie together decide when a wave is over. The squad lives in listPlayer, and
 * emptying it posts Lose.
 */
#include "modes/combat/zombie/zombie_mode_manager.h"

#include "core/data/game_data.h"
#include "core/effects/camera_controller.h"
#include "core/flow/global_ui_info.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/utils.h"
#include "modes/combat/zombie/boss_zombie_controller.h"
#include "modes/combat/zombie/zombie_controller.h"
#include "modes/combat/zombie/zombie_level_data.h"

namespace nine {
namespace {

// Seconds.
constexpr float kResultDelay = 2;
constexpr float kBetweenZombies = 0.2f;
constexpr float kBetweenWaves = 1;
constexpr float kMarkerLingers = 3;

constexpr float kFollowSpeed = 20;
constexpr float kNearestRescue = 15;  // From the camera.
constexpr int kFirstWaveZombies = 5;
constexpr size_t kMostPoints = 4;

// Both ends are included.
struct Between {
  // The upper end of Range is left out, hence the + 1: {5, 10} draws from 5 up to 10.
  int Draw() const { return Random().Range(least, most + 1); }

  int least;
  int most;
};

struct WaveSize {
  Between points;
  Between zombiesAtEach;
};

// Takes the turns still to come, so waves shrink as the round goes on: with 6 left it is 3 points
// of 10 to 14 zombies, with 2 left one point of 5 to 10.
WaveSize SizeOfWave(int turn) {
  if (turn <= 2) return {{1, 1}, {5, 10}};
  if (turn <= 5) return {{2, 2}, {8, 12}};
  if (turn <= 10) return {{3, 3}, {10, 14}};
  return {{3, kMostPoints}, {10, 15}};
}

// Whole-number division, so health falls in steps as turn counts down: 6 at turn 10, 4 at turn 3,
// and 3 from turn 2 on.
int ZombieHealth(int turn) { return turn / 3 + 3; }

Node& MarkerOf(const Node& point) { return point.Child(0); }

// An empty Ref counts as not stranded, so AddStranded prunes it along with those already fetched.
bool IsStranded(const Ref<CharacterZombieBase>& survivor) {
  return survivor && survivor->node->tag == kStrandedTag;
}

}  // namespace

void ZombieModeManager::Describe(Fields& fields) {
  fields.Required("player", player);
  fields.Required("zombieLevelData", zombieLevelData);
  fields.Required("playerPrefab", playerPrefab);
  fields.Required("zombiePrefab", zombiePrefab);
  fields.Required("bossZombiePrefab", bossZombiePrefab);
  fields.Required("listPosSpawnZombie", listPosSpawnZombie);
  fields.Required("listPosSpawnRescue", listPosSpawnRescue);
  fields.Required("posPlayerFollowRb", posPlayerFollowRb);
  fields.Optional("rescueEachWave", rescueEachWave);
  // NextSpawnZombie cuts a copy of this list down to as many as kMostPoints; a shorter list would
  // be padded with empty entries instead.
  if (listPosSpawnZombie.size() < kMostPoints)
    fields.Fail("listPosSpawnZombie", "needs at least four points");
}

// --- Before play

void ZombieModeManager::SetUpLevel() {
  const auto table = Assets().Load(zombieLevelData).As<ZombieLevelData>();
  const ZombieLevelInfo& row = RowOf(table.allLevelInfo);
  turn = totalTurn = row.turnCount;
  bossHeath = row.bossHeath;
}

void ZombieModeManager::OnStart() {
  if (WasPickedOnHub()) {
    TimePlayTracking::Instance().StartCountingPlayMode();
    DecideOnSpin();
  }
  RegisterListener(this, EventID::Win, &ZombieModeManager::Win);
  RegisterListener(this, EventID::Lose, [this] { DeclareLoss(kResultDelay); });
  FadeMusic(true);
  CameraController::Instance().SetFollowPlayer(posPlayerFollowRb);

  AddPlayerToList(player);
  player->SetTag(kPlayerTag);
  player->SetSkill(currentItemGame);
  player->ShowAsLeader();
  for (const Ref<Node>& point : listPosSpawnZombie) MarkerOf(*point).SetActive(false);
  OpenMenu(GlobalUIInfo::ZombieMenu);
}

void ZombieModeManager::SpinItemGameCompleted(ItemGameType item) {
  player->SetSkill(item);
  LevelManager::SpinItemGameCompleted(item);
}

// --- Play

void ZombieModeManager::PlayGame() {
  // Only the first call gets through, or a second press would release another first wave.
  if (std::exchange(isPlayGame, true)) return;
  singleJoystick = World::Current().Root().GetBelow<SingleJoystick>();
  player->SetReady(true);
  FadeMusic(false);
  StartSpawnZombie();
}

void ZombieModeManager::OnUpdate() {
  if (!IsInPlay()) return;
  if (Input().KeyDown(Key::R)) UseSkill();
  MovePosFollow();
}

void ZombieModeManager::UseSkill() {
  if (!IsInPlay()) return;
  if (currentItemGame != ItemGameType::None) player->UseSkill();
  // Clears the item in the saved record at its first use, while currentItemGame keeps it for the
  // rest of this round.
  GameData& record = GameData::I();
  if (record.ItemGameUseZombie() != ItemGameType::None) record.SetItemGameUseZombie(ItemGameType::None);
}

// Two keys at once are no faster than one.
Vec2 ZombieModeManager::DirectionMoveJoystick() const {
  // A step of at most 1 from zero caps the length: (1, 1) becomes about (0.71, 0.71), while (0.3,
  // 0) stays as it is.
  return singleJoystick ? MoveTowards(Vec2(), singleJoystick->GetInput(), 1) : Vec2();
}

void ZombieModeManager::MovePosFollow() {
  if (!singleJoystick || listPlayer.empty()) return;
  posPlayerFollowRb->SetPosition(
      MoveTowards(GetPosPlayerFollowRb(), FindCenterOfTransforms(), kFollowSpeed * Time().Delta()));
}

// The middle of the box around the squad, not the average: members at x 0, 1 and 10 give 5. The
// list must not be empty, which MovePosFollow checks first.
Vec2 ZombieModeManager::FindCenterOfTransforms() const {
  Rect box = Rect::Around(listPlayer.front()->node->Position(), {});
  for (const auto& member : listPlayer) box = box.Including(member->node->Position());
  return box.Centre();
}

// --- The squad

void ZombieModeManager::AddPlayerToList(Ref<CharacterZombieBase> member) {
  if (std::ranges::find(listPlayer, member) == listPlayer.end()) listPlayer.push_back(member);
}

void ZombieModeManager::RemovePlayerToList(Ref<CharacterZombieBase> member) {
  std::erase(listPlayer, member);
  // The lead passes to whoever joined earliest among the living. When the last one falls, player
  // keeps pointing at them, and OnRevive relies on that.
  if (member == player && !listPlayer.empty()) {
    player = listPlayer.front();
    player->TakeLeadFrom(*member);
  }
  CheckCharacterDead();
}

void ZombieModeManager::CheckCharacterDead() {
  if (listPlayer.empty()) PostEvent(this, EventID::Lose);
}

Ref<CharacterZombieBase> ZombieModeManager::Stranded() const {
  const auto waiting = std::ranges::find_if(listStranded, IsStranded);
  return waiting == listStranded.end() ? nullptr : *waiting;
}

// The scene may place some of its own besides those placed here.
void ZombieModeManager::AddStranded(Ref<CharacterZombieBase> survivor) {
  std::erase_if(listStranded, [](const auto& other) { return !IsStranded(other); });
  if (std::ranges::find(listStranded, survivor) == listStranded.end()) listStranded.push_back(survivor);
}

void ZombieModeManager::SpawnPlayerRescue() {
  if (Stranded()) return;
  std::vector<Ref<Node>> points = listPosSpawnRescue;
  const Vec2 camera = MainCamera()->node->Position();
  std::erase_if(points,
                [&](Ref<Node> point) { return Distance(point->Position(), camera) < kNearestRescue; });
  // With the camera near all the points, nobody is stranded this time; the next wave tries again
  // if rescueEachWave is set.
  if (points.empty()) return;
  InstantiateAt(playerPrefab, Utils::GetRandom(points)->Position()).Get<CharacterZombieBase>()->Strand();
}

// --- The waves

void ZombieModeManager::StartSpawnZombie() {
  // The first wave plays at the full turn without lowering it, so a turnCount of 3 gives four
  // waves, at turns 3, 2, 1 and 0.
  SpawnZombie(kFirstWaveZombies, Utils::GetRandom(listPosSpawnZombie));
  if (rescueEachWave) SpawnPlayerRescue();
}

Routine ZombieModeManager::SpawnZombie(int value, Ref<Node> point) {
  // Keeps the wave open while zombies are still to come; otherwise killing the first before the
  // second appears would bring the count to 0 and start the next wave.
  ++pointsReleasing;
  for (int released = 0; released < value; ++released) {
    MarkerOf(*point).SetActive(true);  // Each time, since the wave before may yet hide it.
    const Ref<ZombieController> zombie =
        InstantiateAt(zombiePrefab, point->Position()).Get<ZombieController>();
    zombie->SetHealth(ZombieHealth(turn));
    // Zombies released after the round is decided are not sent after the squad.
    if (!IsDecided()) zombie->SetFollowPlayer(true);
    ++currentZombieOfTurn;
    co_await Seconds(kBetweenZombies);
  }
  --pointsReleasing;
  // Counts those alive across all points at this moment, so zombies killed during the release are
  // left out: 8 released and 2 dead gives 6.
  totalZombieOfTurn = currentZombieOfTurn;
  ReportWave();
  // The last zombie may have died while pointsReleasing still blocked the check, and no further
  // death would come to repeat it.
  CheckWaveCleared();

  co_await Seconds(kMarkerLingers);
  MarkerOf(*point).SetActive(false);
}

void ZombieModeManager::SpawnBoss(Vec2 position) {
  bossID = Random().Range(0, int(bossZombiePrefab.size()));
  const auto boss = InstantiateAt(bossZombiePrefab.at(size_t(bossID)), position).Get<BossZombieController>();
  boss->SetHealth(bossHeath);
  boss->StartWaitFollowPlayer(true);
  // The boss counts as one of the wave, so the round cannot be won until it is dead too.
  ++currentZombieOfTurn;
  ReportWave(true);
}

// Between waves nobody is left to count.
void ZombieModeManager::ZombieDead() {
  if (waitNextSpawnZombie) return;
  --currentZombieOfTurn;
  ReportWave();
  CheckWaveCleared();
}

// Does nothing while the round is out of play, even if the wave is empty; OnRevive asks again.
void ZombieModeManager::CheckWaveCleared() {
  if (IsInPlay() && !waitNextSpawnZombie && pointsReleasing == 0 && currentZombieOfTurn <= 0)
    NextSpawnZombie();
}

Routine ZombieModeManager::NextSpawnZombie() {
  // Set before the first wait, so that no second call can start another wave meanwhile. After a
  // win it stays set, and no more waves follow.
  waitNextSpawnZombie = true;
  co_await Seconds(kBetweenWaves);
  co_await Until([this] { return !IsLose(); });  // A win announced now would be lost on a revive.
  ReportWave();
  // The wave just cleared was the last. Testing before the decrement keeps turn from going below
  // 0.
  if (turn == 0) co_return PostEvent(this, EventID::Win);

  const WaveSize size = SizeOfWave(--turn);
  std::vector<Ref<Node>> points = listPosSpawnZombie;
  Random().Shuffle(points);
  // Cutting a shuffled list gives distinct points, so two groups of a wave never share one.
  points.resize(size_t(size.points.Draw()));
  for (const Ref<Node>& point : points) SpawnZombie(size.zombiesAtEach.Draw(), point);
  if (turn == 0) SpawnBoss(Utils::GetRandom(points)->Position());
  if (rescueEachWave) SpawnPlayerRescue();
  waitNextSpawnZombie = false;
}

void ZombieModeManager::ReportWave(bool justChangeBossImage) {
  actionUpdateTurnData.Emit(
      {currentZombieOfTurn, totalZombieOfTurn, turn, totalTurn, bossID, justChangeBossImage});
}

// --- The end

void ZombieModeManager::Win() {
  // Where DeclareWin refuses, the squad does not celebrate either.
  if (!DeclareWin(kResultDelay)) return;
  for (const auto& member : listPlayer) member->Win();
}

void ZombieModeManager::OnRevive() {
  // The one revived is the last to fall, who left listPlayer on dying and has to be put back for
  // the camera and the Lose check to count them.
  player->Revive();
  AddPlayerToList(player);
  CheckWaveCleared();
}

}  // namespace nine
