/*
 * Works out how much of the world a camera shows, its shake, and the iris that uncovers the view.
 * Zooming changes size while authoredSize stays as Describe read it, and ViewSize scales by their
 * ratio. The shake follows from the time since it began, so it needs no update each frame. Enabled
 * cameras join a list kept for the run, and MainCamera takes its last entry.
 */
#include "engine/camera/camera.h"

#include "engine/render/painter.h"

namespace nine {
namespace {

constexpr float kSmallestSize = 0.01f;
constexpr float kShakeDetune = 1.37f;  // The two axes swing at different rates, or the shake would be a line.
constexpr int kIrisSegments = 96;
constexpr float kIrisFeather = 2;  // Pixels.

struct RunningCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

void ShakePreset::Describe(Fields& fields) {
  fields.Optional("strength", strength);
  fields.Optional("seconds", seconds);
  fields.Optional("frequency", frequency);
}

void Camera::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("field", field);
  fields.Optional("background", background);
  fields.Optional("shakes", shakes);
  // ViewSize divides by the authored size, so one too near 0 is reported here.
  if (size < kSmallestSize) fields.Fail("size", "must be above 0");
  authoredSize = size;
}

void Camera::SetOrthographicSize(float value) { size = std::max(value, kSmallestSize); }

Tween Camera::ZoomTo(float orthographicSize, Pace pace) {
  return TweenValue(size, orthographicSize, pace, [this](float value) { SetOrthographicSize(value); });
}

float Camera::Aspect() const { return WindowSize().x / WindowSize().y; }

Vec2 Camera::ViewSize() const {
  const float aspect = Aspect();
  // The authored height, raised until the field fits both ways, then zoomed. With both sizes at 5,
  // a 16 by 9 field and an aspect of 4/3, max(10, 9, 12) shows 16 by 12; zooming to 2.5 halves
  // that.
  const float height = std::max({2 * authoredSize, field.y, field.x / aspect}) * size / authoredSize;
  return {height * aspect, height};
}

void Camera::Shake(int preset) { Shake(shakes.at(size_t(preset))); }

void Camera::Shake(const ShakePreset& preset) {
  shake = preset;
  shakeBegan = Time().Now();
}

Vec2 Camera::ShakeOffset() const {
  const auto elapsed = float(Time().Now() - shakeBegan);
  // Also catches the resting state, where seconds is 0, before the division by it.
  if (elapsed >= shake.seconds) return {};
  const float remaining = 1 - elapsed / shake.seconds;
  const float phase = 2 * kPi * shake.frequency * elapsed;
  // Squaring fades the shake quickly: halfway through, a quarter of the strength is left.
  return shake.strength * remaining * remaining * Vec2(std::sin(phase * kShakeDetune), -std::sin(phase));
}

Tween Camera::PlayEnterTransition(float seconds) {
  // A transition still under way would go on writing opening, so it has to stop first.
  transition.Kill();
  opening = 0;
  return transition = TweenValue(0, 1, seconds, [this](float value) { opening = value; })
                          .With(Ease::InOutQuad)
                          .InRealTime();
}

void Camera::DrawTransition(Painter& painter) const {
  if (opening >= 1) return;
  const Vec2 centre = painter.Shown().Centre();
  const float radius = opening * Length(centre);
  std::vector<MeshPoint> points;
  std::vector<int> triangles;
  for (int i = 0; i <= kIrisSegments; ++i) {
    const Vec2 outward = Direction(360.f * i / kIrisSegments);
    const int first = int(points.size());
    // Each spoke has three points: the clear inner edge, the solid edge and one far outside.
    // Colour blends between the first two, which softens the rim.
    points.push_back({outward * std::max(radius - kIrisFeather, 0.f), {}, palette::kClear});
    points.push_back({outward * radius});
    points.push_back({outward * Length(centre) * 2.f});
    // Joins this spoke to the one before in two bands, feather and solid. The first spoke has none
    // before it and adds no triangles; the second has first = 3 and begins with 0, 1, 4 and 0, 4,
    // 3.
    for (int ring = first; i > 0 && ring < first + 2; ++ring) {
      triangles.insert(triangles.end(), {ring - 3, ring - 2, ring + 1, ring - 3, ring + 1, ring});
    }
  }
  painter.DrawMesh({}, points, triangles, Transform::From(centre), {palette::kInk});
}

void Camera::OnEnable() { PerRun<RunningCameras>().list.emplace_back(this); }
void Camera::OnDisable() { std::erase(PerRun<RunningCameras>().list, Ref(this)); }

Ref<Camera> MainCamera() {
  const std::vector<Ref<Camera>>& running = PerRun<RunningCameras>().list;
  return running.empty() ? nullptr : running.back();
}

}  // namespace nine
