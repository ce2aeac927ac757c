// How a popup springs open, part by part, and shrinks away. It runs in real time, so it works in a paused
// game.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nine::inline AnimToolUI {

// One animated part of a popup.
struct AnimUI {
  void Describe(Fields& fields);

  Ref<Node> parentObj;
  Ease easeAnim = Ease::OutBack;
  float timeDelay = 0;     // Before it opens, and before it closes in the custom close.
  float timeScale = 0.3f;  // Seconds that it takes to grow or shrink.
  float timeDelayChildren = 0.05f;
  std::vector<Ref<Node>> childrenObj;
};

// It opens whenever it is enabled, always part by part.
class AnimUIManager final : public Component {
 public:
  enum class AnimType { Sequence, Together, Custom };

  void Describe(Fields& fields) override;

  // Shrinks the parts, switches the first off and emits OnClose. Asking again meanwhile does nothing.
  void CloseAnim();
  bool IsClosing() const { return closing.IsRunning(); }

  Signal<> OnClose;

 private:
  void OnEnable() override { Open(); }

  Routine Open();
  Routine OpenChildren(AnimUI part);
  Routine Close();
  void ShrinkChildren(const AnimUI& part) const;

  AnimType animTypeClose = AnimType::Together;
  bool useAnimChildren = false;
  bool useTimeChildren = false;
  float timeScale = 0.2f;  // Seconds that a child takes to grow or shrink.
  float timeDelayOpen = 0.1f;
  float timeDelayClose = 0.2f;
  float timeDelayOpenChildren = 0.1f;
  Vec2 targetScale{1, 1};
  std::vector<AnimUI> animObj;  // The first is the main panel.

  Routine closing;
};

}  // namespace nine::inline AnimToolUI
