// A marble: held, then in the air, then rolling, then at rest.
#pragma once

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

namespace nine {

class Bi final : public Component {
 public:
  static constexpr int kPlayers = 1;  // The `acttor` of the player's marble.

  void Describe(Fields& fields) override;

  void PutIn(Ref<Node> hand);
  void Release(Vec2 velocity);

  bool HasLanded() const { return checkedNem; }
  bool IsStill() const;

  int acttor = kPlayers;        // Whose it is.
  float rollingDamping = 2.5f;  // Takes over from the body's own, which is that of the air, as it lands.
  Ref<SpriteRenderer> picture;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void Land(const Collision& collision);

  Ref<Body> body;
  Ref<Node> trail;

  bool checkedNem = false;
};

}  // namespace nine
