/*
 * Lands a blow on the Combatant at a collider's node; without one, returns false.
 */
#include "modes/combat/common/combatant.h"

#include "engine/physics/collider.h"

namespace nine {

bool Strike(const Collider& target, const Blow& blow) {
  const Ref<Combatant> victim = target.node->Get<Combatant>();
  return victim && victim->TakeBlow(blow);
}

}  // namespace nine
