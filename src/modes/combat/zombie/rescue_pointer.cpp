#include "modes/combat/zombie/rescue_pointer.h"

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

void RescuePointer::OnLateUpdate() {
  const ZombieModeManager& manager = ZombieModeManager::Instance();
  const Ref<CharacterZombieBase> survivor = manager.IsInPlay() ? manager.Stranded() : nullptr;
  badge->SetActive(survivor && !VisibleWorld().Contains(survivor->node->Position() + kChest));
  if (!badge->IsActive()) return;

  const Rect area = rim->CanvasArea();
  const Vec2 way = WorldToCanvas(survivor->node->Position() + kChest) - area.Centre();
  const Vec2 beyond = way / (area.Extent() / 2.f);
  Vec2 spot = area.Centre() + way / std::max(std::abs(beyond.x), std::abs(beyond.y));
  // Up or to the right, whichever is shorter: what it keeps clear of lies in a bottom corner.
  for (const Ref<Box>& control : keepClear) {
    const Rect zone = control->CanvasArea();
    const Rect reach{zone.min - Vec2(kBadgeReach), zone.max + Vec2(kBadgeReach)};
    if (!control->node->IsActiveInTree() || !reach.Contains(spot)) continue;
    const Vec2 up{0, reach.max.y - spot.y}, aside{reach.max.x - spot.x, 0};
    spot += up.y < aside.x ? up : aside;
  }
  badge->SetPosition(spot);
  arrow->SetRotation(AngleOf(way));
}

}  // namespace nine
