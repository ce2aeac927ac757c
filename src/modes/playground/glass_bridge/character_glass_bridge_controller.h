// One jumper. Called to the start line, a bot crosses by itself; the player waits for a press at every row.
#pragma once

#include "core/characters/character_animation_controller.h"
#include "core/effects/depth_sorting.h"
#include "modes/playground/glass_bridge/step_in_glass.h"

namespace nine {

class CharacterGlassBridgeController final : public Component {
 public:
  void Describe(Fields& fields) override;

  int IndexSkin() const { return indexskin; }
  // Rows landed on safely, and so the row of the next jump.
  int CountJump() const { return countjump; }
  // In the air, or on the way to the start line.
  bool IsJumping() const { return jumping.IsRunning() || walking.IsRunning(); }
  bool IsWin() const { return isWin; }
  bool IsDead() const { return isDead; }

  void CallJump(Vec2 startLine);
  void JumpLeft() { Jump(GlassSide::Left); }
  void JumpRight() { Jump(GlassSide::Right); }

  void Win();
  // Falls through the bridge.
  void Lose();
  // Keels over on the spot.
  void Kill();

  // --- For the player's items

  void SetSkinBooster() { characterAnimationControl->SetGlassBoosterSkin(); }
  void Idle();
  void Move();
  // The run's legs keep pace with a walk at that speed, in units a second.
  void KeepPace(float speed);
  void StopMove();
  // Gives up any walk. A jump is not taken back: this waits for it to land.
  Wait Halt();
  void FaceTowards(float x);
  void SetGrounded(bool grounded) { shadown->SetActive(grounded); }
  // Until it is called with nothing, the order no longer follows the jumper's depth.
  void SetSortingOrder(std::optional<int> order);
  // Kicks up dust, to the jumper's size.
  void TouchDown();

  int indexJump = 0;  // Its turn.

 private:
  void OnCreate() override;

  void SetSkin(int id);
  bool IsOut() const { return isDead || isWin; }
  Routine MoveToStartPos(Vec2 startLine);
  void AutoJump();
  void Jump(GlassSide side);
  Routine Leap(Vec2 target, GlassSide side);
  void Land(GlassSide side);
  void Drop();
  Routine Fall();

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Skeleton> mainSkeleton;
  Ref<DepthSorter> depthSorter;
  Ref<Node> body;
  Ref<Node> name;
  Ref<Node> shadown;
  bool isBot = false;

  int indexskin = 0;
  int countjump = 0;
  bool isWin = false;
  bool isDead = false;
  Routine walking;
  Routine jumping;
};

}  // namespace nine
