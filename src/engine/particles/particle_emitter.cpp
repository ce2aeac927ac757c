/*
 * Spawns, moves and draws the particles of one recipe. Begin only sets flags and the clock;
 * OnLateUpdate does the work, calling Advance, which ages the particles and then lets Emit spawn
 * new ones. `emitting` says that more may come, while `unfinished` lasts until the particles are
 * gone too and Finish has run. Play, Stop, Clear, IsPlaying and Duration deal with a whole branch
 * of emitters. Each emitter draws from its own generator, seeded from a source shared by the run.
 */
#include "engine/particles/particle_emitter.h"

#include <utility>

namespace nine {
namespace {

constexpr float kPrewarmStep = 0.1f;

struct EmitterSeeds {
  Generator source;
  std::vector<Ref<ParticleEmitter>>* withheld = nullptr;  // While seeds are withheld.
};

template <class T>
T Sample(const std::vector<T>& curve, float t, T otherwise) {
  // With three entries and t = 0.75 the position is 1.5, halfway between the second and the third.
  // At t = 1 the min keeps the upper neighbour inside the list.
  if (curve.empty()) return otherwise;
  const float position = Clamp01(t) * (curve.size() - 1);
  const auto before = size_t(position);
  return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], position - before);
}

template <class T>
T AnyOf(const std::vector<T>& choices, Generator& chance) {
  return choices.empty() ? T() : choices[chance.Range(0, int(choices.size()))];
}

}  // namespace

ParticleEmitter::ParticleEmitter() {
  sortingLayer = SortingLayer::Effects;
  EmitterSeeds& seeds = PerRun<EmitterSeeds>();
  // While seeds are withheld the emitter is only noted down and the shared source does not
  // advance, so building it leaves the seeds of others unchanged.
  if (seeds.withheld) {
    seeds.withheld->emplace_back(this);
  } else {
    chance = Generator(seeds.source.Next());
  }
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::WithholdSeeds(const std::function<void()>& build) {
  EmitterSeeds& seeds = PerRun<EmitterSeeds>();
  std::vector<Ref<ParticleEmitter>> withheld;
  // The outer list is kept so that calls can nest; an emitter joins the innermost list only.
  std::vector<Ref<ParticleEmitter>>* const outer = std::exchange(seeds.withheld, &withheld);
  // Puts the outer list back even if `build` throws. Otherwise the shared pointer would be left on
  // a local that is gone.
  const struct Restore {
    EmitterSeeds& seeds;
    std::vector<Ref<ParticleEmitter>>* outer;
    ~Restore() { seeds.withheld = outer; }
  } restore{seeds, outer};
  build();
  return withheld;
}

void ParticleEmitter::GiveSeeds(const std::vector<Ref<ParticleEmitter>>& emitters) {
  // One that has gone since still takes its seed, as it would have had one.
  for (const Ref<ParticleEmitter>& emitter : emitters) {
    const uint64_t seed = PerRun<EmitterSeeds>().source.Next();
    if (emitter) emitter->chance = Generator(seed);
  }
}

void ParticleEmitter::Describe(Fields& fields) {
  Renderer::Describe(fields);
  recipe.Describe(fields);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("whenDone", whenDone);
}

Rect ParticleEmitter::Bounds() const {
  // Starts from the node's own place, so an emitter without particles still has bounds, of no
  // size.
  Rect bounds = Rect::Around(node->Position(), {});
  for (const Particle& particle : particles) {
    const Rect own = PlaceOf(particle).Bounds(particle.sprite.Frame());
    bounds = bounds.Including(own.min).Including(own.max);
  }
  return bounds;
}

void ParticleEmitter::Draw(Painter& painter) {
  const Color fade = Faded({});
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    Color color = particle.color * Sample(recipe.colorOverLife, t, Color()) * fade;
    color.a *= Sample(recipe.alphaOverLife, t, 1.f);
    painter.Draw(particle.sprite, PlaceOf(particle), {color, recipe.blend});
  }
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& emitter : node->GetAllBelow<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& emitter : node->GetAllBelow<ParticleEmitter>()) emitter->emitting = false;
}

void ParticleEmitter::Clear() {
  for (const Ref<ParticleEmitter>& emitter : node->GetAllBelow<ParticleEmitter>()) emitter->particles.clear();
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(node->GetAllBelow<ParticleEmitter>(), [](const Ref<ParticleEmitter>& emitter) {
    return emitter->IsRunning() && (emitter->emitting || !emitter->particles.empty());
  });
}

float ParticleEmitter::Duration() const {
  float longest = 0;
  for (const Ref<ParticleEmitter>& emitter : node->GetAllBelow<ParticleEmitter>()) {
    const ParticleRecipe& own = emitter->recipe;
    // The emitters run side by side, so the longest counts and not the sum. A delay of 0.5, an
    // emission of 2 and a life of up to 1 make 3.5.
    longest = std::max(longest, own.delay + own.EmissionLength() + own.life.max);
  }
  return longest;
}

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
  particles.clear();
  // Clearing `unfinished` as well means that an effect cut short by disabling does not carry out
  // `whenDone`.
  emitting = unfinished = false;
}

void ParticleEmitter::OnLateUpdate() {
  if (!unfinished) return;
  // Happens once for each Begin, at the first update after it. A longest life of 2 takes about 20
  // steps of 0.1, and a delay is used up by them too.
  if (std::exchange(cold, false)) {
    for (float warmed = 0; warmed < recipe.life.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(Time().Delta(recipe.time));
  // Waits for the whole branch, as deactivating or destroying the node would cut off emitters
  // below that still play.
  if (!emitting && particles.empty() && !IsPlaying()) Finish();
}

void ParticleEmitter::Begin() {
  // A loop that is already emitting goes on undisturbed. Anything else restarts its clock, and
  // particles already in the air live on.
  if (emitting && recipe.loop) return;
  emitting = unfinished = true;
  cold = recipe.prewarm;
  // A negative clock is the delay still to run; emission begins as it passes 0.
  clock = -recipe.delay;
  owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
  // Exponential decay makes the drag over two short steps equal to that over one long step.
  const float slowing = std::exp(-recipe.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + particle.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes last, so new particles are first drawn at age 0 and where they were born.
  if (emitting) Emit(seconds);
}

void ParticleEmitter::Emit(float seconds) {
  float from = clock;
  clock += seconds;
  // Each pass covers the stretch up to the end of one cycle. With a duration of 1, going from 0.9
  // to 1.2 covers 0.9 to 1 and then 0 to 0.2.
  while (true) {
    const float to = std::min(clock, recipe.duration);
    for (const Burst& burst : recipe.bursts) {
      // The start is included and the end is not, so a burst on the border of two updates fires
      // once.
      if (from <= burst.time && burst.time < to) Spawn(burst.count);
    }
    owed += recipe.rate * std::max(to - std::max(from, 0.f), 0.f);
    if (!recipe.loop || clock < recipe.duration) break;
    clock -= recipe.duration;
    from = 0;
  }
  // Fractions are carried over: a rate of 30 at 60 updates a second owes 0.5 each time and spawns
  // one particle every second update. What the limit turns away is not owed later.
  Spawn(int(owed));
  owed -= std::floor(owed);
  emitting = recipe.loop || clock <= recipe.EmissionLength();
}

void ParticleEmitter::Spawn(int count) {
  const Transform& place = node->WorldTransform();
  // Particles move in the space of their birthplace, so world gravity is turned into it.
  // Multiplying by the length of the y axis makes the pull grow with the node: at scale 2 it is
  // twice as strong in the world.
  const Vec2 gravity = place.Inverse().Vector(recipe.gravity * Length(place.y));
  // Goes to 0 or below when the limit is reached, and then the loop does not run.
  count = std::min(count, recipe.limit - ParticleCount());
  for (int i = 0; i < count; ++i) {
    // Each takes its own slice of the fan, so that a small burst is never lopsided.
    const float across = (i + chance.Range(0.f, 1.f)) / count;
    // With 4 particles over a fan from 0 to 90 degrees, the second lands somewhere between 22.5
    // and 45.
    const Vec2 heading = Direction(std::lerp(recipe.angle.min, recipe.angle.max, across));
    const Vec2 start = chance.InRect(Rect::Around({}, recipe.box));
    // Braced initialisers are evaluated in order, so these draws come in a fixed sequence.
    // Reordering them changes what a given seed produces.
    particles.push_back({.birthplace = place,
                         .position = start + heading * recipe.radius.Pick(chance),
                         .velocity = heading * recipe.speed.Pick(chance),
                         .gravity = gravity,
                         .sprite = AnyOf(recipe.sprites, chance),
                         .color = AnyOf(recipe.colors, chance),
                         .life = recipe.life.Pick(chance),
                         .size = recipe.size.Pick(chance),
                         .rotation = recipe.rotation.Pick(chance),
                         .spin = recipe.spin.Pick(chance),
                         .flutter = recipe.flutter.Pick(chance)});
  }
}

void ParticleEmitter::Finish() {
  // Cleared first, so the ending is carried out once for each Begin.
  unfinished = false;
  if (whenDone == Ending::Deactivate) node->SetActive(false);
  if (whenDone == Ending::Destroy) node->Destroy();
}

// From the SVG pixels of its sprite to the world.
Transform ParticleEmitter::PlaceOf(const Particle& particle) const {
  const Vec2 frame = particle.sprite.Frame().Extent();
  const float size = particle.size * Sample(recipe.sizeOverLife, particle.age / particle.life, 1.f);
  // The longer side of the frame becomes `size`: a 64 by 32 sprite at size 0.5 is drawn 0.5 by
  // 0.25. The cosine squeezes the height and flips it, `flutter` times a second, like a turning
  // leaf.
  const Vec2 scale =
      Vec2(1, std::cos(2 * kPi * particle.flutter * particle.age)) * size / std::max({frame.x, frame.y, 1.f});
  const float heading = recipe.faceMotion ? AngleOf(particle.velocity) : 0;
  // In local space the particles move along with the node; otherwise each stays with the transform
  // that it was born under.
  const Transform& space = recipe.space == Space::Local ? node->WorldTransform() : particle.birthplace;
  return space * Transform::From(particle.position,
                                 heading + particle.rotation + particle.spin * particle.age, scale);
}

}  // namespace nine
