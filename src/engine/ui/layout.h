// Rows, columns and grids. Each lines up those of its children that are active and have a box, and is as
// large as they need on any side that it is not given. A child's local position nudges it from its place.
#pragma once

#include "engine/ui/widget.h"

namespace nine {

class Layout : public Widget {
 public:
  static bool Takes(const Box& child) { return child.node->IsActive() && !child.IsLoose(); }

  void Describe(Fields& fields) override;
  bool HasContent() const override { return true; }
  Rect ContentFrame(BoxSize known) const override;
  void Arrange(const Rect& area) const;

  Vec2 spacing;
  Rect padding;            // min is left and bottom, max is right and top.
  Vec2 align{0.5f, 0.5f};  // Where the children gather, in parts of the box from its bottom left.

 protected:
  struct Cell {
    Box* child;
    Rect frame;   // Around the child's origin.
    Vec2 corner;  // Where its bottom left goes, from the bottom left of all the cells.
  };

  // Fills in each frame and corner, and gives the extent of them all. `room` is inside the padding.
  virtual Vec2 Pack(std::vector<Cell>& cells, BoxSize room) const = 0;
  // Left to right, or top to bottom. A child that stretches across the line fills it.
  Vec2 PackLine(std::vector<Cell>& cells, BoxSize room, int axis) const;

 private:
  std::vector<Cell> Cells() const;
};

class Row final : public Layout {
  Vec2 Pack(std::vector<Cell>& cells, BoxSize room) const override { return PackLine(cells, room, 0); }
};

class Column final : public Layout {
  Vec2 Pack(std::vector<Cell>& cells, BoxSize room) const override { return PackLine(cells, room, 1); }
};

// In reading order. A last row that is not full follows `align`.
class Grid final : public Layout {
 public:
  void Describe(Fields& fields) override;

  int columns = 1;
  std::optional<Vec2>
      cell;  // Every child is made this size. Left out, each sits in a cell that fits the largest.

 private:
  Vec2 Pack(std::vector<Cell>& cells, BoxSize room) const override;
};

}  // namespace nine
