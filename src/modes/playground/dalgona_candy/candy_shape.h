// The shape stamped into a round sweet. The line to trace and the pieces around it are all cut from this one
// outline, so they always fit together.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/fields.h"

namespace nine {

// Counter-clockwise, with the last point joined to the first.
using Contour = std::vector<Vec2>;

struct CandyShape {
  struct Corner {
    void Describe(Fields& fields);

    Vec2 at;
    float bend = 0;      // Degrees that the line turns left on its way to the next corner.
    bool crack = false;  // A crack runs from here to the rim, straight away from the sweet's centre.
  };

  void Describe(Fields& fields);

  // In short, nearly even steps from the first corner.
  Contour Outline() const;
  // What lies between the outline and the rim, from each crack to the next.
  std::vector<Contour> Pieces() const;

  std::vector<Corner> corners;  // Counter-clockwise.
  float radius = 2.8f;          // Of the whole sweet.
};

// Three indices to a triangle. The contour may be concave, but must not cross itself.
std::vector<int> Triangulate(std::span<const Vec2> contour);

}  // namespace nine
