// What every component of the canvas has in common. To draw something new, derive from Widget; to be pressed,
// from Control.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace nine {

class Painter;

// How a node is drawn this frame. It moves no node, so it never fights a tween.
struct WidgetLook {
  Color tint;       // For the whole branch; its alpha includes the nodes' opacity.
  float scale = 1;  // For the whole branch, about the middle of the box.
  Vec2 childShift;
  Color childTint;
  Sprite face;  // Stands in for the sprite of the node's own Image.
};

class Widget : public Component {
 public:
  // Takes the fields of the Box. An override calls this one too.
  void Describe(Fields& fields) override;

  Box& GetBox();
  // Around the node's origin, in its own space.
  const Rect& Area() { return GetBox().Area(); }

  // Whether it has a size of its own, and if so the frame it would take around the node's origin.
  virtual bool HasContent() const { return false; }
  virtual Rect ContentFrame(BoxSize /*known*/) const { return {}; }

  // Whether a pointer stops here rather than going on to what lies beneath.
  virtual bool BlocksPointer() const { return false; }
  // Whether its children show, and can be pressed, only within its box.
  virtual bool Clips() const { return false; }

  virtual void Restyle(WidgetLook&) {}
  // Beneath the node's children. Places itself with node->WorldTransform().
  virtual void Draw(Painter&, const WidgetLook&) {}

 protected:
  // An override calls this one too.
  void OnCreate() override;

 private:
  Box* box = nullptr;
};

// Hides whatever of its children lies outside its box.
class Mask final : public Widget {
 public:
  bool Clips() const override { return true; }
};

}  // namespace nine
