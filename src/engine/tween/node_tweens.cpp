// The tweens that a Node can start on itself.
#include "engine/scene/node.h"

namespace nine {
namespace {

// The length of the way, by which a pace given as a speed is turned into seconds.
float Span(float from, float to) { return std::abs(to - from); }
float Span(Vec2 from, Vec2 to) { return Distance(from, to); }

// The getter is called inside the plan, so the start value is the one at the tween's beginning,
// after any delay, and not the one when the tween was made.
template <class Value>
Tween Drive(Node* node, Value (Node::*get)() const, void (Node::*set)(Value), Value to, Pace pace) {
  return Tween(node, pace, [=] {
    const Value from = (node->*get)();
    // At exactly 1 the target itself is set, so no rounding from Lerp is left in the final value.
    return Tween::Course{Span(from, to), [=](float t) { (node->*set)(t == 1 ? to : Lerp(from, to, t)); }};
  });
}

// Drives x (0) or y (1) and leaves the other free for something else to move.
Tween DriveAxis(Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to,
                Pace pace) {
  return Tween(node, pace, [=] {
    const float from = (node->*get)()[axis];
    return Tween::Course{Span(from, to), [=](float t) {
                           // The whole vector is read afresh at each step, so MoveXTo and MoveYTo
                           // can run together without undoing each other's axis.
                           Vec2 value = (node->*get)();
                           value[axis] = t == 1 ? to : Lerp(from, to, t);
                           (node->*set)(value);
                         }};
  });
}

// Walks the path until the distance falls within a stretch. On (0, 0), (3, 0), (3, 4) a distance
// of 5 leaves 2 of the second stretch's 4, which gives (3, 2). Distances past the end give the
// last point. The path must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& path, float distance) {
  for (size_t i = 1; i < path.size(); ++i) {
    const float stretch = Distance(path[i - 1], path[i]);
    // An ease that dips below 0 gives a negative distance, which can land on a stretch of no
    // length; the test avoids dividing by it.
    if (distance < stretch) return Lerp(path[i - 1], path[i], stretch > 0 ? distance / stretch : 0);
    distance -= stretch;
  }
  return path.back();
}

// A Catmull-Rom curve through the points, as many short stretches.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  constexpr int kStretches = 12;
  // Past either end the nearest point is repeated, so the first and last pairs also have four
  // points to work with.
  const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
  std::vector<Vec2> curve;
  for (int i = 0; i + 1 < int(points.size()); ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < kStretches; ++step) {
      const float t = float(step) / kStretches;
      // At step 0 this is b itself, so the curve passes through the given points. Each pair adds
      // 12 points and the last point closes the curve: 3 points become 25.
      curve.push_back(b +
                      t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

}  // namespace

Tween Node::MoveTo(Vec2 to, Pace pace) { return Drive(this, &Node::Position, &Node::SetPosition, to, pace); }

Tween Node::MoveXTo(float x, Pace pace) {
  return DriveAxis(this, &Node::Position, &Node::SetPosition, 0, x, pace);
}

Tween Node::MoveYTo(float y, Pace pace) {
  return DriveAxis(this, &Node::Position, &Node::SetPosition, 1, y, pace);
}

Tween Node::MoveLocalTo(Vec2 to, Pace pace) {
  return Drive(this, &Node::LocalPosition, &Node::SetLocalPosition, to, pace);
}

Tween Node::MoveLocalXTo(float x, Pace pace) {
  return DriveAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, pace);
}

Tween Node::MoveLocalYTo(float y, Pace pace) {
  return DriveAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, pace);
}

Tween Node::ScaleTo(Vec2 to, Pace pace) { return Drive<Vec2>(this, &Node::Scale, &Node::SetScale, to, pace); }

Tween Node::RotateTo(float angle, Pace pace) {
  return Drive(this, &Node::Rotation, &Node::SetRotation, angle, pace);
}

Tween Node::FadeTo(float to, Pace pace) { return Drive(this, &Node::Opacity, &Node::SetOpacity, to, pace); }

Tween Node::JumpTo(Vec2 to, float height, Pace pace) {
  const auto plan = [=, this] {
    const Vec2 from = Position();
    const auto apply = [=, this](float t) {
      // The added height is 0 at both ends and peaks at `height` when t = 0.5; at t = 0.25 it is
      // three quarters of it.
      SetPosition(Lerp(from, to, t) + Vec2(0, 4 * height * t * (1 - t)));
    };
    // The arc is left out of the length, so a speed is measured along the straight line.
    return Tween::Course{Distance(from, to), apply};
  };
  return Tween(this, pace, plan).Linear();
}

Tween Node::FollowPath(std::vector<Vec2> points, Pace pace, PathShape shape) {
  return Tween(this, pace, [=, this]() mutable {
    // Changes the closure's own copy. The tween asks its plan once, so the start is inserted once,
    // and the path has at least that point.
    points.insert(points.begin(), Position());
    const std::vector<Vec2> path = shape == PathShape::Curved ? Smoothed(points) : points;
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return Tween::Course{
        length, [=, this](float t) { SetPosition(t == 1 ? path.back() : PointAlong(path, t * length)); }};
  });
}

Tween Node::Punch(float amount, float seconds) {
  // Two punches at once would each take the other's swelling for the resting size.
  punch.Complete();
  const auto plan = [=, this] {
    const Vec2 rest = Scale();
    // Swells, then shrinks, and dies away: with amount 0.2 the factor is 1.21 at t = 0.25 and 0.93
    // at t = 0.75. At t = 1 the last term is 0, which restores the resting scale exactly.
    return Tween::Course{
        0, [=, this](float t) { SetScale(rest * (1 + 1.4f * amount * std::sin(t * 2 * kPi) * (1 - t))); }};
  };
  return punch = Tween(this, seconds, plan).Linear();
}

}  // namespace nine
