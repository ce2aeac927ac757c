// The splash of paint that marks a knock-out.
#pragma once

#include <string>

#include "framework/pool/content_mgr.h"

namespace nine {

// In one of six colours, over the head of a figure that stands at `feet`.
inline void SplashPaint(Vec2 feet) {
  constexpr int kColours = 6;
  constexpr float kSeconds = 1.5f;
  ContentMgr::Show("Blood" + std::to_string(Random().Range(0, kColours)), feet + Vec2(0, 2), kSeconds);
}

}  // namespace nine
