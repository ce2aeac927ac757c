// The splash of paint that marks a knock-out.
#pragma once

#include "core/effects/splash_keys.h"
#include "engine/skeleton/skeleton.h"
#include "framework/pool/content_mgr.h"

namespace nine {

// Paint of any colour, over the figure's head and to its size.
inline void SplashPaint(const Skeleton& figure) {
  constexpr float kSeconds = 1.5f;
  constexpr float kUsualScale = 0.45f;  // At which a figure is 2 units tall.

  const float size = Length(figure.node->WorldTransform().y) / kUsualScale;
  const Ref<Node> splash =
      ContentMgr::Show(AnyPaintSplash(), figure.node->Position() + Vec2(0, 2 * size), kSeconds);
  if (splash) splash->SetScale(size);
}

}  // namespace nine
