// What zombies and bosses do alike: chase the nearest gunner, stop to strike, lose health and die.
#pragma once

#include <vector>

#include "core/characters/character_animation_controller.h"
#include "core/effects/depth_sorting.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/path_follower.h"
#include "modes/combat/common/area_effects.h"
#include "modes/combat/common/combatant.h"

namespace nine {

class CharacterZombieBase;

// Mirrors a figure to face right for a positive `side` and left for a negative one.
void FaceSide(Node& figure, float side);

class ZombieBase : public Combatant {
 public:
  void Describe(Fields& fields) override;

  bool IsDead() const { return isDead; }
  bool IsChasing() const { return aiPath->canMove; }
  // The squad fires only at what the player can see. A skeleton's bounds are too roomy to tell.
  bool IsInView() const { return shadowFakeSpriteRender->IsVisible() || canvasObject->IsVisible(); }
  int CurrentHealth() const { return currentHealth; }

  // The zombie on that node, as Get<ZombieBase>() would give, but without searching its components: the
  // squad looks over every zombie in sight each frame.
  static Ref<ZombieBase> On(const Node& node);

  void SetHealth(int value);
  // Either way, it breaks off an attack.
  void SetFollowPlayer(bool follow);
  bool TakeBlow(const Blow& blow) override;
  void Hit(int dame);

 protected:
  struct Breed {
    float reach;        // It strikes at a gunner this near.
    float strideSpeed;  // What its runs keep pace with.
    float fallenShadowShift;
    int leastCoins;
    int mostCoins;
    std::string_view deathSound;
  };

  explicit ZombieBase(const Breed& breed) : breed(breed) {}

  void OnCreate() override;
  void OnDestroy() override;

  virtual const char* ChooseRun() const = 0;
  virtual const char* ChooseAttack() const = 0;
  virtual void SetHitbox(bool /*live*/) {}
  // The fall, and whatever else its death brings. The wave is told afterwards.
  virtual void Collapse() = 0;

  void FadeAway();
  // Not yet detonated.
  Ref<DynamiteController> SpawnDynamite();

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<PathFollower> aiPath;

 private:
  void OnUpdate() override;

  void FindPlayer();
  Ref<Node> GetClosestEnemy(const std::vector<Ref<CharacterZombieBase>>& squad) const;
  void CheckScaleWithFollow();
  void CheckEnemyFollowPlayer();
  Routine Attack();
  // Its hitbox goes, and a blow still to come is not heard.
  void BreakOffAttack();
  void PlayIdle();
  void UpdateDisplayHealth();
  void Dead();
  void SpawnCoin();

  const Breed breed;
  Ref<Collider> myCollider;
  Ref<Skeleton> mainSkeleton;
  Ref<Renderer> shadowFakeSpriteRender;
  Ref<DepthSorter> sorter;
  Ref<Node> feet;              // What bumps into obstacles.
  Ref<Renderer> canvasObject;  // The health bar.
  Ref<Node> fillHealthImage;   // Full at scale 1.
  Ref<AudioSource> voice;      // Its attacks, which die with it.
  int health = 3;

  int currentHealth = 0;
  bool isDead = false;
  double nextFlash = 0;
  double blowLands = 0;  // Of the attack under way, in game time.
  Routine attack;
};

}  // namespace nine
