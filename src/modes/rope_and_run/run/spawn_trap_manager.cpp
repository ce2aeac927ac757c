/*
 * Lays traps from left to right with a cursor, pos, which moves on by the clearances of both
 * neighbours and the free spacing between them. OnStart reads the level and picks its fixed list
 * or, past the last level, an endless track. An endless track grows by batches from OnUpdate as
 * the player nears the cursor, with tighter spacing each time, while old pieces are freed far
 * behind. Whatever depends on the cursor, such as the diamonds, must come after the traps, and
 * every new track must begin with Rewind.
 */
#include "modes/rope_and_run/run/spawn_trap_manager.h"

#include "core/data/game_data.h"
#include "engine/data/assets.h"
#include "framework/utils/utils.h"
#include "modes/rope_and_run/run/bot_run_sausage_controller.h"
#include "modes/rope_and_run/run/game_level_confrig.h"
#include "modes/rope_and_run/run/track_pieces.h"

namespace nine {
namespace {

constexpr int kFallbackId = 12;
constexpr int kTrapsBeforeCheckpoint = 2;
constexpr int kBatchSize = 12;

// Units along the track.
constexpr float kRunUp = 6;
constexpr float kLayAhead = 15;
constexpr float kKeptBehind = 50;  // Beyond the view, the rivals and the furthest revive.
constexpr float kSpacingLostPerBatch = 1;
constexpr float kLeastSpacing = 1;
constexpr float kRunnerHalfWidth = 0.4f;

// Both ends included.
constexpr int kFewestBots = 5;
constexpr int kMostBots = 8;
constexpr int kNearestBot = 5;
constexpr int kFurthestBot = 9;

// A field of a template, read without making a copy of it.
template <class T>
T FieldOf(const Prefab& prefab, std::string_view component, std::string_view field) {
  return Assets().Load(prefab.File())["components"][component][field].As<T>();
}

int TrapIdOf(const Prefab& trap) { return FieldOf<int>(trap, "TrapInfor", "trapId"); }

}  // namespace

void SpawnTrapManager::Describe(Fields& fields) {
  fields.Required("bot", bot);
  fields.Required("checkpoint", checkpoint);
  fields.Optional("listSpecialItem", listSpecialItem);
  fields.Required("listTrap", listTrap);
  fields.Required("player", player);
  fields.Required("trapHolder", trapHolder);
  fields.Required("botHolder", botHolder);
  fields.Required("itemHolder", itemHolder);
}

void SpawnTrapManager::OnStart() {
  // Widened before one is added, so that the largest int cannot overflow; the sum is then brought
  // back into range.
  level = SaturateToInt(int64_t(GameData::I().Level(ModeGameType::RunRun)) + 1);
  distancemap = GameLevelConfrig::GetDistanceLevel(level);
  startPos = {player->Position().x + kRunUp, 0};
  level > GameLevelConfrig::LastLevel() ? SpawnOstrel() : SpawnTrap();
}

void SpawnTrapManager::OnUpdate() {
  if (!isEndless) return;
  // Here pos is the last trap laid: if that is at 200, the next batch comes once the player
  // reaches 185.
  if (player->Position().x >= pos.x - kLayAhead) SpawnTrapInOstrel(GetlistTrapRandom(kBatchSize));
  FreeWhatIsFarBehind();
}

// --- Tracks

void SpawnTrapManager::SpawnTrap() {
  ClearTrack();
  for (const int id : GameLevelConfrig::GetListTrapLevel(level)) LayTrap(id);
  SpawnBots();
  SpawnDiamon();
}

void SpawnTrapManager::SpawnOstrel() {
  ClearTrack();
  // Must follow ClearTrack, whose Rewind turns the endless mode off.
  isEndless = true;
  SpawnTrapInOstrel(GetlistTrapRandom(kBatchSize));
  SpawnBots();
}

void SpawnTrapManager::SpawnTrapRace() {
  ClearTrack();
  for (const int id : GetlistTrapRandom(kBatchSize)) LayTrap(id);
  LayTrap(GameLevelConfrig::kFinishId);
  SpawnBots();
}

void SpawnTrapManager::SpawnTrap2(const std::vector<CustomTrap>& traps, Ref<Node> parent, float mapdis) {
  // Resets the cursor but destroys nothing, so the caller has to empty the parent first. It also
  // ends an endless track, so that OnUpdate adds no more to it.
  Rewind();
  for (const CustomTrap& trap : traps) LayTrap(trap, mapdis, parent);
}

void SpawnTrapManager::SpawnTrapInOstrel(const std::vector<int>& ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    LayTrap(ids[i]);
    // The last trap of a batch gets no item after it.
    if (i + 1 < ids.size()) SpawnSpecialItem(pos + Vec2(distancemap, 0));
  }
  // Takes effect from the next batch: a spacing of 6 goes to 5, then 4, and stays at 1 once there.
  distancemap = std::max(distancemap - kSpacingLostPerBatch, kLeastSpacing);
}

void SpawnTrapManager::Rewind() {
  isEndless = false;
  pos = startPos;
  lastRear = 0;
  trapsLaid = 0;
}

void SpawnTrapManager::ClearTrack() {
  Rewind();
  for (const Ref<Node>& holder : {trapHolder, botHolder, itemHolder}) holder->DestroyChildren();
}

void SpawnTrapManager::FreeWhatIsFarBehind() {
  for (const Ref<Node>& holder : {trapHolder, itemHolder}) {
    if (holder->ChildCount() == 0) continue;
    // Pieces are added in the order of the track, so the first child is the furthest back. At most
    // one per holder goes in each update.
    Node& oldest = holder->Child(0);
    if (oldest.Position().x < player->Position().x - kKeptBehind) oldest.Destroy();
  }
}

// --- Traps

void SpawnTrapManager::LayTrap(int id) {
  LayTrap({id, GameLevelConfrig::GetTrapDisFrontById(id), GameLevelConfrig::GetTrapDisRearById(id)},
          distancemap, trapHolder);
}

void SpawnTrapManager::LayTrap(const CustomTrap& trap, float spacing, Ref<Node> parent) {
  // From a start at 5 with spacing 6, a trap with front 2 and rear 1 stands at 13; one with front
  // 3 after it stands at 13 + 1 + 6 + 3 = 23.
  pos.x += lastRear + spacing + trap.front;
  lastRear = trap.rear;
  // Tested for equality, so a track gets one checkpoint, half a spacing past its second trap. The
  // count runs on over endless batches, and only Rewind clears it.
  if (++trapsLaid == kTrapsBeforeCheckpoint) InstantiateAt(checkpoint, pos + Vec2(spacing / 2, 0), parent);
  const Prefab own = GetTrapById(trap.id);
  // An id without a template gets the fallback trap, but keeps the clearances it was laid with.
  InstantiateAt(own ? own : GetTrapById(kFallbackId), pos, parent);
}

Prefab SpawnTrapManager::GetTrapById(int id) const {
  const auto found = std::ranges::find(listTrap, id, TrapIdOf);
  return found == listTrap.end() ? Prefab() : *found;
}

std::vector<int> SpawnTrapManager::GetlistTrapRandom(int count) const {
  std::vector<int> ids;
  while (std::ssize(ids) < count)
    ids.push_back(TrapIdOf(listTrap.at(size_t(Random().Range(0, int(listTrap.size()) - 1)))));
  return ids;
}

float SpawnTrapManager::RevivePointBefore(const TrapInfor& trap, float killedAt) const {
  const float front = GameLevelConfrig::GetTrapDisFrontById(trap.trapId);
  const float freeUntil = trap.node->Position().x - front;
  // Half the runner's width keeps the whole runner inside the free stretch. The floor of zero
  // keeps the lower bound of the clamp from passing the upper one when the spacing is very small.
  const float leeway = std::max(distancemap / 2 - kRunnerHalfWidth, 0.f);
  const float middle = freeUntil - distancemap / 2;
  // For a trap at 30 with front 2 and spacing 6, the range is 22.4 to 25. A death at 29 gives 24,
  // one at 31 is held to 25 and one at 26 to 22.4.
  return std::clamp(killedAt - front - distancemap / 2, middle - leeway, middle);
}

// --- Rivals and things to pick up

void SpawnTrapManager::SpawnBots() {
  freeMarks.clear();
  // The limit is drawn afresh for each, which favours the smaller fields.
  for (int count = 0; count < Random().Range(kFewestBots, kMostBots + 1); ++count) Spawnbot(count);
}

void SpawnTrapManager::Spawnbot(int stt) {
  const Vec2 behind(float(DrawStartingMark()), 0);
  InstantiateAt(bot, player->Position() - behind, botHolder)
      .Get<BotRunSausageController>()
      ->SetLayer(BotRunSausageController::kFirstLayer + stt);
}

// No mark is drawn again until all are taken, or the rivals would start in a heap.
int SpawnTrapManager::DrawStartingMark() {
  // There are five marks, 5 to 9, so a sixth rival begins a second round and shares a mark with an
  // earlier one.
  if (freeMarks.empty()) {
    for (int mark = kNearestBot; mark <= kFurthestBot; ++mark) freeMarks.push_back(mark);
  }
  const int mark = Utils::GetRandom(freeMarks);
  std::erase(freeMarks, mark);
  return mark;
}

void SpawnTrapManager::SpawnDiamon() {
  // Measured to the last trap laid, so the traps must come first: from 5 to 95, the diamonds lie
  // at 35 and 65.
  for (const float share : {1.f / 3, 2.f / 3}) SpawnSpecialItemDiamon(Lerp(startPos, pos, share));
}

void SpawnTrapManager::SpawnSpecialItemDiamon(Vec2 point) {
  const auto diamond = std::ranges::find_if(listSpecialItem, [](const Prefab& item) {
    return FieldOf<std::string>(item, "SpecialItem", "itemId") == "diamon";
  });
  if (diamond != listSpecialItem.end()) InstantiateAt(*diamond, point, itemHolder);
}

void SpawnTrapManager::SpawnSpecialItem(Vec2 point) {
  if (const Prefab item = Utils::GetRandom(listSpecialItem)) InstantiateAt(item, point, itemHolder);
}

}  // namespace nine
