// One of the two throwers. "Bi" is a marble and "nem" a throw.
#pragma once

#include "core/characters/character_animation_controller.h"
#include "modes/playground/marbles/bi.h"

namespace nine {

// One who has won or been shot no longer takes a marble, throws or walks.
class CharacterGameBiController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetBi(Ref<Bi> marble);
  // Swings the arm. The marble leaves with this velocity when the move says so.
  void NembiAnim(Vec2 velocity);

  // To the throwing spot, and back to where they began.
  Routine MoveToPosNem(Callback<> arrived);
  Routine MoveToPosDich(Callback<> arrived);

  void Win();
  void Dead();

  bool InPosNem() const { return inposnem; }
  bool IsWin() const { return iswin; }
  bool IsLose() const { return islose; }

 private:
  void OnStart() override;
  void SetSkin();
  void HandleAnimationStateEvent(const TrackEntry& entry, std::string_view event);
  void Nembi();
  void Idle();
  Tween WalkTo(Vec2 place);
  void TurnRound();
  void SetAnimationWin();
  bool IsOut() const { return iswin || islose; }

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Skeleton> mainSkeleton;
  Ref<Node> hand;
  Ref<Node> name;
  Ref<Node> shadowFakeSpriteRender;
  Vec2 posNem;
  bool isPlayer = false;

  Ref<Bi> bi;  // In hand, or thrown last.
  Vec2 dirNem;
  Vec2 posdich;
  bool inposnem = false;
  bool iswin = false;
  bool islose = false;
};

}  // namespace nine
