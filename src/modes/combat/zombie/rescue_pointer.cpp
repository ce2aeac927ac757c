#include "modes/combat/zombie/rescue_pointer.h"

#include "engine/camera/view.h"
#include "engine/ui/canvas.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {

void RescuePointer::Describe(Fields& fields) {
  fields.Required("rim", rim);
  fields.Required("badge", badge);
  fields.Required("arrow", arrow);
}

void RescuePointer::OnLateUpdate() {
  const ZombieModeManager& manager = ZombieModeManager::Instance();
  const Ref<CharacterZombieBase> survivor = manager.IsInPlay() ? manager.Stranded() : nullptr;
  badge->SetActive(survivor && !VisibleWorld().Contains(survivor->node->Position() + kChest));
  if (!badge->IsActive()) return;

  const Rect area = rim->CanvasArea();
  const Vec2 way = WorldToCanvas(survivor->node->Position() + kChest) - area.Centre();
  const Vec2 beyond = way / (area.Extent() / 2.f);
  badge->SetPosition(area.Centre() + way / std::max(std::abs(beyond.x), std::abs(beyond.y)));
  arrow->SetRotation(AngleOf(way));
}

}  // namespace nine
