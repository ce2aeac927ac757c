// One row of the bridge: two panels, of which one holds.
#pragma once

#include <optional>

#include "modes/playground/glass_bridge/glass_behaviour.h"

namespace nine {

enum class GlassSide { Left, Right };

constexpr GlassSide Opposite(GlassSide side) {
  return side == GlassSide::Left ? GlassSide::Right : GlassSide::Left;
}

class StepInGlass final : public Component {
 public:
  void Describe(Fields& fields) override;

  GlassBehaviour& Panel(GlassSide side) const { return side == GlassSide::Left ? *glas1 : *glas2; }
  // The safe side, once a landing or the drone has shown it.
  std::optional<GlassSide> TrueGlass() const { return trueGlass; }

  // A bot's choice. It forgets a row that it has only seen someone stand on, but never jumps into a hole.
  GlassSide Guess() const;
  // Whether that panel holds a jumper. Either way the row is revealed.
  bool LandOn(GlassSide side);
  // Shatters that panel if it is the breakable one, which reveals the row.
  void Explore(GlassSide side);
  void Explore1() { Explore(GlassSide::Left); }
  void Explore2() { Explore(GlassSide::Right); }
  void ForceExplore();

 private:
  void OnStart() override { RandomBridge(); }

  void RandomBridge();

  Ref<GlassBehaviour> glas1;
  Ref<GlassBehaviour> glas2;
  std::optional<GlassSide> trueGlass;
};

}  // namespace nine
