// How blows reach their victims. Hitboxes, projectiles and blasts know only this; each mode's figures decide
// what a blow does to them.
#pragma once

#include "engine/scene/component.h"

namespace nine {

// What stops projectiles and dropped things.
inline constexpr std::string_view kWallTag = "Wall";

struct Blow {
  enum class Kind { Weapon, BareHand, Projectile, Blast };

  Kind kind = Kind::Weapon;
  Ref<Node> owner;  // Whoever dealt it, if anybody did.
  int dame = 0;     // For those who have health. A Battle fighter falls to any blow.
};

// Whoever can be struck. It sits on the same node as the collider that is struck.
class Combatant : public Component {
 public:
  // False if the blow is not meant for it, as its own or a friend's is not. A projectile then flies on.
  virtual bool TakeBlow(const Blow& blow) = 0;
};

// Gives whether that collider is a combatant's who took the blow.
bool Strike(const Collider& target, const Blow& blow);

}  // namespace nine
