// A grid for judging motion by eye: a row for each move, its frames side by side.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace nine {

class ContactSheet final : public Overlay {
 public:
  struct Layout {
    int frames = 10;
    int cell = 190;  // The width of a frame, in pixels.
    float zoom = 1;
  };

  explicit ContactSheet(Layout layout) : layout(layout) {}

  // From "RIG[:SKIN+SKIN]:MOVE,MOVE". Throws if it or the rig is broken.
  void AddRows(const std::string& request);

  Size PixelSize() const;
  void Draw(Painter& painter) override;

 private:
  struct Row {
    std::string rig;
    std::vector<std::string> skins;
    std::string move;
    std::string label;
  };

  float RowHeight() const;
  void DrawRow(Painter& painter, const Row& row, const Rect& area);

  Layout layout;
  std::vector<Row> rows;
};

}  // namespace nine
