// The tag that runs along the lane with a marble once it has landed, and reads off how far it has gone.
#pragma once

#include "engine/animator/animator.h"
#include "engine/text/world_text.h"
#include "modes/playground/marbles/bi.h"

namespace nine {

class MarbleMarker final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Hides it if the marble is absent or has not landed.
  void Follow(Ref<Bi> marble);
  void ShowVerdict(bool won) { animator->SetTrigger(won ? "won" : "lost"); }

 private:
  Ref<Animator> animator;
  Ref<WorldText> reading;
  Ref<Node> throwLine;
};

}  // namespace nine
