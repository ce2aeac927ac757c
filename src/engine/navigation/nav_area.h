// The ground that PathFollowers walk on. All who chase one target share one search, and each looks only at
// its nearest neighbours, so a crowd costs in step with its size.
#pragma once

#include <vector>

#include "engine/navigation/nav_grid.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/layers.h"

namespace nine {

// One to a scene. Obstacles are surveyed when it starts, and must not move.
class NavArea final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Route {
    Ref<Node> target;
    FlowField flow;
    double expires = 0;
  };

  static constexpr int kNobody = -1;

  struct Walker {
    Vec2 position;
    float radius;
    int nextInSquare;
  };

  void OnStart() override;
  void OnFixedStep() override;

  Vec2 WishOf(const PathFollower& follower);
  const FlowField& FlowTo(Ref<Node> target);
  void SortCrowd();
  Vec2 GiveWay(int index, Vec2 wish) const;

  Rect area;
  float cellSize = 0.5f;
  float clearance = 0.5f;  // How far from obstacles the ways keep.
  LayerMask obstacles;

  NavGrid grid;
  std::vector<Route> routes;

  // This step's followers, chained by the square that they stand in.
  Squares crowdSquares;
  std::vector<Walker> crowd;
  std::vector<int> firstInSquare;
};

}  // namespace nine
