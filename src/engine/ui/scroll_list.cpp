/*
 * Keeps one number, the offset, in the local position of the content node. OnUpdate moves it by
 * one of three ways: while held it only measures the finger's speed, with a goal it glides there,
 * and otherwise it coasts on what velocity is left. OnPress stops all movement, OnDrag places the
 * content directly, and OnRelease hands the measured speed to Fling. JumpTo also resets the state
 * of the other ways, so that none of them carries on from an old position.
 */
#include "engine/ui/scroll_list.h"

namespace nine {
namespace {

// Rates are per second, of an exponential approach.
constexpr float kFriction = 3;
constexpr float kBrakingPastEnd = 30;
constexpr float kGlideRate = 14;
constexpr float kSpeedTracking = 25;
constexpr float kStoppingSpeed = 30;
constexpr float kLongestStretch = 220;
constexpr float kWheelNotch = 180;

// The share that is left after `seconds`. Two half steps multiply to one whole step, so the frame
// rate does not matter.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

Rect AreaOf(const Node& item) {
  const Ref<Box> box = item.Get<Box>();
  return box ? box->Area() : Rect();
}

}  // namespace

void ScrollList::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("horizontal", horizontal);
  if (node->ChildCount() == 0) fields.Fail("content", "a list needs a child to scroll");
  content = &Box::Of(node->Child(0));
  content->anchor = horizontal ? Rect{{0, 0}, {0, 1}} : Rect{{0, 1}, {1, 1}};
}

void ScrollList::SetNormalizedPosition(float position) {
  LayOut(*node);
  const auto [min, max] = Limits();
  // Vertical offsets grow towards the bottom, hence the flip: with limits 0 and 600, position 0.25
  // gives 450.
  JumpTo(Lerp(min, max, Clamp01(horizontal ? position : 1 - position)));
}

void ScrollList::ScrollIntoView(Node& item) {
  LayOut(*node);
  const Rect itemArea = (node->WorldTransform().Inverse() * item.WorldTransform()).Bounds(AreaOf(item));
  const int axis = horizontal ? 0 : 1;
  // Half the room that the item leaves. A list of 600 and an item of 100 leave 250, so a centring
  // offset of 800 allows 550 to 1050. An item larger than the list leaves 0 and is centred.
  const float leeway = std::max(0.f, Area().Extent()[axis] - itemArea.Extent()[axis]) / 2;
  const float centred = CentringOffset(item);
  JumpTo(Clamped(std::clamp(Offset(), centred - leeway, centred + leeway)));
}

// Not by way of the canvas, since the list may be in a popup that is still scaled to nothing.
float ScrollList::CentringOffset(const Node& item) {
  Vec2 middle = AreaOf(item).Centre();
  for (const Node* step = &item; step && step != node; step = step->Parent()) {
    middle = Transform::From(step->Origin() + step->LocalPosition(), step->Rotation(), step->Scale())
                 .Point(middle);
  }
  // `middle` already contains the current offset, which cancels out here, so the result is the
  // same wherever the list stands.
  return Offset() + Along(Area().Centre() - middle);
}

ScrollList::Range ScrollList::Limits() {
  const Vec2 excess = content->GetSize() - Area().Extent();
  return {0, std::max(0.f, horizontal ? excess.x : excess.y)};
}

void ScrollList::JumpTo(float offset) {
  velocity = 0;
  goal.reset();
  pull = lastPull = offset;
  SetOffset(offset);
}

void ScrollList::GlideTo(float offset) {
  velocity = 0;
  goal = offset;
}

void ScrollList::OnUpdate() {
  const float seconds = Time().RealDelta();
  // Noted before the step, since the step may clear the very goal or velocity that shows there was
  // movement.
  wasMoving |= IsMoving();
  if (seconds <= 0) return;
  if (IsHeld()) {
    velocity =
        Lerp((pull - std::exchange(lastPull, pull)) / seconds, velocity, Decay(kSpeedTracking, seconds));
  } else if (goal) {
    Glide(seconds);
  } else {
    Coast(seconds);
  }
  if (!IsMoving() && std::exchange(wasMoving, false)) settled.Emit();
}

// Hidden in mid-glide, it arrives at once, so that a choice just made is not lost.
void ScrollList::OnDisable() {
  const bool arriving = goal.has_value();
  JumpTo(goal.value_or(Clamped(Offset())));
  wasMoving = false;
  if (arriving) settled.Emit();
}

void ScrollList::OnPress(const Touch&) { JumpTo(Offset()); }

void ScrollList::OnDrag(const Touch& touch) {
  dragging = dragging || WantsDrag(touch.position - touch.start);
  pull += Along(node->ToLocal(touch.position) - node->ToLocal(touch.position - touch.step));
  const float within = Clamped(pull);
  // Past an end the content follows at half the finger's pace at first and stays within
  // kLongestStretch: 100 too far shows as about 49.
  SetOffset(within + kLongestStretch * std::tanh((pull - within) / (2 * kLongestStretch)));
}

void ScrollList::OnRelease(const Touch&) {
  dragging = false;
  Fling(velocity);
}

bool ScrollList::OnWheel(Vec2 notches) {
  // Builds on a goal still being approached, so that quick notches add up.
  if (!IsHeld()) GlideTo(Clamped(goal.value_or(Offset()) + (notches.x - notches.y) * kWheelNotch));
  return true;
}

bool ScrollList::WantsDrag(Vec2 travel) {
  return Length(travel) > kDragThreshold && (std::abs(travel.x) > std::abs(travel.y)) == horizontal;
}

void ScrollList::SetOffset(float offset) {
  content->node->SetLocalPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

float ScrollList::Clamped(float offset) {
  const auto [min, max] = Limits();
  return std::clamp(offset, min, max);
}

void ScrollList::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const bool pastEnd = std::abs(offset - Clamped(offset)) > 0.01f;
  SetOffset(offset);
  velocity *= Decay(pastEnd ? kBrakingPastEnd : kFriction, seconds);
  // Past an end it gives up at 300 instead of 30 and glides back. This also runs at rest, which
  // brings back content that has shrunk.
  if (std::abs(velocity) > (pastEnd ? 10 : 1) * kStoppingSpeed) return;
  velocity = 0;
  if (pastEnd) GlideTo(Clamped(offset));
}

void ScrollList::Glide(float seconds) {
  const float offset = Lerp(*goal, Offset(), Decay(kGlideRate, seconds));
  // The approach alone would only creep closer, so the last half unit is a jump, which also clears
  // the goal.
  std::abs(offset - *goal) < 0.5f ? JumpTo(*goal) : SetOffset(offset);
}

}  // namespace nine
