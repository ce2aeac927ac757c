/*
 * Sets gravity and the ignored layer pairs on the run's Physics when enabled, then puts back the
 * usual gravity and lets those pairs meet again when disabled.
 */
#include "engine/physics/physics_rules.h"

#include "engine/physics/physics.h"

namespace nine {

void PhysicsRules::Describe(Fields& fields) {
  fields.Optional("gravity", gravity);
  fields.Optional("ignore", ignore);
}

void PhysicsRules::OnEnable() {
  PerRun<Physics>().SetGravity(gravity);
  for (const auto& [a, b] : ignore) SetLayersIgnored(a, b);
}

void PhysicsRules::OnDisable() {
  PerRun<Physics>().SetGravity(kUsualGravity);
  for (const auto& [a, b] : ignore) SetLayersIgnored(a, b, false);
}

// Names not met before are given their numbers here.
void SetLayersIgnored(std::string_view a, std::string_view b, bool ignored) {
  PerRun<Physics>().SetIgnored(LayerNumber(a), LayerNumber(b), ignored);
}

}  // namespace nine
