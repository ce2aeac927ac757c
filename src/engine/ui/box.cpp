/*
 * Works out where interface boxes lie. A change through a setter calls LayOut, which climbs to the
 * highest node affected and then goes down the branch. On the way each box gets its area from its
 * anchor, margin, size and content, unless it is a canvas or its parent's layout takes it. Areas
 * are relative to the node's origin, and parents are settled before their children, who need the
 * parent's area.
 */
#include "engine/ui/box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace nine {
namespace {

// AnchorOfWord computes anchors from these positions, so the order matters: nine spots row by row
// from the bottom left, three strips across, three strips upright, then the whole.
constexpr std::string_view kAnchorWords[] = {"BottomLeft",  "Bottom",        "BottomRight",  "Left",
                                             "Centre",      "Right",         "TopLeft",      "Top",
                                             "TopRight",    "StretchBottom", "StretchX",     "StretchTop",
                                             "StretchLeft", "StretchY",      "StretchRight", "Stretch"};
constexpr int kSpotWords = 9;

const Rect kWhole{{0, 0}, {1, 1}};
const Vec2 kMiddle(0.5f);

Rect AnchorOfWord(int word) {
  // TopRight is word 8: 8 % 3 and 8 / 3 are both 2, which halves to the point (1, 1). StretchTop
  // is word 11, so its strip lies at height 1.
  const float across = float(word % 3) / 2;
  if (word < kSpotWords) return Rect::Around({across, float(word / 3) / 2}, {});
  if (word < kSpotWords + 3) return {{0, across}, {1, across}};
  if (word < kSpotWords + 6) return {{across, 0}, {across, 1}};
  return kWhole;
}

Rect ReadAnchor(const Data& data) {
  if (data.IsText()) return AnchorOfWord(ReadChoice(data, kAnchorWords));
  // Two numbers are a point, an anchor without extent; otherwise a full rectangle is read.
  return data.Items().size() == 2 ? Rect::Around(data.As<Vec2>(), {}) : data.As<Rect>();
}

// A strip along an edge lies inside that edge.
Vec2 PivotOfStrip(const Rect& anchor) {
  const auto along = [&](int axis) {
    const bool onEdge =
        anchor.min[axis] == anchor.max[axis] && (anchor.min[axis] == 0 || anchor.min[axis] == 1);
    // For StretchTop this gives (0.5, 1): centred across, and with its top on the parent's top
    // edge.
    return onEdge ? anchor.min[axis] : 0.5f;
  };
  return {along(0), along(1)};
}

Rect AreaAround(const Node* node) {
  const Ref<Box> box = node ? node->GetAbove<Box>() : nullptr;
  return box ? box->Area() : CanvasArea();
}

}  // namespace

Vec2 ReadSpot(const Data& data) {
  if (!data.IsText()) return data.As<Vec2>();
  // Just the nine spot words are offered, as a strip is no single point. A spot has no extent, so
  // its min is the point.
  return AnchorOfWord(ReadChoice(data, std::span(kAnchorWords).first(kSpotWords))).min;
}

Rect ReadSides(const Data& data) {
  // One value or a pair serves opposite sides alike: x for left and right, y for bottom and top.
  if (!data.IsList() || data.Items().size() == 2) return {data.As<Vec2>(), data.As<Vec2>()};
  const auto [left, top, right, bottom] = data.As<std::array<float, 4>>();
  // Four numbers come as left, top, right, bottom, while min holds left and bottom: 1, 2, 3, 4
  // becomes min (1, 4) and max (3, 2).
  return {{left, bottom}, {right, top}};
}

Box& Box::Of(Node& node) {
  const Ref<Box> own = node.Get<Box>();
  return own ? *own : node.Add<Box>();
}

void Box::Describe(Fields& fields) {
  if (const Data data = fields.Take("anchor")) anchor = ReadAnchor(data);
  if (const Data data = fields.Take("pivot")) pivot = ReadSpot(data);
  if (const Data data = fields.Take("margin")) margin = ReadSides(data);
  if (const Data data = fields.Take("size")) size = {data.As<Vec2>().x, data.As<Vec2>().y};
  // Read after "size", so a width or height given as well replaces that half of it.
  fields.Optional("width", size[0]);
  fields.Optional("height", size[1]);
  fields.Optional("loose", loose);
}

void Box::SetSize(Vec2 value) {
  size = {value.x, value.y};
  LayOut(*node);
}

void Box::SetWidth(float width) {
  size[0] = width;
  LayOut(*node);
}

void Box::SetHeight(float height) {
  size[1] = height;
  LayOut(*node);
}

void Box::SetAnchor(const Rect& parts) {
  anchor = parts;
  LayOut(*node);
}

void Box::SetPivot(Vec2 parts) {
  pivot = parts;
  LayOut(*node);
}

void Box::SetMargin(const Rect& sides) {
  margin = sides;
  LayOut(*node);
}

bool Box::Clips() const {
  return std::ranges::any_of(widgets,
                             [](const Widget* widget) { return widget->IsRunning() && widget->Clips(); });
}

// With nothing to say how large it is, a box fills its parent.
Rect Box::Anchor() const {
  if (anchor) return *anchor;
  const bool hasSize = size[0] || size[1] || std::ranges::any_of(widgets, &Widget::HasContent);
  return hasSize ? Rect{kMiddle, kMiddle} : kWhole;
}

std::optional<Rect> Box::ContentFrame(BoxSize known) const {
  // A layout speaks for the content before any widget does.
  if (layout) return layout->ContentFrame(known);
  // The last, so that a plate takes the size of the text on it.
  const auto source = std::find_if(widgets.rbegin(), widgets.rend(), std::mem_fn(&Widget::HasContent));
  if (source == widgets.rend()) return std::nullopt;
  return (*source)->ContentFrame(known);
}

Rect Box::Measure(BoxSize imposed) const {
  // Axis by axis, a size imposed by stretching goes before the box's own. Content is asked for
  // just when an axis is still open, and counts as empty if there is none.
  const BoxSize known{imposed[0] ? imposed[0] : size[0], imposed[1] ? imposed[1] : size[1]};
  const Rect content = known[0] && known[1] ? Rect() : ContentFrame(known).value_or(Rect());
  const Vec2 extent(std::max(0.f, known[0].value_or(content.Width())),
                    std::max(0.f, known[1].value_or(content.Height())));

  Rect frame = Rect::Around({}, extent);
  if (pivot || Stretches(0) || Stretches(1)) {
    // With extent (200, 50) and pivot (0.5, 1) the frame runs from (-100, -50) to (100, 0), which
    // puts the pivot on the origin.
    frame.min = -extent * pivot.value_or(PivotOfStrip(Anchor()));
  } else {
    // Without a pivot, an axis sized by content keeps the content's own offset, and a known one
    // stays centred on the origin.
    for (const int axis : {0, 1}) frame.min[axis] = known[axis] ? frame.min[axis] : content.min[axis];
  }
  return {frame.min, frame.min + extent};
}

void Box::PlaceIn(const Rect& parentArea) {
  const Rect parts = Anchor();
  // In a parent 400 wide, a full stretch with margins 10 and 20 spans 10 to 380, so 370 is
  // imposed. An axis that does not stretch takes no margin here.
  const Rect span{parentArea.min + parentArea.Extent() * parts.min + margin.min,
                  parentArea.min + parentArea.Extent() * parts.max - margin.max};
  BoxSize imposed;
  for (const int axis : {0, 1}) {
    if (Stretches(axis)) imposed[axis] = span.Extent()[axis];
  }
  area = Measure(imposed);

  Vec2 origin = parentArea.min + parentArea.Extent() * parts.min;
  for (const int axis : {0, 1}) {
    // Moves the origin so that the area starts where the span does: for a width of 370 about a
    // middle pivot, area.min is -185 and the origin lands at 10 + 185 = 195.
    if (imposed[axis]) origin[axis] = span.min[axis] - area.min[axis];
  }
  node->SetOrigin(origin);
}

void Box::PlaceBranch(Node& node, const Rect& parentArea, Reach reach) {
  Box* box = node.Get<Box>().Get();
  // A node without a box is passed through, and its children are placed in the same area as it was
  // given.
  if (!box) return PlaceChildren(node, parentArea, reach);

  const Ref<Box> parent = node.Parent() ? node.Parent()->Get<Box>() : nullptr;
  if (box->isCanvas) {
    box->area = nine::CanvasArea();
  } else if (!(parent && parent->layout && Layout::Takes(*box))) {
    box->PlaceIn(parentArea);
  }
  // This must come before the children: PlaceBranch leaves those the layout takes where Arrange
  // put them, and goes straight on to their own contents.
  if (box->layout) box->layout->Arrange(box->area);
  PlaceChildren(node, box->area, reach);
}

void Box::PlaceChildren(const Node& node, const Rect& area, Reach reach) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (reach == Reach::Everything || node.Child(i).IsActive()) PlaceBranch(node.Child(i), area, reach);
  }
}

void LayOut(Node& node) {
  // A child of a row moves its siblings, and may change the size of the row.
  Node* top = &node;
  while (top->Parent() && top->Parent()->Get<Layout>()) top = top->Parent();
  // Starting above every enclosing layout matters, since a box that its parent's layout takes
  // would not be placed by PlaceBranch. Inactive children are laid out too.
  Box::PlaceBranch(*top, AreaAround(top->Parent()), Box::Reach::Everything);
}

}  // namespace nine
