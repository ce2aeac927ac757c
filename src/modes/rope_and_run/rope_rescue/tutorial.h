// The first level's lesson, shown one step at a time.
#pragma once

#include <vector>

#include "framework/singletons/singleton.h"

namespace nine {

class Tutorial final : public SceneSingleton<Tutorial> {
 public:
  static constexpr int kHookTheRope = 0;
  static constexpr int kHold = 1;
  static constexpr int kKeepHolding = 2;  // Done when the start dock is empty.

  void Describe(Fields& fields) override;

  void SetCompletPart(int id);
  // Shows that step alone, unless it is done. Past the last, shows none.
  void CheckStepTutoral(int id);

 private:
  void OnStart() override;

  std::vector<Ref<Node>> stepTutorial;
  std::vector<bool> tutPart;  // Which are done.
};

}  // namespace nine
