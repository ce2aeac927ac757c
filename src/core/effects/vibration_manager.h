// Haptics, when the player has them switched on.
#pragma once

#include "core/data/game_data.h"
#include "engine/device/device.h"

namespace nine {

using HapticType = platform::Haptic;

namespace VibrationManager {

inline HapticType GetHapticType(HapticType type) { return NameOf(type).empty() ? HapticType::None : type; }

inline void Vibrate(HapticType type) {
  if (GameData::I().Vibrate() && GetHapticType(type) != HapticType::None) PlayHaptic(type);
}

}  // namespace VibrationManager
}  // namespace nine
