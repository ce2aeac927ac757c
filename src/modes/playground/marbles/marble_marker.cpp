/*
 * Follow moves the tag to a landed marble's x, keeps the tag's own height and writes the distance
 * thrown.
 */
#include "modes/playground/marbles/marble_marker.h"

#include <fmt/core.h>

namespace nine {
namespace {

constexpr float kUnitsPerMetre = 2;  // As chalked on the ground.

}  // namespace

void MarbleMarker::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields.Required("reading", reading);
  fields.Required("throwLine", throwLine);
}

void MarbleMarker::Follow(Ref<Bi> marble) {
  node->SetActive(marble && marble->HasLanded());
  if (!node->IsActive()) return;
  const float x = marble->node->Position().x;
  node->SetPosition({x, node->Position().y});
  // Distance grows towards smaller x: a line at 3 and a marble at -1 read 2.0 m, and a marble
  // behind the line reads 0.0 m.
  reading->SetText(fmt::format("{:.1f} m", std::max(0.f, throwLine->Position().x - x) / kUnitsPerMetre));
}

}  // namespace nine
