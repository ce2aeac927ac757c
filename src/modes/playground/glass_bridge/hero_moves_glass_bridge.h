// The items that carry the player over the bridge: wings for anyone, and a way of their own for nine heroes.
#pragma once

#include "engine/particles/particle_emitter.h"
#include "modes/playground/glass_bridge/character_glass_bridge_controller.h"
#include "modes/playground/glass_bridge/tether.h"

namespace nine {

class HeroMovesGlassBridge final : public Component {
 public:
  using Move = Routine (HeroMovesGlassBridge::*)();

  void Describe(Fields& fields) override;

  // The move, and then the win. A player who is in mid-jump lands first, and may fall instead.
  // A record may hold another hero's item: the player then turns into its owner, who alone has the move.
  Routine Perform(Move move, std::optional<int> owner);
  bool IsUsingItem() const { return isUsingItem; }
  // Ends the move under way, if any, and puts its props away.
  void Interrupt();

  Routine Fly();
  Routine LuffyPull();       // Taffy grabs the far posts and lets her arms snap back.
  Routine SpiderPullBody();  // Bobbin swings on her yarn.
  Routine NarutoSkill();     // Smudge swaps places with the usher.
  Routine IronManFly();      // Rivet's jets.
  Routine HulkJump();        // Boulder leaps out of sight.
  Routine GokuCloud();       // Breeze whistles for a cloud.
  Routine ThorFly();         // Volta's mallet is a rotor.
  Routine BatmanPullBody();  // Hoot's grapple.
  Routine TheFlashRun();     // Zip is across before the glass notices.

 private:
  struct Swing {
    const char* cast;
    const char* swing;
    const char* land;
  };

  Routine WalkToTheEdge();
  Routine SwingOn(Ref<Tether> line, Swing moves);
  Routine Soar(float seconds);
  Routine Arrive();
  void TakeOff();
  void Freeze() { animation->SetTimeScaleCurrentAnim(0); }
  Node& Hero() const { return *player->node; }

  Ref<CharacterGlassBridgeController> player;
  Ref<CharacterAnimationController> animation;
  Ref<ParticleEmitter> stardust;     // Trails the player through the air.
  Ref<Node> cloudPlayerTargetPoint;  // Beside the player.

  Ref<Node> playerStartPoint;
  Ref<Node> playerPullTargetPoint;  // On the far platform.
  Ref<Node> spiderTargetPoint;      // Where yarn and grapple catch.
  Ref<Node> luffyTarget1;
  Ref<Node> luffyTarget2;
  Ref<Node> hulk1;  // The top of the leap.
  Ref<Node> enemyTrans;

  Ref<Node> props;  // Parent of all that follow, each hidden until it is used.
  Ref<Tether> silkObject;
  Ref<Tether> batmanHandObject;
  Ref<Tether> luffyHand1;
  Ref<Tether> luffyHand2;
  Ref<Node> hulkEffect;
  Ref<Node> gokuCloud;
  Ref<Node> gokuCloudPos;  // The seat.

  bool isUsingItem = false;
};

}  // namespace nine
