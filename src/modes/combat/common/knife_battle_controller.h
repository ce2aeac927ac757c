// A hitbox: whoever enters the trigger on its node is struck.
#pragma once

#include "modes/combat/common/combatant.h"

namespace nine {

// Turns each trigger contact on its node into one blow, dealt through Strike in the name of the
// player it was given and with its current damage.
class KnifeBattleController final : public Component {
 public:
  enum class TypeKnifeBattle { Knife, Hand };

  void Describe(Fields& fields) override {
    fields.Optional("player", player);
    fields.Optional("typeKnifeBattle", typeKnifeBattle);
    fields.Optional("dame", dame);
  }

  void SetPlayer(Ref<Node> owner) { player = owner; }
  void SetDame(int value) { dame = value; }

 private:
  void OnTriggerEnter(Collider& other) override {
    const bool isHand = typeKnifeBattle == TypeKnifeBattle::Hand;
    // The answer is ignored: unlike a projectile, a hitbox is not used up by a hit.
    Strike(other, {isHand ? Blow::Kind::BareHand : Blow::Kind::Weapon, player, dame});
  }

  Ref<Node> player;  // Its owner.
  TypeKnifeBattle typeKnifeBattle = TypeKnifeBattle::Knife;
  int dame = 0;
};

}  // namespace nine
