// What is worth a detour: coins, and people stranded in the canyon.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "modes/rope_and_run/rope_rescue/follow.h"

namespace nine {

class CoinInRope final : public Component {
 public:
  void Describe(Fields& fields) override;

  int CoinValue() const { return coinValue; }
  void ActiveDisplayValueText();
  // Floats up and is gone.
  Routine Collect();

 private:
  void OnStart() override;

  Ref<Collider> myCollider;
  Ref<WorldText> valueText;
  int coinValue = 0;
};

// Grabs on behind the first of the crowd to come by, and from then on is one of them.
class PeopleToHelp final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override { calling = CallForHelp(0); }
  void OnTriggerEnter(Collider& other) override;
  Routine CallForHelp(float delay);

  Ref<Follow> myFollow;
  Ref<Collider> boxCollider;
  std::vector<Sprite> listEmoti;
  Ref<SpriteRenderer> iconEmoti;
  Ref<Node> txt_Box;  // The speech bubble.

  bool isHelp = false;
  Routine calling;
};

}  // namespace nine
