// How a person of Rope Rescue looks and moves: idling, hanging from the rope, cheering and being knocked out.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace nine {

enum class HumanState { Idle, Rope, Win, Die, Jump, Attack1, AttackN, None };

class SetAnimationPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;

  // --- Looks

  // From `first` up to `limit`, but never the id that stands for the player.
  static int RandomBotBetween(int first, int limit);
  void InitSkin(int id);
  void SetSkinPlayer();
  const std::string& GetNameSkin() const { return nameSkin; }
  // Of a crowd that stands in two rows by turns, so that every face shows, drawn at `crowdScale` and `along`
  // to the right of its place, where a dock has room to spread the crowd.
  void StandInRow(int index, float along = 0);
  void SetOrderLayer(int value, bool isWin);
  void SetLayerSwing() { skeletonAnimation->sortingLayer = SortingLayer::Character; }

  // --- Moves

  void SetState(HumanState state);
  void SetAnimIdle();
  void SetAnimWalk();
  void SetAminStartSwing();
  // Its event "hit" is the blow landing.
  TrackEntry AttackZombie();

  // Bursts into paint and leaves the crowd. False, with nothing done, if it had already.
  bool KnockOut();

  // Something it has brought along, standing by it on the start dock. It is carried across in the front hand
  // and set down beside it where it arrives, and goes wherever it goes.
  void TakeAlong(Ref<Node> bag) { luggage = bag; }

 private:
  void OnStart() override;
  // When time runs out, wherever it is.
  void Death();

  void ShowAnim();
  void Loiter(std::string_view rest, float cheerChance);
  void SetAnimation(std::string_view name, bool loop, float timeScale = 1);
  void Completed_Anim();
  void SetPosPlayerSwing(bool swinging);
  void StepTo(Vec2 place);
  void PayDiamond();
  void PickUpLuggage();
  void SetDownLuggage();

  Ref<Skeleton> skeletonAnimation;
  Ref<Node> shadow;
  Ref<Node> halo;        // A pale glow behind it while it hangs, to part it from the canyon.
  Ref<Node> footing;     // Holds both, and moves up and down the deck.
  Ref<Node> objDiamond;  // Carried, and paid on arrival.
  Ref<Node> luggage;
  bool isCarrying = false;
  std::vector<std::string> gear;  // Skins worn over its own.
  std::string nameSkin;
  bool p2 = false;  // Placed by the level, so it dresses itself.
  bool isPlayer = false;
  // How much larger it is drawn while it stands in a crowd on a dock. On the rope it is the size that the
  // hazards and its collider are laid out for.
  float crowdScale = 1;

  int skinID = 0;
  HumanState humanState = HumanState::Idle;
  bool checkAnimIdle = false;  // The last move was the plain idle, so a dance is due.
  bool hasGetDiamond = false;
  bool hadDie = false;
  Timer nextMove;
};

}  // namespace nine
