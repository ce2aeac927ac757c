// A trail of fading afterimages behind the skeleton on the same node.
#pragma once

#include <vector>

#include "engine/data/palette.h"
#include "engine/skeleton/posture.h"
#include "engine/skeleton/skeleton.h"

namespace nine {

class SkeletonGhost final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  bool ghosting = false;  // Once it is cleared, the trail still fades out.
  Color color = palette::kWhite.WithAlpha(0.3f);
  float interval = 0.07f;  // Seconds between afterimages.
  float lifetime = 0.35f;

 private:
  struct Afterimage {
    double born = 0;
    Transform place;
    Rect bounds;
    std::vector<Piece> pieces;
  };

  void OnLateUpdate() override;
  void OnDisable() override { trail.clear(); }

  Ref<Skeleton> skeleton;
  Vec2 lastPosition;
  std::vector<Afterimage> trail;  // Oldest first.
};

}  // namespace nine
