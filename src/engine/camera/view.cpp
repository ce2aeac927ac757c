/*
 * Derives one transform from the visible rectangle and the window's size, and inverts it for the
 * way back.
 */
#include "engine/camera/view.h"

#include "engine/camera/camera.h"

namespace nine {
namespace {

struct WindowShape {
  Vec2 size{1280, 720};
};

Transform ViewOf(const Rect& shown) {
  const float scale = WindowSize().y / shown.Height();
  // The negative scale turns y over. For a view from y = -5 to 5 in a window 720 high, scale is 72
  // and y = 5 lands on pixel 360 - 360 = 0.
  return Transform::From(Vec2(-shown.min.x, shown.max.y) * scale, 0, {scale, -scale});
}

}  // namespace

Vec2 WindowSize() { return PerRun<WindowShape>().size; }

void SetWindowSize(Size pixels) {
  // Other sizes are ignored, since the window's height is a divisor here and in Camera::Aspect.
  if (pixels.x > 0 && pixels.y > 0) PerRun<WindowShape>().size = pixels;
}

Vec2 WindowToWorld(Vec2 pixel) { return ViewOf(VisibleWorld()).Inverse().Point(pixel); }
Vec2 WorldToWindow(Vec2 point) { return ViewOf(VisibleWorld()).Point(point); }

Rect VisibleWorld() {
  if (const Ref<Camera> camera = MainCamera())
    return Rect::Around(camera->node->Position(), camera->ViewSize());
  return Rect::Around({}, WindowSize() * (2 * Camera::kDefaultSize / WindowSize().y));
}

Transform ShakenView() {
  const Ref<Camera> camera = MainCamera();
  return ViewOf(VisibleWorld()) * Transform::From(camera ? -camera->ShakeOffset() : Vec2());
}

}  // namespace nine
