// The endings, played on the stall's floor: the hero shows off the shape, eats the sweet, or drops it and is
// shot for that. Each routine ends when the result screen is due.
#pragma once

#include "modes/playground/common/enemy_red_green_light_controller.h"
#include "modes/playground/dalgona_candy/candy_controller.h"

namespace nine {

class CutScene final : public Component {
 public:
  void Describe(Fields& fields) override;

  Routine ShowWin(CandyType shape);
  // Boulder's way: no tracing, just teeth.
  Routine HulkSkill();
  Routine ShowLose(bool whileBreaking);
  // Back to the counter.
  void Revive();

 private:
  void OnStart() override { conTent->SetActive(false); }
  void Open();
  void SetSkin(int id);
  Routine Dead();
  void Kill();
  void StandIdle();

  Ref<Node> counter;  // What it takes the place of.
  Ref<Node> conTent;
  Ref<CharacterAnimationController> player;
  Ref<Skeleton> mainSkeleton;
  Ref<Node> shadowFakeSpriteRender;
  Ref<Node> name;
  Ref<EnemyRedGreenLightController> enemy;
  Ref<Node> cork;  // Flies whenever it is shown.
  Ref<Node> cheers;
};

}  // namespace nine
