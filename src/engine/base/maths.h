// Small arithmetic on numbers, points and transforms. Angles are degrees, counter-clockwise from +x.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace nine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// `t` is not clamped, so that eases can overshoot.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// How far `value` lies from `a` to `b`, within 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Direction(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }

// Zero stays zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-6f ? v / length : Vec2();
}

inline Vec2 Rotated(Vec2 v, float angle) {
  const Vec2 axis = Direction(angle);
  return axis * v.x + Perpendicular(axis) * v.y;
}

// The shorter turn from one angle to another, from -180 to 180.
inline float AngleBetween(float from, float to) { return std::remainder(to - from, 360.f); }

// One step of at most `step`, ending exactly on `to`.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// Where a space's axes and origin lie in the space around it.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves.
  static Transform From(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}) {
    const Vec2 axis = rotation == 0 ? Vec2(1, 0) : Direction(rotation);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  bool Mirrors() const { return Cross(x, y) < 0; }

  // The upright rectangle that holds `local` once transformed.
  Rect Bounds(const Rect& local) const {
    const Vec2 size = local.Extent();
    return Rect::Around(Point(local.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                std::abs(x.y) * size.x + std::abs(y.y) * size.y});
  }

  // A transform of zero scale has no inverse; only its move is undone.
  Transform Inverse() const {
    const float area = Cross(x, y);
    if (std::abs(area) < 1e-12f) return From(-origin);
    const Transform turn{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    return {turn.x, turn.y, -turn.Vector(origin)};
  }

  // `parent * child`.
  Transform operator*(const Transform& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  bool operator==(const Transform&) const = default;
};

}  // namespace nine
