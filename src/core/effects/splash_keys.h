// The pool keys of the splashes that mark a knock-out, a new one picked for each: paint for a figure, mould
// and stuffing for a rag doll. Their prefabs are effects/Blood0 to Blood5 and BloodGreen0 to BloodGreen5.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace nine {

inline constexpr int kSplashColours = 6;

inline std::string AnyPaintSplash() { return "Blood" + std::to_string(Random().Range(0, kSplashColours)); }
inline std::string AnyMouldSplash() {
  return "BloodGreen" + std::to_string(Random().Range(0, kSplashColours));
}

}  // namespace nine
