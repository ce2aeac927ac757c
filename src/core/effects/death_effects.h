// What is left when a person is knocked out: a splash of paint, and a head that tumbles away.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

namespace nine {

// The pooled "EffDeath": the head.
class EffDeath final : public Component {
 public:
  // The skin id that stands for the player's hero. Any other is a bot's.
  static constexpr int kPlayerId = 3;

  void Describe(Fields& fields) override;

  // Throws it up, spinning. It returns to the pool by itself.
  void ChangeForce(int id);
  void SetSkin(int id);
  void DelayHide();
  // Lets it drift towards or away from the eye.
  void ScaleEff();
  void ReloadLevel();

 private:
  void OnFixedStep() override;

  Ref<Body> rigidbody2;
  Ref<SpriteRenderer> deathEffSpriteRenderer;
  std::vector<Sprite> botSprites;  // From bot 2.
  std::vector<Sprite> playerSprites;
};

// Returns a splash to the pool after a long while, in case whoever took it does not.
class DespawVFXBlood final : public Component {
  void OnEnable() override;
  void OnDisable() override { CancelDelayedCalls(); }
};

}  // namespace nine
