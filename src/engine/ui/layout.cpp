/*
 * Sizes and places the children of a layout node. ContentFrame and Arrange both collect cells and
 * run them through Pack, so the measured size and the final places follow the same rules. The
 * first only reports the extent; the second writes areas and origins to the children.
 */
#include "engine/ui/layout.h"

namespace nine {

void Layout::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("spacing", spacing);
  if (const Data data = fields.Take("padding")) padding = ReadSides(data);
  if (const Data data = fields.Take("align")) align = ReadSpot(data);
}

Rect Layout::ContentFrame(BoxSize known) const {
  const Vec2 border = padding.min + padding.max;
  for (const int axis : {0, 1}) {
    // A known side includes the padding, which comes off for packing and is added back to the
    // result.
    if (known[axis]) *known[axis] -= border[axis];
  }
  std::vector<Cell> cells = Cells();
  return Rect::Around({}, Pack(cells, known) + border);
}

void Layout::Arrange(const Rect& area) const {
  const Rect inside{area.min + padding.min, area.max - padding.max};
  std::vector<Cell> cells = Cells();
  const Vec2 extent = Pack(cells, {inside.Width(), inside.Height()});
  // Shares out the spare room: 300 packed into 500 with an align of 0.5 starts 100 in.
  const Vec2 start = inside.min + (inside.Extent() - extent) * align;
  for (const Cell& cell : cells) {
    cell.child->area = cell.frame;
    // `corner` is where the frame's bottom left goes, while the origin may lie elsewhere in the
    // frame. For a frame from -50 to 50 the origin lands 50 further on.
    cell.child->node->SetOrigin(start + cell.corner - cell.frame.min);
  }
}

std::vector<Layout::Cell> Layout::Cells() const {
  std::vector<Cell> cells;
  for (int i = 0; i < node->ChildCount(); ++i) {
    Box* child = node->Child(i).Get<Box>().Get();
    if (child && Takes(*child)) cells.push_back({child});
  }
  return cells;
}

Vec2 Layout::PackLine(std::vector<Cell>& cells, BoxSize room, int axis) const {
  const int across = 1 - axis;
  Vec2 extent;
  for (Cell& cell : cells) {
    BoxSize imposed;
    if (cell.child->Stretches(across)) imposed[across] = room[across];
    cell.frame = cell.child->Measure(imposed);
    if (&cell != &cells.front()) extent[axis] += spacing[axis];
    cell.corner[axis] = extent[axis];
    extent[axis] += cell.frame.Extent()[axis];
    extent[across] = std::max(extent[across], cell.frame.Extent()[across]);
  }
  // Needs a second pass, since the full extent is known only after every cell is measured.
  for (Cell& cell : cells) {
    cell.corner[across] = (extent[across] - cell.frame.Extent()[across]) * align[across];
    // A column fills from the top though y points up. Heights of 30 and 50 with a spacing of 10
    // make 90, so the corners 0 and 40 become 60 and 0.
    if (axis == 1) cell.corner.y = extent.y - cell.corner.y - cell.frame.Height();
  }
  return extent;
}

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.Required("columns", columns);
  fields.Optional("cell", cell);
  if (columns < 1) fields.Fail("columns", "must be 1 or more");
}

Vec2 Grid::Pack(std::vector<Cell>& cells, BoxSize) const {
  if (cells.empty()) return {};
  Vec2 largest;
  for (Cell& each : cells) {
    each.frame = each.child->Measure(cell ? BoxSize{cell->x, cell->y} : BoxSize{});
    largest = {std::max(largest.x, each.frame.Width()), std::max(largest.y, each.frame.Height())};
  }

  const int count = int(cells.size());
  // With fewer children than columns, no room is kept for the empty ones.
  const int across = std::min(columns, count);
  const int rows = (count + across - 1) / across;
  const Vec2 pitch = largest + spacing;
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    // Empty slots in the last row, which move it by the align: 5 children in 3 columns leave 1, so
    // at 0.5 that row shifts by half a slot.
    const float gaps = float(std::max(0, (row + 1) * across - count));
    const Vec2 slot(float(i % across) + gaps * align.x, float(rows - 1 - row));
    cells[i].corner = slot * pitch + (largest - cells[i].frame.Extent()) / 2.f;
  }
  // Each pitch carries a spacing, one more than there are gaps, so one comes off.
  return Vec2(across, rows) * pitch - spacing;
}

}  // namespace nine
