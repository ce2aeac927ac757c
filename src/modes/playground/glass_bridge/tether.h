// A line from a figure's hand to this node: yarn, a rope, a stretched arm. Its children are the far end.
#pragma once

#include <string>

#include "engine/render/line_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace nine {

class Tether final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("line", line);
    fields.Required("bone", bone);
  }

  // Shows it in the hand and sends its end to `target`, where it is `farScale` of its size.
  Tween Shoot(Ref<Skeleton> figure, Vec2 target, float speed, float farScale) {
    holder = figure;
    const Vec2 hand = holder->BonePosition(bone);
    const float seconds = Distance(hand, target) / speed;
    node->SetPosition(hand);
    node->SetRotation(AngleOf(target - hand));
    node->SetActive(true);
    node->ScaleTo(farScale, seconds).Linear();
    return node->MoveTo(target, seconds).Linear();
  }

 private:
  void OnLateUpdate() override { line->points = {holder->BonePosition(bone), node->Position()}; }

  Ref<LineRenderer> line;
  std::string bone;
  Ref<Skeleton> holder;
};

}  // namespace nine
