// The ground cut into squares that are open or blocked, and the ways across it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/maths.h"

namespace nine {

// Numbers the squares of an area row by row. A point outside belongs to the nearest square.
class Squares {
 public:
  Squares() = default;
  Squares(const Rect& area, float side);

  int Count() const { return columns * rows; }
  float Side() const { return side; }
  int At(Vec2 point) const;
  Vec2 Centre(int square) const;

  // Calls `visit(other, isDiagonal)` for the square itself and each of the up to eight around it.
  void ForEachAround(int square, auto visit) const {
    const int column = square % columns, row = square / columns;
    for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y) {
      for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x)
        visit(y * columns + x, x != column && y != row);
    }
  }

 private:
  Vec2 corner;
  float side = 1;
  int columns = 1;
  int rows = 1;
};

// For every square, the next one on the shortest way to one goal. The goal's own leads to itself.
using FlowField = std::vector<int>;

class NavGrid {
 public:
  NavGrid() = default;
  NavGrid(const Squares& squares, const std::function<bool(Vec2)>& isBlocked);

  bool IsClear(Vec2 from, Vec2 to) const;
  // Blocked squares are dear rather than closed, so a way leads out of one, and to a goal that stands in one.
  FlowField FlowTo(Vec2 goal) const;
  // A point a little way along the flow, or `goal` itself where the flow runs out.
  Vec2 Waypoint(const FlowField& flow, Vec2 from, Vec2 goal) const;

 private:
  Squares squares;
  std::vector<uint8_t> blocked;
};

}  // namespace nine
