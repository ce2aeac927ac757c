/*
 * Runs a battle from setting up the bots to the win or the loss. SetUpLevel picks the bots that
 * take part, OnStart spawns the hero and gathers all active fighters into listPlayerAlive, and
 * PlayGame sets them moving and starts the clock. That list is the heart of the match: deaths
 * shrink it, a revive adds the hero again, and the count on screen, the waypoints and the
 * last-one-standing check are all read from it. When time runs out, everyone still in it wins.
 */
#include "modes/combat/battle/battle_mode_manager.h"

#include "core/data/game_data.h"
#include "core/effects/camera_controller.h"
#include "core/flow/global_ui_info.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/combat/battle/battle_menu.h"
#include "modes/combat/battle/bot_battle_controller.h"

namespace nine {
namespace {

constexpr float kResultDelay = 2;
constexpr int kLeastSecondsToRevive = 10;
constexpr size_t kMostFightersPointedOut = 5;
constexpr float kDanceInterval = 0.1f;

}  // namespace

void BattleModeManager::Describe(Fields& fields) {
  fields.Required("allLevelInfo", allLevelInfo);
  fields.Required("listPlayerPrefabs", listPlayerPrefabs);
  fields.Required("posSpawnCharacter", posSpawnCharacter);
}

// The bots that the level leaves out stay away. The others are told before they are created whether they have
// a skill, and before they start how much quicker they are.
void BattleModeManager::SetUpLevel() {
  currentLevelInfo = RowOf(Assets().Load(allLevelInfo).As<AllLevelBattle>().allLevelInfo);
  const std::vector<Ref<BotBattleController>> bots = node->Parent()->GetAllBelow<BotBattleController>();
  // The level can ask for more bots than the scene holds, so the smaller number counts.
  const int fighting = std::min(currentLevelInfo.bots, int(bots.size()));
  for (int index = 0; index < int(bots.size()); ++index) {
    BotBattleController& bot = *bots[size_t(index)];
    if (index >= fighting) {
      bot.node->SetActive(false);
      continue;
    }
    // The last ones get the skills: with 6 bots fighting and 2 skilled, those are indexes 4 and 5.
    // If skilled is at least the number fighting, all of them have one.
    bot.SetCanUseSkill(index >= fighting - currentLevelInfo.skilled);
    bot.InscreaseMoveSpeed(currentLevelInfo.speedUp);
  }
}

void BattleModeManager::OnStart() {
  // The hero has to exist before the camera is told to follow him and before the scan below, which
  // counts him along with the bots.
  SpawnCharacter();
  RegisterListener(this, EventID::Win, &BattleModeManager::OnWin);
  RegisterListener(this, EventID::Lose, &BattleModeManager::OnLose);
  Countdown()->timeUp.Connect(this, &BattleModeManager::EndCountdown);
  FadeMusic(true);
  CameraController::Instance().SetFollowPlayer(player->node);

  for (const Ref<CharacterBattle>& fighter : World::Current().Scene().GetAllBelow<CharacterBattle>()) {
    // As a backdrop every fighter is switched off, so the list stays empty.
    if (IsOnlyBackdrop()) fighter->node->SetActive(false);
    if (fighter->node->IsActiveInTree()) AddCharacter(fighter);
  }

  // The menu must be open before the calls to BattleMenu::I() that fill it.
  OpenMenu(GlobalUIInfo::BattleMenu);
  BattleMenu::I().UpdateShowSkill();
  ShowWhoIsLeft();
  if (IsOnlyBackdrop()) return;
  TimePlayTracking::Instance().StartCountingPlayMode();
  if (HasReachedItems()) CanvasManager::Push(GlobalUIInfo::ShopBoosterPopup);
}

void BattleModeManager::SpawnCharacter() {
  // A skin id past the end takes the last prefab: with 11 prefabs, id 14 gives index 10. The list
  // must not be empty.
  const size_t characterId = std::min(size_t(GameData::I().SkinSelectedID()), listPlayerPrefabs.size() - 1);
  player = InstantiateAt(listPlayerPrefabs.at(characterId), posSpawnCharacter->Position(),
                         posSpawnCharacter->Parent())
               .Get<CharacterBattle>();
}

// --- Play

void BattleModeManager::PlayGame(Ref<SingleJoystick> joystick) {
  // The flag is set before anything else, so a second call changes nothing and the menu already
  // sees a running match when it gets the count.
  if (std::exchange(isPlayGame, true)) return;
  BattleMenu::I().UpdateCharacterAlive(int(listPlayerAlive.size()));
  singleJoystick = joystick;
  for (const Ref<CharacterBattle>& fighter : listPlayerAlive) fighter->StartMove();
  StartCountdown();
  FadeMusic(false);
}

void BattleModeManager::StartCountdown() {
  Countdown()->StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
}

void BattleModeManager::OnUpdate() {
  if (!IsInPlay()) return;
  MovePlayer();
  // Space does nothing under a popup, where the player can't see the fight.
  if (Input().KeyDown(Key::Space) && !CanvasManager::IsPopupShown()) Attack();
}

void BattleModeManager::MovePlayer() {
  // Two keys together would otherwise outrun any finger.
  const Vec2 input = singleJoystick->GetInput();
  // Up and right together give (1, 1), which is shortened to about (0.71, 0.71). A half-pushed
  // stick of (0.5, 0) stays as it is and moves the hero slower.
  player->SetDirectionMoveJoystick(Length(input) > 1 ? Normalized(input) : input);
}

void BattleModeManager::SetSkillPlayerGame(ItemGameType type) {
  player->RemoveCurrentSkill();
  player->SetSkill(type);
  // Comes last, as the menu reads the hero's skills anew to fill its slots.
  BattleMenu::I().UpdateShowSkill();
}

void BattleModeManager::CountdownSkill(ItemGameType type, float seconds) {
  BattleMenu::I().CountdownSkill(type, seconds);
}

// --- Who is left

void BattleModeManager::AddCharacter(Ref<CharacterBattle> fighter) {
  // A fighter is listed once at most. A double entry would spoil the count and keep the
  // last-one-standing check from seeing a single survivor.
  if (std::ranges::count(listPlayerAlive, fighter) == 0) listPlayerAlive.push_back(fighter);
}

void BattleModeManager::RemoveCharacterDead(Ref<CharacterBattle> fighter) {
  // The fallen fighter has to leave the list first, since both calls below go by its size.
  std::erase(listPlayerAlive, fighter);
  ShowWhoIsLeft();
  CheckWinCharacterAlive();
}

void BattleModeManager::ShowWhoIsLeft() {
  BattleMenu::I().UpdateCharacterAlive(int(listPlayerAlive.size()));
  // Six left show no waypoints, five do. Once the match is decided they are switched off for
  // everyone still listed.
  const bool pointOut = listPlayerAlive.size() <= kMostFightersPointedOut && !IsDecided();
  for (const Ref<CharacterBattle>& fighter : listPlayerAlive) fighter->ActiveWaypointIndicator(pointOut);
}

void BattleModeManager::CheckWinCharacterAlive() {
  // The last one may be a bot as well as the hero. If nobody is left, nothing happens.
  if (listPlayerAlive.size() == 1) listPlayerAlive.front()->Win();
}

// --- The end

void BattleModeManager::EndCountdown() {
  PostEvent(this, EventID::EndTimeCountdown);
  CheckCountdownEnd();
}

// Everybody still standing wins, one after another.
void BattleModeManager::CheckCountdownEnd() {
  float delay = 0;
  // The delays are 0.1, 0.2, 0.3 seconds and so on, in list order.
  for (const Ref<CharacterBattle>& fighter : listPlayerAlive)
    fighter->SetDelayWinAnim(delay += kDanceInterval);
}

void BattleModeManager::OnWin() {
  DeclareWin(kResultDelay);
  ShowWhoIsLeft();
}

Routine BattleModeManager::OnLose() {
  if (!DeclareLoss()) co_return;
  ShowWhoIsLeft();
  co_await Seconds(kResultDelay);
  // Read after the wait, while the clock runs on: a hero who falls with 11 seconds left has about
  // 9 by now and can't revive.
  isReviveAllowed = Countdown()->TimeCountDown() >= kLeastSecondsToRevive;
  ShowLose();
}

void BattleModeManager::OnRevive() {
  // The others may be dancing by now, because time ran out or only one was left. Then there is nobody to
  // fight.
  const bool isOver = std::ranges::all_of(listPlayerAlive, &CharacterBattle::IsWin);
  // isOver has to be worked out before the hero is back in the list, because he hasn't won and
  // would make it false. An empty list counts as over.
  player->Revive();
  AddCharacter(player);
  ShowWhoIsLeft();
  // The whole list gets its delays again, this time with the hero at the end, so he wins too
  // instead of standing alone among dancers.
  if (isOver) CheckCountdownEnd();
}

}  // namespace nine
