// Shatters the sprite on its node into shards that fly apart, tumble, fall and fade.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace nine {

class Explodable final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  // Hides the sprite, cracks it around the world point `blast` and throws the shards away from there. `force`
  // is the speed of the fastest, in the node's units a second.
  void Explode(Vec2 blast, float force);

  int ShardCount() const { return int(shards.size()); }

 private:
  // In the node's space.
  struct Shard {
    std::array<Vec2, 4> corners;  // As it lay in the sprite. The innermost have two alike.
    Vec2 centre;
    Vec2 velocity;
    float spin = 0;    // Degrees a second.
    float tumble = 0;  // Likewise, out of the screen's plane.
  };

  void OnUpdate() override;

  Transform Flight(const Shard& shard) const;

  Ref<SpriteRenderer> source;
  int spokes = 3;  // Cracks that run to each side of the sprite's frame.
  int rings = 3;
  float gravity = 14;
  float life = 1.3f;  // Seconds.

  std::vector<Shard> shards;
  float age = 0;
};

}  // namespace nine
