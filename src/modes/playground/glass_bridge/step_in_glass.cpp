/*
 * Makes one panel of the row unbreakable at the start, and keeps in trueGlass the side known to
 * hold, which landings and shattered panels fill in and a bot's guess reads.
 */
#include "modes/playground/glass_bridge/step_in_glass.h"

#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr float kChanceToForget = 1.f / 3;

GlassSide EitherSide() { return Utils::GetRandom({GlassSide::Left, GlassSide::Right}); }

}  // namespace

void StepInGlass::Describe(Fields& fields) {
  fields.Required("glas1", glas1);
  fields.Required("glas2", glas2);
}

void StepInGlass::RandomBridge() { Panel(EitherSide()).canBreak = false; }

GlassSide StepInGlass::Guess() const {
  if (!trueGlass) return EitherSide();
  const GlassSide wrong = Opposite(*trueGlass);
  // While the wrong panel is still whole, a bot picks it one time in three, even though the row is
  // known.
  return !Panel(wrong).IsExploded() && Random().Chance(kChanceToForget) ? wrong : *trueGlass;
}

bool StepInGlass::LandOn(GlassSide side) {
  // Must come first: the test below asks whether the panel has shattered, now or earlier.
  Explore(side);
  if (Panel(side).IsExploded()) return false;
  trueGlass = side;
  Panel(side).Hold();
  return true;
}

void StepInGlass::Explore(GlassSide side) {
  if (Panel(side).Explode()) trueGlass = Opposite(side);
}

void StepInGlass::ForceExplore() {
  glas1->ForceBreak();
  glas2->ForceBreak();
}

}  // namespace nine
