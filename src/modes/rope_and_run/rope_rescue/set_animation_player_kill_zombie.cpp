/*
 * Plays the moves of the figure on the far dock and lets her finish off a rag doll when her
 * animation says so. As long as the state is Idle or Win, each completed move leads through
 * Completed_Anim to ShowAnim, which alternates the idle with a wave or a win move. Completing the
 * level starts AllJump, which takes over for the celebration and then hands back to that cycle in
 * the Win state. Move names are put together by Named from nameTypeSkin, so SetSkin changes the
 * whole set.
 */
#include "modes/rope_and_run/rope_rescue/set_animation_player_kill_zombie.h"

#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/rag_dolls.h"
#include "modes/rope_and_run/rope_rescue/stagecraft.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr std::array kListNameAnimationRope{"Rope_01_R", "Rope_02_R"};
constexpr std::array kListNameAnimationWave{"Wave_01", "Wave_02"};
constexpr std::array kListNameAnimationWin{"Win_01", "Win_02"};
// Idle_1 has one place in five, while Idle_2 and Idle_3 have two each.
constexpr std::array kIdleSounds{"Idle_1", "Idle_2", "Idle_2", "Idle_3", "Idle_3"};
constexpr std::array kHappySounds{"Happy_1", "Happy_2", "Happy_3"};

constexpr float kIdleSoundChance = 0.11f;
constexpr float kHappySoundChance = 0.21f;
constexpr float kTumblePace = 1.5f;
constexpr float kZoomShareBeforeJump = 0.4f;
constexpr float kLongestHesitation = 0.2f;
constexpr float kSparkSeconds = 1;

}  // namespace

void SetAnimationPlayerKillZombie::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", skeletonAnimation);
  fields.Optional("animator", animator);
  fields.Optional("nameTypeSkin", nameTypeSkin);
}

void SetAnimationPlayerKillZombie::SetState(HumanState state) {
  humanState = state;
  ShowAnim();
}

void SetAnimationPlayerKillZombie::SetAnimIdle() {
  humanState = HumanState::Idle;
  SetAminStartSwing();
}

void SetAnimationPlayerKillZombie::SetSkin(std::string_view name1, std::string_view name2) {
  constexpr std::string_view kNew = "New";
  nameSkin = name2;
  // "New_3" is cut to "New" and then becomes "Common", so Named("Idle") gives "Common_Idle". A
  // name without an underscore is taken whole.
  nameTypeSkin = name1.substr(0, name1.find('_'));
  if (const size_t at = nameTypeSkin.find(kNew); at != std::string::npos)
    nameTypeSkin.replace(at, kNew.size(), "Common");
}

void SetAnimationPlayerKillZombie::OnEnable() {
  LevelRopeManager::Instance().onCompletedLevel.Connect(this, &SetAnimationPlayerKillZombie::AllJump);
}

void SetAnimationPlayerKillZombie::OnStart() {
  // Played directly, without a completion handler, so the tumble loops until SetAnimIdle or
  // another move replaces it.
  skeletonAnimation->Play("Blackhole", {.loop = true, .timeScale = kTumblePace});
  skeletonAnimation->eventPassed.Connect(this, [this](const TrackEntry&, std::string_view event) {
    if (event == "Kill") Kill();
  });
}

void SetAnimationPlayerKillZombie::OnDisable() {
  // An AllJump that is still waiting must not resume on a disabled figure. The manager may already
  // be gone when the scene is torn down, hence the check before disconnecting.
  StopRoutines();
  if (LevelRopeManager::Exists()) LevelRopeManager::Instance().onCompletedLevel.Disconnect(this);
}

void SetAnimationPlayerKillZombie::ShowAnim() {
  switch (humanState) {
    case HumanState::Idle:
      if (!checkAnimIdle) return SetAnimation(Named("Idle"), true);
      if (Random().Chance(kIdleSoundChance)) Shot(Utils::GetRandom(kIdleSounds));
      return SetAnimation(Named(Utils::GetRandom(kListNameAnimationWave)), false);
    case HumanState::Win:
      if (!checkAnimIdle) return SetAnimation(Named("Idle"), true);
      if (Random().Chance(kHappySoundChance)) Shot(Utils::GetRandom(kHappySounds));
      return SetAnimation(Named(Utils::GetRandom(kListNameAnimationWin)), false);
    case HumanState::Rope: {
      const std::string move = Named(Utils::GetRandom(kListNameAnimationRope));
      LogDebug("{}", move);
      return SetAnimation(move, true);
    }
    case HumanState::Die: return skeletonAnimation->node->SetActive(false);
    default: return;
  }
}

void SetAnimationPlayerKillZombie::SetAnimation(const std::string& name, bool loop, float timeScale) {
  checkAnimIdle = name == Named("Idle");
  const TrackEntry move = skeletonAnimation->Play(name, {.loop = loop, .timeScale = timeScale});
  if (humanState != HumanState::Rope) move.OnComplete({this, &SetAnimationPlayerKillZombie::Completed_Anim});
}

void SetAnimationPlayerKillZombie::Completed_Anim() {
  // ShowAnim plays nothing for Attack1, so the move under way runs to its end and the Win cycle
  // follows.
  if (humanState == HumanState::Attack1) humanState = HumanState::Win;
  ShowAnim();
}

// She has one kick in her: if it leaves any rag dolls standing, that is the last of her.
void SetAnimationPlayerKillZombie::Kill() {
  GameRopeManager& game = GameRopeManager::Instance();
  // A reference, so the increment below also raises the manager's count. With two enemies and a
  // count of 0, the first is finished, the count becomes 1, and she is switched off; starting from
  // 1, the second is finished and she stays.
  int& killed = game.numberEnemiesKillInTargetDock;
  if (killed >= std::ssize(game.listEnemies)) return;

  game.listEnemies[size_t(killed++)]->Get<LurkingZombie>()->Finish();
  ContentMgr::Show("HitSpark", skeletonAnimation->BonePosition("footBack"), kSparkSeconds);
  if (killed < std::ssize(game.listEnemies)) node->SetActive(false);
}

Routine SetAnimationPlayerKillZombie::AllJump() {
  if (animator) animator->SetEnabled(true);
  co_await Seconds(TargetZoomCamera::Instance().timeZoom * kZoomShareBeforeJump);
  // ShowAnim does nothing in the Jump state, so an idle or wave that ends during the hesitation
  // below starts no new move. With a timeZoom of 1, the jump begins 0.4 to 0.6 seconds after the
  // level is won.
  humanState = HumanState::Jump;
  co_await Seconds(Random().Range(0.f, kLongestHesitation));

  const bool isBigWin = LevelRopeManager::Instance().levelProgress.boxReward == TypeBoxReward::X3;
  if (isBigWin || Random().Chance(kHappySoundChance)) Shot(Utils::GetRandom(kHappySounds));
  co_await skeletonAnimation->Play("Common_Win_03");

  // This leaves checkAnimIdle set, so the ShowAnim at the end goes straight to a win move. Should
  // the idle end first, Completed_Anim does the same a little sooner.
  SetAnimation(Named("Idle"), false);
  humanState = HumanState::Win;
  co_await Seconds(Random().Range(0.f, kLongestHesitation));
  ShowAnim();
}

}  // namespace nine
