// Short buzzes that the player feels, on any game controller that can rumble.
#pragma once

#include <optional>

namespace nine::platform {

enum class Haptic {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void Play(Haptic haptic) = 0;
};

// Shakes every controller that is plugged in at the time, and does nothing when there is none.
class Rumble final : public HapticDevice {
 public:
  Rumble() = default;
  ~Rumble() override;
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  void Play(Haptic haptic) override;

 private:
  std::optional<bool> available;  // Unknown until first asked.
};

}  // namespace nine::platform
