// The floor of a hole in the lane. It swallows a slow marble, but has no say in the score.
#pragma once

#include <vector>

#include "modes/playground/marbles/bi.h"

namespace nine {

class Hole final : public Component {
 public:
  // Whether a marble has ever stayed in it.
  bool IsWin() const { return isWin; }

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void CheckWin();

  std::vector<Ref<Bi>> listBi;
  bool isWin = false;
};

}  // namespace nine
