// The player's runner, with the power-ups that take no time to perform.
#pragma once

#include "engine/skeleton/skeleton_ghost.h"
#include "modes/playground/red_green_light/character_red_green_light.h"
#include "modes/playground/red_green_light/hero_moves_red_green_light.h"

namespace nine {

class PlayerRedGreenLightController final : public CharacterRedGreenLight {
 public:
  PlayerRedGreenLightController() : CharacterRedGreenLight(CharacterType::Player) {}

  void Describe(Fields& fields) override;
  void SetSkin(int id) override;

  void UpdateSpeed(float multiple);
  // A shield turns aside every scan for the rest of the level. Only the first of these shows a bubble.
  void ActiveShield();
  void ActiveShieldCap() { shieldCount = 1; }
  void HulkRun() { shieldCount = 1; }
  // Too small for the doll to see.
  void Invisible();
  // Stands still, out of the scan's reach, while a guard fires.
  void Attack();

  HeroMovesRedGreenLight& HeroMoves() const { return *heroMoves; }

 private:
  void OnCreate() override;
  void OnTriggerExit(Collider& other) override;
  void OnSeenMoving() override;
  void OnLeftRace() override { heroMoves->Interrupt(); }
  std::string_view RunAnimation() const override;

  Ref<HeroMovesRedGreenLight> heroMoves;
  Ref<SkeletonGhost> skeletonGhost;
  Ref<Skeleton> skeletonShield;

  bool isInvisible = false;
  int shieldCount = 0;           // 1 while the shield is new, more once it has been hit.
  bool shieldDestroyed = false;  // It has already taken this scan.
};

}  // namespace nine
