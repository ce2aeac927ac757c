// The gun guard of every playground game: a tin soldier with a cork gun. Its prefab is playground/guard.
#pragma once

#include "core/characters/character_animation_controller.h"

namespace nine {

class EnemyRedGreenLightController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Raises the gun, fires, and stands easy again. `fired` runs at the bang. Ignored while shooting or dead.
  Routine Shoot(Callback<> fired = {});
  void Idle();
  void Dead();
  void SetOrderLayer();
  // For a cut scene that shows the fall on a second skeleton.
  void SetAnimationForSkeletonDead();

  bool IsShooting() const { return isShooting; }
  bool IsDead() const { return isDead; }

 private:
  void OnStart() override;
  void OnDisable() override { isShooting = false; }

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Renderer> shadowFakeSprireRender;
  Ref<Skeleton> mainSkeleton;
  Ref<Skeleton> deadSkeleton;
  bool customLayer = false;  // Keeps the sorting that the scene gave it.

  bool isDead = false;
  bool isShooting = false;
};

}  // namespace nine
