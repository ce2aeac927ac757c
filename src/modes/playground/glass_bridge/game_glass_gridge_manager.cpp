/*
 * Keeps the queue of jumpers, the clock and the result of a round. Setup trims the bots to the
 * level's number and shuffles them with the player into turns. StartGame calls the first jumper;
 * later calls go through CallNextPlayer, which waits a random while before AutoCallJump reads
 * numberTurn. Jumpers ask here where to land and what their landing did, and an item may take the
 * player across outside the queue. A clock that runs out breaks the bridge and ends in LoseGame.
 */
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"

#include "core/characters/hero_ids.h"
#include "core/flow/global_ui_info.h"
#include "core/widgets/player_move_in.h"
#include "engine/camera/camera.h"
#include "engine/data/assets.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/glass_bridge/show_turn_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kSoonestCall = 2.5f;
constexpr float kLatestCall = 4.1f;
constexpr float kBeforeTheCollapse = 0.1f;
constexpr float kBetweenPanels = 0.05f;
constexpr float kBetweenKills = 0.025f;

constexpr int kMoreTime = 30;  // Ticks.
constexpr Vec2 kPlatformRoom{1, 0.2f};
constexpr ShakePreset kCrash{.strength = {0.07f, 0.1f}, .seconds = 0.3f};

}  // namespace

void GameGlassGridgeManager::Describe(Fields& fields) {
  fields.Required("allLevelInfo", allLevelInfo);
  fields.Required("player", player);
  fields.Required("listJumpGlass", listJumpGlass);
  fields.Required("listStep", listStep);
  fields.Required("heroMoves", heroMoves);
  fields.Required("drone", drone);
  fields.Required("startPos", startPos);
  fields.Required("endPos", endPos);
}

// --- Before play

// The bots that the level leaves out stay away, so they neither walk in nor queue.
void GameGlassGridgeManager::SetUpLevel() {
  currentLevelInfo = RowOf(Assets().Load(allLevelInfo).As<AllLevelGlassBridge>().allLevelInfo);
  Countdown()->SetTimeMax(currentLevelInfo.timeMax);
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge one, and
  // a count above the list takes every bot. With bots 3 and a list of 5, indexes 3 and 4 are
  // switched off and dropped.
  const size_t bots = std::min(size_t(std::max(currentLevelInfo.bots, 0)), listJumpGlass.size());
  for (size_t index = bots; index < listJumpGlass.size(); ++index)
    listJumpGlass[index]->node->SetActive(false);
  listJumpGlass.resize(bots);
}

void GameGlassGridgeManager::OnStart() {
  if (WasPickedOnHub()) {
    TimePlayTracking::Instance().StartCountingPlayMode();
    for (const auto& walker : node->Parent()->GetAllBelow<PlayerMoveIn>()) {
      if (walker->node->IsActiveInTree()) walker->MoveToStart();
    }
    DecideOnSpin();
  }
  FadeMusic(true);

  Countdown()->timeUp.Connect(this, &GameGlassGridgeManager::DestroyAllGlass);
  OpenMenu(GlobalUIInfo::BridgeGlassMenu);
  GetRandomBotJump();  // After the menu, which has the turn strip.
}

void GameGlassGridgeManager::GetRandomBotJump() {
  // Leaves listJumpGlass empty: from here on listJumpGlassRandom is the one list of jumpers, and
  // TotalPlayer counts it.
  listJumpGlassRandom = std::exchange(listJumpGlass, {});
  listJumpGlassRandom.push_back(player);
  Random().Shuffle(listJumpGlassRandom);

  ShowTurnManager& strip = ShowTurnManager::Instance();
  strip.ShowSlots(TotalPlayer());
  for (int turn = 0; const auto& jumper : listJumpGlassRandom) {
    jumper->indexJump = turn++;
    if (jumper == player) strip.SetPlayer(jumper->indexJump);
    strip.SetSkin(jumper->IndexSkin(), jumper->indexJump);
  }
}

// --- Turns

void GameGlassGridgeManager::StartGame() {
  if (std::exchange(isPlayGame, true)) return;
  Countdown()->StartCountdown();
  AutoCallJump();
  FadeMusic(false);
  // The flag is cleared as it is read, so an item pressed before play is used once.
  if (std::exchange(itemUsing, false)) UseItemGame();
}

// The turn is looked up when the wait ends, not when it starts, so the call goes to whoever is
// next by then.
void GameGlassGridgeManager::CallNextPlayer() {
  if (numberTurn < TotalPlayer())
    After(Random().Range(kSoonestCall, kLatestCall), [this] { AutoCallJump(); });
}

void GameGlassGridgeManager::AutoCallJump() {
  // numberTurn stays put until a jumper makes a first jump, so the last test keeps one who has
  // already answered from being called again.
  if (IsDecided() || !IsRow(numberTurn) || numberTurn == curentCallJump) return;
  ShowTurnManager::Instance().ShowCurrent(numberTurn);
  const Ref<CharacterGlassBridgeController> jumper = listJumpGlassRandom.at(size_t(numberTurn));
  if (jumper == player && readyToWin) return;
  jumper->CallJump(startPos->Position());
  lisJumped.push_back(jumper);
}

// --- Jumps

JumpInfor GameGlassGridgeManager::GetPosJump(int row) const {
  const GlassSide side = IsRow(row) ? listStep[size_t(row)]->Guess() : GlassSide::Left;
  return {side, GetPos(row, side)};
}

// For a row of glass, each call uses up one of the panel's landing points, so ask once a jump. The
// row must not be negative, as IsRow tests the upper end alone.
Vec2 GameGlassGridgeManager::GetPos(int row, GlassSide side) const {
  return IsRow(row) ? listStep[size_t(row)]->Panel(side).GetJumpPos() : PlaceOnTheFarPlatform();
}

Vec2 GameGlassGridgeManager::PlaceOnTheFarPlatform() const {
  return Random().InRect(Rect::Around(endPos->Position(), kPlatformRoom));
}

Landing GameGlassGridgeManager::CheckJump(int row, GlassSide side) {
  if (!IsRow(row)) return Landing::Across;
  if (listStep[size_t(row)]->LandOn(side)) return Landing::Held;
  MainCamera()->Shake(kCrash);
  return Landing::Broke;
}

// --- Items

void GameGlassGridgeManager::UseItemGame() {
  using enum ItemGameType;
  using namespace hero_id;
  using Moves = HeroMovesGlassBridge;
  // Tested before TakeItem, so an item pressed out of play is not taken.
  if (!IsInPlay() || currentItemGame == None) return;

  switch (TakeItem()) {
    case MoreTime: Shot("moreTime"); return Countdown()->AddTime(kMoreTime);
    case Scan: return ScanBridge();
    case Drone: return DroneKill();
    case Fly: Shot("fly"); return Perform(&Moves::Fly);
    case LuffyPower: return Perform(&Moves::LuffyPull, kTaffy);
    case NinjaTele: return Perform(&Moves::NarutoSkill, kSmudge);
    case HulkJump: return Perform(&Moves::HulkJump, kBoulder);
    case IronmanFly: return Perform(&Moves::IronManFly, kRivet);
    case SilkPullBody: return Perform(&Moves::SpiderPullBody, kBobbin);
    case GokuFly: return Perform(&Moves::GokuCloud, kBreeze);
    case HammerFly: return Perform(&Moves::ThorFly, kVolta);
    case BatmanFly: return Perform(&Moves::BatmanPullBody, kHoot);
    case FlashRun: return Perform(&Moves::TheFlashRun, kZip);
    default: return;
  }
}

void GameGlassGridgeManager::ScanBridge() {
  player->SetSkinBooster();
  for (const auto& row : listStep) {
    // ShowCanBreak passes over safe and broken panels, so both sides can be asked.
    row->Panel(GlassSide::Left).ShowCanBreak();
    row->Panel(GlassSide::Right).ShowCanBreak();
  }
  Shot("scan");
}

void GameGlassGridgeManager::DroneKill() {
  drone->Spawn();
  // The rows are taken by value, so the flight keeps its own list across its waits.
  drone->DroneMove(listStep, endPos->Position());
}

void GameGlassGridgeManager::Perform(HeroMovesGlassBridge::Move move, std::optional<int> owner) {
  // Set before the move starts, so that AutoCallJump passes the player over from now on.
  readyToWin = true;
  heroMoves->Perform(move, owner);
}

// --- The end

void GameGlassGridgeManager::ContinueCountdown() {
  if (Countdown()->TimeCountDown() > 0) Countdown()->ContinueCountdown();
}

void GameGlassGridgeManager::WinGame() {
  if (!DeclareWin()) return;
  ShowWin();
  PostEvent(this, EventID::Win);
}

void GameGlassGridgeManager::LoseGame() {
  if (!DeclareLoss()) return;
  Shot("Die");
  ShowLose();
  PostEvent(this, EventID::Lose);
}

Routine GameGlassGridgeManager::DestroyAllGlass() {
  PostEvent(this, EventID::EndTimeCountdown);
  co_await Seconds(kBeforeTheCollapse);
  MainCamera()->Shake();
  for (const auto& row : listStep) {
    for (const GlassSide side : {GlassSide::Left, GlassSide::Right}) {
      // ForceBreak would ignore a broken panel anyway; the skip saves its pause. Twelve whole
      // panels take 12 x 0.05 = 0.6 seconds.
      if (row->Panel(side).IsExploded()) continue;
      row->Panel(side).ForceBreak();
      co_await Seconds(kBetweenPanels);
    }
  }

  // Stops a move under way before Perform reaches player->Win(), which would otherwise still
  // follow.
  heroMoves->Interrupt();
  for (const auto& jumper : lisJumped) {
    if (!jumper->IsWin() && jumper->CountJump() > 0) jumper->Lose();
  }
  if (player->CountJump() == 0) {
    player->Kill();
    co_await Seconds(kBetweenKills);
  }
  // Starts at the next turn to call: with 6 jumpers and numberTurn 4, turns 4 and 5 are killed.
  for (int turn = numberTurn; turn < TotalPlayer(); ++turn) {
    listJumpGlassRandom[size_t(turn)]->Kill();
    co_await Seconds(kBetweenKills);
  }
  LoseGame();
}

}  // namespace nine
