// The rules of the scene Tsunami. The course slides towards the column; it is won when its end goes by and
// lost when the last runner is pushed into the wave. Either way it begins again.
#pragma once

#include "engine/ui/touch_area.h"
#include "modes/rope_and_run/tsunami/player_tsunami.h"

namespace nine {

class TsunamiCourse final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Press();
  void MarkJump(PlayerTsunami& leader);
  Routine Judge();

  Ref<Body> course;
  float speed = 3;  // Units a second.
  Prefab jumpMark;
  Ref<Node> finish;
  Ref<Node> triggerDead;
  Ref<TouchArea> inputArea;
  Ref<Node> hint;
};

}  // namespace nine
