// The heroes as they fight, by skin id. Each has a prefab under battle/heroes/.
#pragma once

#include "core/characters/character_skin_path.h"
#include "modes/combat/battle/hero_battle_controller.h"

namespace nine {

// Taffy.
struct LuffyBattleController final : HeroBattleController {
  // The values go in by position: skill, skin, then an attack state. Settings that are left out
  // keep their defaults.
  LuffyBattleController()
      : HeroBattleController(
            {ItemGameType::LuffyGatlingGun, CharacterSkinPath::LuffyPath, CharacterState::LuffyAttack6}) {}
};

// Bobbin.
struct SpidermanBattleController final : HeroBattleController {
  // The settings are named here because the attack state is skipped. Named ones must still follow
  // the order in which they are declared, or this won't compile.
  SpidermanBattleController()
      : HeroBattleController(
            {.skill = ItemGameType::SilkShoot, .skin = CharacterSkinPath::SpidermanPath, .hasSword = true}) {}
};

// Smudge.
struct NarutoBattleController final : HeroBattleController {
  NarutoBattleController()
      : HeroBattleController(
            {.skill = ItemGameType::Rasengan, .skin = CharacterSkinPath::NarutoPath, .hasSword = true}) {}
};

// Rivet.
struct IronmanBattleController final : HeroBattleController {
  // This skill type leads BattleSkillActions to Rivet's own move, which also lifts his shield
  // bubble if one is up.
  IronmanBattleController()
      : HeroBattleController({ItemGameType::IronmanShockware, CharacterSkinPath::IronmanPath,
                              CharacterState::IronmanAttack6}) {}
};

// Boulder.
struct HulkBattleController final : HeroBattleController {
  HulkBattleController()
      : HeroBattleController(
            {ItemGameType::HulkShockware, CharacterSkinPath::HulkPath, CharacterState::HulkAttack6}) {}
};

// Breeze.
struct GokuBattleController final : HeroBattleController {
  GokuBattleController()
      : HeroBattleController({ItemGameType::Kame, CharacterSkinPath::GokuPath, CharacterState::GokuAttack6}) {
  }
};

// Volta, whose rig has blows of its own under Breeze's names.
struct ThorBattleController final : HeroBattleController {
  // ThorLightning is the move fought through hitboxes. ItemGameType::Thor is another skill, the
  // booster that drops bolts on the nearest rivals, so the two must not be swapped.
  ThorBattleController()
      : HeroBattleController(
            {ItemGameType::ThorLightning, CharacterSkinPath::ThorPath, CharacterState::GokuAttack6}) {}
};

// Hoot.
struct BatmanBattleController final : HeroBattleController {
  BatmanBattleController()
      : HeroBattleController(
            {ItemGameType::BatmanGunRocket, CharacterSkinPath::BatmanPath, CharacterState::BatmanAttack6}) {}
};

// Mochi.
struct HuggyBattleController final : HeroBattleController {
  // HuggyPath is also the skin that BattleSkillActions puts back when the ink wears off. Change
  // one without the other and Mochi comes out of the black form in a different skin.
  HuggyBattleController()
      : HeroBattleController({.skill = ItemGameType::HuggyBlack,
                              .skin = CharacterSkinPath::HuggyPath,
                              .swingsOnOwnSource = true}) {}
};

// Bastion.
struct CaptainBattleController final : HeroBattleController {
  // CapShield is the shield that he throws. ItemGameType::Shield is the protective bubble, which
  // Perform handles apart from the other skills.
  CaptainBattleController()
      : HeroBattleController(
            {.skill = ItemGameType::CapShield, .skin = CharacterSkinPath::CaptainPath, .hasSword = true}) {}
};

// Zip.
struct TheFlashBattleController final : HeroBattleController {
  // BattleSkillActions answers FlashRunPunch with FlashUltimate, so look there under that name for
  // the move.
  TheFlashBattleController()
      : HeroBattleController(
            {ItemGameType::FlashRunPunch, CharacterSkinPath::FlashPath, CharacterState::FlashAttack6}) {}
};

}  // namespace nine
