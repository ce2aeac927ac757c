/*
 * Works out afresh in each late update whether the badge is shown, where it sits and which way its
 * arrow turns, keeping nothing from the frame before. The line from the middle of the rim's box to
 * the survivor's chest is cut at the border, and the spot found there is then moved out of the
 * zone of each active control it falls in.
 */
#include "modes/combat/zombie/rescue_pointer.h"

#include <array>
#include <optional>

#include "engine/camera/view.h"
#include "engine/ui/canvas.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {
namespace {

constexpr float kBadgeReach = 80;  // Canvas units from its middle to the tip of its arrow.

}  // namespace

void RescuePointer::Describe(Fields& fields) {
  fields.Required("rim", rim);
  fields.Required("badge", badge);
  fields.Required("arrow", arrow);
  fields.Optional("keepClear", keepClear);
}

bool RescuePointer::IsUnderControl(Vec2 spot) const {
  return std::ranges::any_of(keepClear, [spot](const Ref<Node>& control) {
    // A control that is not active covers nothing, so it cannot bring up the badge.
    return control->IsActiveInTree() && Box::Of(*control).CanvasArea().Contains(spot);
  });
}

void RescuePointer::OnLateUpdate() {
  const ZombieModeManager& manager = ZombieModeManager::Instance();
  const Ref<CharacterZombieBase> survivor = manager.IsInPlay() ? manager.Stranded() : nullptr;
  // The zero vector is only a filler: with no survivor, the test below stops before it looks at
  // the chest.
  const Vec2 chest = survivor ? survivor->node->Position() + kChest : Vec2();
  badge->SetActive(survivor && (!VisibleWorld().Contains(chest) || IsUnderControl(WorldToCanvas(chest))));
  if (!badge->IsActive()) return;

  const Rect area = rim->CanvasArea();
  const Vec2 way = WorldToCanvas(chest) - area.Centre();
  // Scaling by the larger ratio puts the spot on the border. With half extents of 400 by 200 and a
  // way of (800, 100), the ratios are 2 and 0.5, so the way is divided by 2 and the spot lies at
  // (400, 50) from the middle, on the right edge.
  const Vec2 beyond = way / (area.Extent() / 2.f);
  Vec2 spot = area.Centre() + way / std::max(std::abs(beyond.x), std::abs(beyond.y));
  // Each control tests the spot as the ones before it left it, so the order of the list matters.
  for (const Ref<Node>& control : keepClear) {
    const Rect zone = Box::Of(*control).CanvasArea();
    const Rect reach{zone.min - Vec2(kBadgeReach), zone.max + Vec2(kBadgeReach)};
    if (!control->IsActiveInTree() || !reach.Contains(spot)) continue;
    // Along the rim, the shorter way round.
    const std::array outs{Vec2(reach.min.x, spot.y), Vec2(reach.max.x, spot.y), Vec2(spot.x, reach.min.y),
                          Vec2(spot.x, reach.max.y)};
    std::optional<Vec2> nearest;
    for (const Vec2& out : outs)
      if (area.Contains(out) && (!nearest || Distance(spot, out) < Distance(spot, *nearest))) nearest = out;
    // When no way out lies within the box, the spot stays where it was.
    if (nearest) spot = *nearest;
  }
  badge->SetPosition(spot);
  // The angle is taken from the middle of the box, so moving the badge aside does not turn the
  // arrow.
  arrow->SetRotation(AngleOf(way));
}

}  // namespace nine
