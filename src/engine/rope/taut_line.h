// The geometry of a taut rope: the shortest line from an anchor to a movable tip that keeps to the same side
// of every obstacle as the way the tip has come.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/convex.h"

namespace nine {

class TautLine {
 public:
  // The tip keeps `clearance` away from every obstacle.
  TautLine(Vec2 anchor, float clearance);

  // Obstacles never move. The line runs `margin`, which must be above zero, outside the shape. Add them all
  // before the tip is moved, and none over the anchor.
  void AddObstacle(const Convex& shape, float margin);

  // Draws the tip straight towards `target`, however far that is. It slides along whatever is in its way, and
  // stops where it can get no nearer. Gives whether it got there.
  bool DragTo(Vec2 target);

  Vec2 Tip() const { return bends.back().point; }
  // From the anchor to the tip.
  std::vector<Vec2> Points() const;

 private:
  struct Obstacle {
    std::vector<Vec2> corners;
    Vec2 centre;
    Rect surroundings;  // Outside it, the tip is clear.

    Vec2 NearestTo(Vec2 point) const;
  };

  struct Bend {
    Vec2 point;
    int side = 0;  // Of the corner that holds it: 1 left, -1 right, 0 if nothing does.
  };

  std::optional<Vec2> StandClear(Vec2 point) const;
  void Tighten();
  std::vector<Vec2> CornersWithin(Vec2 a, Vec2 b, Vec2 c) const;
  std::vector<Bend> Shortcut(Vec2 a, Vec2 b, Vec2 c) const;

  float clearance;
  std::vector<Obstacle> obstacles;
  std::vector<Bend> bends;
};

}  // namespace nine
