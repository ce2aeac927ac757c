// A scene's own gravity, and which layers pass through each other. They hold while the component runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nine {

inline const Vec2 kUsualGravity{0, -9.81f};

class PhysicsRules final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 gravity = kUsualGravity;
  std::vector<std::array<std::string, 2>> ignore;
};

// Makes two layers neither collide nor trigger each other, or meet again. It lasts until the scene changes.
void SetLayersIgnored(std::string_view a, std::string_view b, bool ignored = true);

}  // namespace nine
