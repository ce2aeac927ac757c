/*
 * Fills a ParticleRecipe from data, turning shorthand keys into the same lists that the long forms
 * fill, and then checks values that depend on one another. The checks come last because they need
 * the final duration and the complete list of bursts. EmissionLength works from the finished
 * recipe and changes nothing.
 */
#include "engine/particles/particle_recipe.h"

namespace nine {
namespace {

constexpr float kShortestRound = 0.01f;

// `key` gives one value, and `listKey` several to choose from.
template <class T>
void OneOrMany(Fields& fields, std::string_view key, std::string_view listKey, std::vector<T>& list) {
  // The single value is taken second, so when both keys are given it replaces the whole list.
  fields.Optional(listKey, list);
  if (const Data one = fields.Take(key)) list = {one.As<T>()};
}

}  // namespace

// Sorts the two ends, so [5, 2] gives min 2 and max 5, and code that tests only `min` has tested
// the smaller one.
void Read(const Data& data, Spread& out) {
  const auto ends = data.As<Vec2>();
  out = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void Burst::Describe(Fields& fields) {
  fields.Optional("time", time);
  fields.Required("count", count);
}

void ParticleRecipe::Describe(Fields& fields) {
  fields.Optional("bursts", bursts);
  // Adds to the bursts listed above instead of replacing them: "burst" 12 puts one more of 12
  // particles at time 0.
  if (const Data count = fields.Take("burst")) bursts.push_back({0, count.As<int>()});
  fields.Optional("rate", rate);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("loop", loop);
  fields.Optional("prewarm", prewarm);
  fields.Optional("limit", limit);
  fields.Optional("time", time);

  fields.Optional("space", space);
  fields.Optional("box", box);
  fields.Optional("radius", radius);
  fields.Optional("angle", angle);
  fields.Optional("speed", speed);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);

  OneOrMany(fields, "sprite", "sprites", sprites);
  OneOrMany(fields, "color", "colors", colors);
  fields.Optional("blend", blend);
  fields.Optional("life", life);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("spin", spin);
  fields.Optional("flutter", flutter);
  fields.Optional("faceMotion", faceMotion);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
  fields.Optional("colorOverLife", colorOverLife);

  if (life.min <= 0) fields.Fail("life", "must be above 0");
  if (duration < kShortestRound) fields.Fail("duration", "must be at least 0.01");
  for (const Burst& burst : bursts) {
    // The end is excluded: in a round of 1 second, 0.99 passes and 1 fails.
    if (burst.time < 0 || burst.time >= duration)
      fields.Fail("bursts", "each time must lie within the duration");
  }
}

// Any rate fills the whole round. Without one the latest burst decides: bursts at 0 and 0.4 give
// 0.4. The delay is not counted.
float ParticleRecipe::EmissionLength() const {
  float length = rate > 0 ? duration : 0;
  for (const Burst& burst : bursts) length = std::max(length, burst.time);
  return length;
}

}  // namespace nine
