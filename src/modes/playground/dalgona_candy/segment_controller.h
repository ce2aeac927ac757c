// One short step of the line that the needle must trace.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace nine {

class SegmentController final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("spriteRender", spriteRender);
    fields.Required("myCollider", myCollider);
    fields.Required("missedMark", missedMark);
  }

  bool IsTraced() const { return isTrigger; }
  void ShowMissed(bool shown) { missedMark->SetActive(shown); }

  // Lights it up, and hides it from the needle.
  void TriggerSegment() {
    constexpr Color kTraced = Color::Hex(0xffe470);
    if (std::exchange(isTrigger, true)) return;
    myCollider->SetEnabled(false);
    ShowMissed(false);
    spriteRender->color = kTraced;
    spriteRender->Flash();
  }

 private:
  Ref<SpriteRenderer> spriteRender;
  Ref<BoxCollider> myCollider;
  Ref<Node> missedMark;

  bool isTrigger = false;
};

}  // namespace nine
