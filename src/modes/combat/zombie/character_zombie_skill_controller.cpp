/*
 * Carries out the skill that the character has chosen, matching its effects to animation events or
 * fixed delays. The character calls UseSkill first and starts the cooldown after it. UseSkill
 * returns without waiting for the longer skills, which go on as routines or delayed calls. The
 * caster may die or the match be decided meanwhile, so several later steps check the state again
 * before acting.
 */
#include "modes/combat/zombie/character_zombie_skill_controller.h"

#include "core/effects/camera_controller.h"
#include "framework/audio/audio_manager.h"
#include "modes/combat/common/area_effects.h"
#include "modes/combat/common/shield_bubble.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kBetweenWarnings = 0.1f;
// The pause comes after a whole ring; the bolts within one ring fall together.
constexpr float kBetweenBolts = 0.2f;
constexpr float kWarningLife = 3;
constexpr float kEffectLife = 5;
constexpr float kGiantLands = 0.7f;
constexpr float kSwordWindDown = 0.5f;

constexpr float kFirstRingRadius = 1;
constexpr int kMoreBoltsEachRing = 8;
constexpr float kQuakeScale = 2;

}  // namespace

void CharacterZombieSkillController::Describe(Fields& fields) {
  fields.Required("character", character);
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("skeletonShield", skeletonShield);
  fields.Required("listSkillCharacterInfo", listSkillCharacterInfo);
  fields.Optional("forceDash", forceDash);
  fields.Optional("amountListSpawnThunder", amountListSpawnThunder);
  fields.Optional("inscreaseRadiusSpawnThunder", inscreaseRadiusSpawnThunder);
  fields.Optional("amountSpawnThunder", amountSpawnThunder);
}

void CharacterZombieSkillController::UseSkill(ItemGameType type) {
  if (!SkillReady()) return;
  switch (type) {
    case ItemGameType::Shield: ActiveShield(); break;
    case ItemGameType::Hulk: Hulk(); break;
    case ItemGameType::Thor: ThunderBolt(); break;
    case ItemGameType::Katana: ActiveSlashKatana(); break;
    case ItemGameType::Tumble: Tumble(); break;
    default: break;
  }
}

// Drops steps still waiting, such as the quake or the end of the sword swing, so that they do not
// break into the victory dance.
void CharacterZombieSkillController::CancelAll() {
  CancelDelayedCalls();
  if (slashObject) slashObject->SetActive(false);
}

bool CharacterZombieSkillController::CanAct() const {
  return !character->IsDead() && !ZombieModeManager::Instance().IsDecided();
}

void CharacterZombieSkillController::BackToIdle() {
  if (CanAct()) characterAnimationControl->SetAnimation(CharacterState::IdleGun, true);
}

// --- Shield

void CharacterZombieSkillController::ActiveShield() {
  // The bubble may be up already, from the other kind of shield, and then no second sound is
  // played.
  if (RaiseShieldBubble(*skeletonShield)) Shot("ShieldBattle");
}

void CharacterZombieSkillController::DestroyShield() {
  if (PopShieldBubble(*skeletonShield, node->Position())) Shot("DestroyShield");
}

// --- Thunder

Routine CharacterZombieSkillController::ThunderBolt() {
  // Worked out once and used for both warnings and bolts, so each bolt falls where its warning
  // stood.
  const std::vector<Ring> listPosThunderTarget = GetPosSpawnThunder();
  // Not awaited, so the warnings spread while the casting animation plays.
  SpawnWarningThunder(listPosThunderTarget);
  Shot("ThunderAccumulation");
  co_await characterAnimationControl->UntilEvent(CharacterState::ThorMode6);
  SpawnThunder(listPosThunderTarget);
  co_await characterAnimationControl->UntilDone();
  BackToIdle();
}

// Each ring starts straight above the caster and goes clockwise.
std::vector<CharacterZombieSkillController::Ring> CharacterZombieSkillController::GetPosSpawnThunder() const {
  std::vector<Ring> rings;
  for (int index = 0; index < amountListSpawnThunder; ++index) {
    // If amountSpawnThunder were 6, the rings would hold 6, 14 and 22 bolts, which keeps the wider
    // ones from looking sparse.
    const int bolts = amountSpawnThunder + kMoreBoltsEachRing * index;
    // The innermost ring has radius 1, and each further one adds the configured increase.
    const float radius = kFirstRingRadius + inscreaseRadiusSpawnThunder * float(index);
    Ring& ring = rings.emplace_back();
    // Four bolts would stand at 90, 0, -90 and -180 degrees: above, right, below and left.
    for (int bolt = 0; bolt < bolts; ++bolt)
      ring.push_back(node->Position() + Direction(90 - 360.f * float(bolt) / float(bolts)) * radius);
  }
  return rings;
}

// The rings are taken by value because the routine pauses between them and needs a list that lasts
// as long as it does.
Routine CharacterZombieSkillController::SpawnWarningThunder(std::vector<Ring> rings) {
  for (const Ring& ring : rings) {
    for (const Vec2& point : ring) ContentMgr::Show("Warning", point, kWarningLife);
    co_await Seconds(kBetweenWarnings);
  }
}

Routine CharacterZombieSkillController::SpawnThunder(std::vector<Ring> rings) {
  for (const Ring& ring : rings) {
    for (const Vec2& point : ring) {
      const auto bolt = ContentMgr::Show("Thunder", point, kEffectLife)->Get<ThunderBattleController>();
      bolt->SetDame(GetDameSkill(ItemGameType::Thor));
      bolt->EnableThunder(node);
      Shot("Thunder");
    }
    co_await Seconds(kBetweenBolts);
  }
}

// --- Grow

void CharacterZombieSkillController::Hulk() {
  character->ActiveHulkShockware();
  Shot("HulkScream");
  // The quake waits 0.7 seconds for the giant to land.
  After(kGiantLands, [this] { DelayActiveShockware(); });
}

void CharacterZombieSkillController::DelayActiveShockware() {
  // The caster may have fallen while the giant was in the air, and then there is no quake.
  if (character->IsDead()) return;
  const Vec2 landing = character->GetPosSpawnShockwareHulk();
  const auto quake =
      ContentMgr::Show("ZombieShockware", landing, kEffectLife)->Get<ShockwareBattleController>();
  quake->node->SetScale(kQuakeScale);
  quake->SetDame(GetDameSkill(ItemGameType::Hulk));
  quake->EnableShockware(node);
  const Ref<Node> dust = ContentMgr::Show("DustDirty", landing, kEffectLife);
  dust->Get<SortingOrderParticle>()->SetSortingOrder(character->OrderLayer());
  Shot("HulkShockware");
  CameraController::Instance().ShakeCamera();
}

// --- Toy Sword

Routine CharacterZombieSkillController::ActiveSlashKatana() {
  Shot("Slash");
  // A skill time of 2 seconds starts the wind-down at 1.5, leaving the last half second for it.
  // The time in the table should therefore be longer than that.
  After(GetTimeSkillEnd(ItemGameType::Katana) - kSwordWindDown, [this] { DelayDisableSlash(); });
  co_await characterAnimationControl->UntilEvent(CharacterState::KatanaMode6);
  // The swing takes time to reach its event, and by then the caster may be dead or the match over.
  if (!CanAct()) co_return;
  // Remembered so that CancelAll can hide a slash that is still showing at victory.
  slashObject = ContentMgr::Show("Slash", node->Position() + kChest, kEffectLife);
  const Ref<SlashBattleController> slash = slashObject->Get<SlashBattleController>();
  slash->SetDame(GetDameSkill(ItemGameType::Katana));
  slash->EnableSlash(node);
}

void CharacterZombieSkillController::DelayDisableSlash() {
  if (character->IsDead()) return;
  characterAnimationControl->SetAnimationWithLoopCount(CharacterState::KatanaMode6_End, false, 1,
                                                       {this, &CharacterZombieSkillController::BackToIdle});
}

// --- Tumble

void CharacterZombieSkillController::Tumble() {
  // Turns the figure before the roll starts, so that it tumbles the way the joystick points.
  character->SetScale(character->GetDirectionMove().x);
  characterAnimationControl->SetAnimationWithLoopCount(CharacterState::SomersaultsMode6, false, 1,
                                                       {this, &CharacterZombieSkillController::BackToIdle});
  // The character has already halted and suspended its steering, so this impulse alone carries the
  // roll.
  character->AddForceWithDirection(forceDash);
  Shot("Dash");
}

}  // namespace nine
