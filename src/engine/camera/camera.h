// Looks straight at the world from its node's position.
#pragma once

#include <vector>

#include "engine/camera/view.h"
#include "engine/data/palette.h"
#include "engine/scene/component.h"

namespace nine {

class Painter;

struct ShakePreset {
  Vec2 strength{0.22f, 0.3f};  // World units, at the start.
  float seconds = 0.45f;
  float frequency = 13;  // Swings a second.

  void Describe(Fields& fields);
};

class Camera final : public Component {
 public:
  static constexpr float kDefaultSize = 5;

  void Describe(Fields& fields) override;

  // Half the height it shows, in world units, unless a narrow window makes it stand further back.
  float OrthographicSize() const { return size; }
  void SetOrthographicSize(float value);
  // KillTweens stops it.
  Tween ZoomTo(float orthographicSize, Pace pace);

  // Width over height.
  float Aspect() const;
  // The width and height that it really shows.
  Vec2 ViewSize() const;

  // Replaces any shake that is under way.
  void Shake(int preset = 0);
  void Shake(const ShakePreset& preset);
  Vec2 ShakeOffset() const;

  // Covers the world and opens a widening circle on it. Overlays stay on top.
  Tween PlayEnterTransition(float seconds = 0.7f);
  void DrawTransition(Painter& painter) const;

  Color background = palette::kSky;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float size = kDefaultSize;
  float authoredSize = kDefaultSize;
  Vec2 field;  // Shows whole at the authored size, whatever the window's shape.
  std::vector<ShakePreset> shakes = std::vector<ShakePreset>(1);
  ShakePreset shake{.seconds = 0};
  double shakeBegan = 0;
  float opening = 1;  // Of the enter transition.
  Tween transition;
};

// Of the running cameras, the one enabled last.
Ref<Camera> MainCamera();

}  // namespace nine
