// The rectangle of a node on a canvas. Layout puts the node's origin on its anchor, so the node's local
// position is its anchored position, its Position() is a canvas point, and node tweens work as they do in the
// world.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace nine {

class Layout;
class Widget;

// A width and a height, either of which may be left to the content.
using BoxSize = std::array<std::optional<float>, 2>;

// Every widget brings one, and takes its fields. A node without one passes its parent's area on to its
// children.
class Box final : public Component {
 public:
  // The node's own, added if it has none.
  static Box& Of(Node& node);

  void Describe(Fields& fields) override;

  // Around the node's origin, in its own space.
  const Rect& Area() const { return area; }
  // The upright rectangle that it covers on the canvas.
  Rect CanvasArea() const { return node->WorldTransform().Bounds(area); }
  Vec2 GetSize() const { return area.Extent(); }
  float Width() const { return area.Width(); }
  float Height() const { return area.Height(); }

  // These lay it out at once. A stretched side takes no notice of its size.
  void SetSize(Vec2 value);
  void SetWidth(float width);
  void SetHeight(float height);
  // In parts of the parent, from its bottom left. Where min and max differ, the box stretches between them.
  void SetAnchor(const Rect& parts);
  // In parts of the box, from its bottom left. The node stays where it is and the box shifts around it.
  void SetPivot(Vec2 parts);
  void SetMargin(const Rect& sides);

  // The frame it would like around its origin, with the sides in `imposed` decided for it.
  Rect Measure(BoxSize imposed = {}) const;
  bool Stretches(int axis) const { return Anchor().min[axis] != Anchor().max[axis]; }
  // A Row, Column or Grid passes over a loose child, which keeps to its anchor.
  bool IsLoose() const { return loose; }
  // Whether one of its widgets keeps the children within it.
  bool Clips() const;
  const std::vector<Widget*>& Widgets() const { return widgets; }

 private:
  friend class Canvas;
  friend class Layout;
  friend class ScrollList;
  friend class Widget;
  friend void LayOut(Node&);

  enum class Reach { Shown, Everything };

  Rect Anchor() const;
  std::optional<Rect> ContentFrame(BoxSize known) const;
  void PlaceIn(const Rect& parentArea);
  static void PlaceChildren(const Node& node, const Rect& area, Reach reach);
  static void PlaceBranch(Node& node, const Rect& parentArea, Reach reach);

  std::optional<Rect> anchor;
  std::optional<Vec2> pivot;
  BoxSize size;
  Rect margin;  // min is left and bottom, max is right and top.
  bool loose = false;

  std::vector<Widget*> widgets;  // Of the same node.
  Layout* layout = nullptr;
  Rect area;
  bool isCanvas = false;
};

// Brings a branch up to date, hidden nodes too. It happens by itself when the branch is shown or moved and at
// the end of each frame; call it to read places straight after changing a text or the children of a row.
void LayOut(Node& node);

// A word such as "top-left", or [x, y], as parts of a rectangle from its bottom left.
Vec2 ReadSpot(const Data& data);
// One number, [sideways, upright] or [left, top, right, bottom].
Rect ReadSides(const Data& data);

}  // namespace nine
