/*
 * Cuts a sprite's frame into four-cornered shards and works out their flight from age alone.
 * Explode builds the shards once, from neighbouring cracks; after that OnUpdate only advances the
 * age and clears them when life runs out, while Bounds and Draw both place them through Flight.
 * The disabled source still supplies sprite, color and blend to Draw, so it must outlast the
 * shards.
 */
#include "engine/render/explodable.h"

#include <bit>

namespace nine {
namespace {

constexpr float kJitter = 0.35f;  // Of the gap between two cracks.
constexpr float kMaxSpin = 260;
constexpr float kMaxTumble = 620;
constexpr float kGlint = 0.7f;      // How white a shard is when seen edge on.
constexpr float kFadeShare = 0.3f;  // Of its life.

// Each crack is its points from the blast out to the frame. They go round in order, and one ends in each
// corner.
std::vector<std::vector<Vec2>> Cracks(const Rect& frame, Vec2 blast, int spokes, int rings, Generator& dice) {
  const std::array corners{frame.min, Vec2(frame.max.x, frame.min.y), frame.max,
                           Vec2(frame.min.x, frame.max.y)};
  // Jitters the inner steps and leaves both ends exact, so cracks start at the blast, end on the
  // frame and hit its corners. Of 3 steps, step 1 falls between 0.22 and 0.45 and step 2 between
  // 0.55 and 0.78: a jitter under half a gap keeps them in order.
  const auto near = [&](int step, int steps) {
    return (float(step) + (step % steps == 0 ? 0 : dice.Range(-kJitter, kJitter))) / float(steps);
  };

  std::vector<std::vector<Vec2>> cracks;
  for (size_t side = 0; side < corners.size(); ++side) {
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const Vec2 end = Lerp(corners[side], corners[(side + 1) % corners.size()], near(spoke, spokes));
      std::vector<Vec2>& crack = cracks.emplace_back();
      for (int ring = 0; ring <= rings; ++ring) crack.push_back(Lerp(blast, end, near(ring, rings)));
    }
  }
  return cracks;
}

}  // namespace

void Explodable::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("source", source);
  fields.Optional("spokes", spokes);
  fields.Optional("rings", rings);
  fields.Optional("gravity", gravity);
  fields.Optional("life", life);
}

void Explodable::Explode(Vec2 blast, float force) {
  source->SetEnabled(false);
  shards.clear();
  age = 0;
  // Without a sprite there is nothing to cut; the source stays disabled all the same.
  if (!source->sprite) return;

  const Rect frame = source->sprite.Bounds();
  const Vec2 local = node->ToLocal(blast);
  // A blast outside the frame cracks from the nearest point in it, but the headings below still
  // use its true place.
  const Vec2 origin(std::clamp(local.x, frame.min.x, frame.max.x),
                    std::clamp(local.y, frame.min.y, frame.max.y));
  // Like particles, shards never draw from the game's generator.
  Generator dice(std::bit_cast<uint64_t>(Time().Now()) ^ std::bit_cast<uint32_t>(blast.x));

  const auto cracks = Cracks(frame, origin, spokes, rings, dice);
  // Wraps round, so the last crack pairs with the first. With 3 spokes and 3 rings, 12 cracks give
  // 36 shards.
  for (size_t i = 0; i < cracks.size(); ++i) {
    const std::vector<Vec2>& left = cracks[i];
    const std::vector<Vec2>& right = cracks[(i + 1) % cracks.size()];
    for (size_t ring = 0; ring + 1 < left.size(); ++ring) {
      const Vec2 centre = (left[ring] + left[ring + 1] + right[ring + 1] + right[ring]) / 4.f;
      const Vec2 heading = Normalized(Normalized(centre - local) + Vec2(0, dice.Range(0.f, 1.f)));
      shards.push_back({.corners = {left[ring], left[ring + 1], right[ring + 1], right[ring]},
                        .centre = centre,
                        .velocity = heading * force * dice.Range(0.3f, 1.f),
                        .spin = dice.Range(-kMaxSpin, kMaxSpin),
                        .tumble = dice.Range(0.f, kMaxTumble)});
    }
  }
}

void Explodable::OnUpdate() {
  if (shards.empty()) return;
  age += Time().Delta();
  if (age >= life) shards.clear();
}

// From where the shard lay to where it is now, in the world.
Transform Explodable::Flight(const Shard& shard) const {
  const Vec2 place = shard.centre + shard.velocity * age - Vec2(0, gravity * age * age / 2);
  const Vec2 foreshortening(std::cos(Radians(shard.tumble * age)), 1);
  // Read from the right: the centre moves to the origin, so that the shard turns and narrows about
  // itself, and only then goes to its place.
  return node->WorldTransform() * Transform::From(place, shard.spin * age, foreshortening) *
         Transform::From(-shard.centre);
}

Rect Explodable::Bounds() const {
  Rect bounds = Rect::Around(node->Position(), {});
  for (const Shard& shard : shards) {
    const Transform flight = Flight(shard);
    for (const Vec2& corner : shard.corners) bounds = bounds.Including(flight.Point(corner));
  }
  return bounds;
}

void Explodable::Draw(Painter& painter) {
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  const Rect frame = source->sprite.Bounds();
  // With a life of 1.3 this is 1 at age 0.91 and 0 at age 1.3.
  const float fade = InverseLerp(life, life * (1 - kFadeShare), age);
  const Color color = Faded(source->color.WithAlpha(source->color.a * fade));

  for (const Shard& shard : shards) {
    std::array<MeshPoint, 4> points;
    // Texture coordinates come from where the corners first lay, so a shard keeps its piece of the
    // picture in flight.
    for (size_t i = 0; i < points.size(); ++i)
      points[i] = {.position = shard.corners[i], .uv = (shard.corners[i] - frame.min) / frame.Extent()};
    const float glint = kGlint * std::abs(std::sin(Radians(shard.tumble * age)));
    painter.DrawMesh(source->sprite, points, kTriangles, Flight(shard), {color, source->blend, glint});
  }
}

}  // namespace nine
