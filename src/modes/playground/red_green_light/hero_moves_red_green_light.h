// The items that the player's runner has to perform: seven ways to topple the guards, and three to skip the
// race.
#pragma once

#include <array>

#include "core/characters/character_animation_controller.h"
#include "engine/render/line_renderer.h"

namespace nine {

class CharacterRedGreenLight;

// It sits beside the runner. The player's presses are held back for as long as a move lasts.
class HeroMovesRedGreenLight final : public Component {
 public:
  using Move = Routine (HeroMovesRedGreenLight::*)();

  void Describe(Fields& fields) override;

  Routine Perform(Move move);
  // Ends the move under way, if any, puts its props away and frees the input.
  void Interrupt();

  // --- At the guards

  Routine ActiveGun();     // Anyone's cork gun.
  Routine LuffyPunch();    // Taffy stretches an arm across the field.
  Routine SilkShoot();     // Bobbin's yarn.
  Routine IronmanShoot();  // Rivet's lamp.
  Routine HulkShoot();     // Boulder's rocks.
  Routine ThorShoot();     // Volta's mallet.
  Routine BatmanShoot();   // Hoot's quill.

  // --- To the finish

  Routine NarutoRun();    // Smudge runs, swapping places with puffs of smoke.
  Routine GokuTele();     // Breeze blinks.
  Routine TheFlashRun();  // Zip dashes.

 private:
  static constexpr int kGuards = 2;

  void OnLateUpdate() override;

  // From the hand. The guard falls as it arrives.
  Routine Throw(Ref<Node> missile, int guard);
  Routine ThrowYarn(int guard);
  Routine ThrowRock(int guard);
  Routine ThrowAndCatch(Ref<Node> missile, int guard, const char* throwMove, const char* catchMove);
  Routine FlashBeam(int guard);
  // Holds the pose for a beat after the last shot.
  Routine WaitGun();
  void Strike(int guard);
  void RunForTheLine();
  void SwapTo(Vec2 place);
  Routine ArriveAt(Vec2 place, const char* arrival);
  Vec2 Hand() const;

  Ref<CharacterRedGreenLight> runner;
  Ref<CharacterAnimationController> characterAnimationControl;

  std::array<Ref<Node>, kGuards> enemyPos;  // Where to hit each guard.
  std::vector<Ref<Node>> narutoTelePos;     // Nearest first.
  Ref<Node> endPosNaruto;                   // Past the finish.
  float webSpeed = 12;                      // Of everything thrown, in units a second.

  Ref<LineRenderer> dashTrail;
  Ref<Node> props;  // Parent of all that follow, each hidden until it is used.
  Ref<LineRenderer> luffyRoot;
  Ref<Node> luffyHand;
  std::array<Ref<Node>, kGuards> fire;
  std::array<Ref<Node>, kGuards> hulkFire;
  Ref<LineRenderer> laserIronmanLinerender;
  Ref<Node> thorHammer;
  Ref<Node> batmanFire;

  Tween moveX;
};

}  // namespace nine
