// The one place where window pixels (y down from the top left) and world points become each other. With no
// Camera, the view is that of a default one at the origin.
#pragma once

#include "engine/base/maths.h"

namespace nine {

// In pixels. It is 1280x720 until the frame loop says otherwise.
Vec2 WindowSize();
void SetWindowSize(Size pixels);

// These three leave out the camera's shake, so that it never changes what a tap hits.
Vec2 WindowToWorld(Vec2 pixel);
Vec2 WorldToWindow(Vec2 point);
Rect VisibleWorld();

// From the world to the window, as it is drawn.
Transform ShakenView();

}  // namespace nine
