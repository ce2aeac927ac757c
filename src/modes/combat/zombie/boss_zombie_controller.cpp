/*
 * Fills in the points where a boss differs from the common zombie: its figures, skin, choice of
 * attack, sounds and way of falling. ZombieBase is given the figures at construction and the rest
 * through overrides.
 */
#include "modes/combat/zombie/boss_zombie_controller.h"

#include "core/characters/character_skin_path.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/utils.h"

namespace nine {

BossZombieController::BossZombieController()
    : ZombieBase({.reach = 3,
                  .strideSpeed = 2,
                  .fallenShadowShift = 1,
                  .leastCoins = 5,
                  .mostCoins = 9,
                  .deathSound = "BossZombieDie"}) {}

void BossZombieController::Describe(Fields& fields) {
  ZombieBase::Describe(fields);
  fields.Required("bossZombieName", bossZombieName);
}

void BossZombieController::OnCreate() {
  ZombieBase::OnCreate();
  // Registered once for the boss's whole life, so the check is made when the squad loses: a boss
  // that has fallen by then stays silent.
  RegisterListener(this, EventID::Lose, [this] {
    if (!IsDead()) Shot("BossZombieLaugh");
  });
  Shot("BossZombieAppear");
}

Routine BossZombieController::StartWaitFollowPlayer(bool follow) {
  co_await NextFrame();
  SetFollowPlayer(follow);
}

void BossZombieController::SetSkin() {
  using Skin = CharacterSkinPath;
  if (bossZombieName == BossZombieName::Boss5)
    return characterAnimationControl->SetSkin(Skin::BossZombie5Path);
  // The name's position picks the entry, Boss1 being 0 and Boss3 being 2, so reordering the names
  // would swap the skins.
  characterAnimationControl->SetSkin(Skin::BossZombie1To4Path +
                                     std::to_string(Skin::BossZombie1To4Skin.at(size_t(bossZombieName))));
}

const char* BossZombieController::ChooseAttack() const {
  return Utils::GetRandom(CharacterState::BossZombieAttack);
}

void BossZombieController::Collapse() {
  characterAnimationControl->SetAnimation(CharacterState::ZombieDie, false);
  FadeAway();
}

}  // namespace nine
