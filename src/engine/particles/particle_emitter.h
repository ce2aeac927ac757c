// Throws short-lived sprites. An effect of several kinds of particle is an emitter with more emitters on the
// nodes below it: Play, Stop, Clear, IsPlaying and Duration take in the whole branch.
#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_recipe.h"

namespace nine {

class ParticleEmitter final : public Renderer {
 public:
  enum class Ending { Stay, Deactivate, Destroy };

  ParticleEmitter();

  // Each emitter takes a seed from the run's as it is made, and so in order. Those made during `build`, such
  // as the effects of a screen built ahead of its time, wait for GiveSeeds instead, which hands them out in
  // the same order: so building early changes how no effect looks, theirs or any other.
  static std::vector<Ref<ParticleEmitter>> WithholdSeeds(const std::function<void()>& build);
  static void GiveSeeds(const std::vector<Ref<ParticleEmitter>>& emitters);

  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  // Starts afresh, except that a loop which is under way carries on. The first particles come late in the
  // frame, so the node may still be moved into place.
  void Play();
  // Makes no more. Those in the air live on.
  void Stop();
  void Clear();

  // Until the last particle has gone.
  bool IsPlaying() const;
  // The most seconds that can pass from Play until then, counting one round of a loop.
  float Duration() const;
  // Of this emitter alone.
  int ParticleCount() const { return int(particles.size()); }

  ParticleRecipe recipe;
  bool playOnEnable = true;
  Ending whenDone = Ending::Stay;  // What becomes of the node.

 private:
  // It moves in the space that the node had at its birth.
  struct Particle {
    Transform birthplace;
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    Sprite sprite;
    Color color;
    float age = 0;
    float life;
    float size;
    float rotation;
    float spin;
    float flutter;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Begin();
  void Advance(float seconds);
  void Emit(float seconds);
  void Spawn(int count);
  void Finish();
  Transform PlaceOf(const Particle& particle) const;

  Generator chance;  // Its own, so that adding an effect never changes how a game goes.
  std::vector<Particle> particles;
  bool emitting = false;
  bool unfinished = false;
  bool cold = false;  // Still to be prewarmed.
  float clock = 0;    // Into the round; below 0 during the delay.
  float owed = 0;     // The part of a particle that the rate has built up.
};

}  // namespace nine
