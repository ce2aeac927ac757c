// What an emitter makes and how it behaves: all of an effect that is data. See docs/rendering.md.
#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace nine {

// Each particle draws its own value. Written as [min, max], or as one number.
struct Spread {
  float min = 0;
  float max = min;

  float Pick(Generator& chance) const { return chance.Range(min, max); }
};

void Read(const Data& data, Spread& out);

struct Burst {
  float time = 0;  // Into each round of emission.
  int count = 0;

  void Describe(Fields& fields);
};

// Lengths are in the units of the emitter's node, so scaling the node scales the effect.
struct ParticleRecipe {
  // --- When
  std::vector<Burst> bursts;
  float rate = 0;      // Particles a second.
  float duration = 1;  // Of one round of emission.
  float delay = 0;
  bool loop = false;
  bool prewarm = false;  // Starts as if it had been running for a while.
  int limit = 500;       // Alive at once.
  TimeBase time = TimeBase::Game;

  // --- Where from, and where to
  Space space = Space::World;  // In the world they stay behind when the node moves.
  Vec2 box;                    // They start anywhere in it...
  Spread radius;               // ...and this far along their heading.
  Spread angle{0, 360};
  Spread speed{1};
  Vec2 gravity;    // Does not turn with the node.
  float drag = 0;  // Speed falls to about a third in 1 / drag seconds.

  // --- Looks
  std::vector<Sprite> sprites;  // Each particle takes one.
  std::vector<Color> colors;    // Likewise.
  Blend blend = Blend::Normal;
  Spread life{1};
  Spread size{0.3f};  // Of the sprite's longer side.
  Spread rotation;
  Spread spin;
  Spread flutter;  // Turns a second about its own middle, as paper does.
  bool faceMotion = false;

  // --- Multipliers, at even steps from birth to death
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

  void Describe(Fields& fields);

  // Seconds from the start of a round until it has made its last particle.
  float EmissionLength() const;
};

}  // namespace nine
