/*
 * Moves an arrow and a target zone along a bar with tweens. Positions and widths are read back
 * from the nodes rather than kept in fields, so stopping a tween leaves exactly what the player
 * sees to be judged.
 */
#include "modes/playground/common/timing_bar.h"

namespace nine {
namespace {

constexpr float kZoneSpeed = 500;
constexpr float kResizeSeconds = 0.2f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 1.5f;

}  // namespace

void TimingBarLevel::Describe(Fields& fields) {
  fields.Optional("typeSetSafeArea", typeSetSafeArea);
  fields.Optional("speedMoveArrow", speedMoveArrow);
  fields.Optional("minRangOfSafeArea", minRangOfSafeArea);
  fields.Optional("maxRangeOfSafeArea", maxRangeOfSafeArea);
  fields.Optional("turnValueToInscreaseSpeedArrow", turnValueToInscreaseSpeedArrow);
  fields.Optional("valueInscreaseSpeedArrow", valueInscreaseSpeedArrow);
  fields.Optional("minSpeedMoveArrow", minSpeedMoveArrow);
  fields.Optional("maxSpeedMoveArrow", maxSpeedMoveArrow);
}

void TimingBar::Describe(Fields& fields) {
  fields.Required("progressSafeArea", progressSafeArea);
  fields.Required("fillProgress", fillProgress);
  fields.Required("safeAreaRect", safeAreaRect);
  fields.Required("safeAreaFakeRect", safeAreaFakeRect);
  fields.Required("arrowMove", arrowMove);
  fields.Required("afterimage", afterimage);
}

// --- The arrow

Tween TimingBar::SweepTo(float x, float speed) {
  // Ends the previous sweep first, or two tweens would pull the arrow to different places.
  ResetArrow();
  arrowMove->SetActive(true);
  sweep = TweenValue(0, x, AtSpeed(speed), [this](float at) { PlaceArrow(at); }).Linear();
  return sweep;
}

void TimingBar::ResetArrow() {
  StopArrow();
  PlaceArrow(0);
}

void TimingBar::HideArrow() {
  arrowMove->SetActive(false);
  afterimage->SetLocalPosition(arrowMove->LocalPosition());
  // The previous fade left it transparent.
  afterimage->SetOpacity(1);
  afterimage->FadeTo(0, kFlashSeconds).With(Ease::InQuad);
}

void TimingBar::PlaceArrow(float x) {
  arrowMove->SetLocalPosition({x, arrowMove->LocalPosition().y});
  // The fill is a fraction of the travel: x 200 on a bar 800 long gives 0.25.
  fillProgress->SetFill(x / Length());
}

// --- The zone

TimingBar::Zone TimingBar::SafeArea() const {
  return {safeAreaRect->node->LocalPosition().x, safeAreaRect->GetBox().Width()};
}

// The inset keeps the whole zone on the bar: with length 800, width 100 and margin 20, the centre
// falls between 70 and 730. Width plus twice the margin must not exceed the length, or the range
// turns over.
TimingBar::Zone TimingBar::RandomZone(const TimingBarLevel& level, float margin) const {
  const float width = Random().Range(level.minRangOfSafeArea, level.maxRangeOfSafeArea);
  const float inset = width / 2 + margin;
  return {Random().Range(inset, Length() - inset), width};
}

void TimingBar::SetZone(Zone zone) {
  // A slide or resize still running would overwrite the values set here.
  StopZone();
  safeAreaRect->GetBox().SetWidth(zone.width);
  safeAreaRect->node->SetLocalPosition({zone.centre, safeAreaRect->node->LocalPosition().y});
}

// The width takes 0.2 seconds whatever the distance, while the slide goes by speed: 250 units take
// half a second. A slide shorter than 100 units therefore ends before the width has settled.
Tween TimingBar::SlideZoneTo(Zone zone) {
  StopZone();
  const auto setWidth = [this](float width) { safeAreaRect->GetBox().SetWidth(width); };
  resize = TweenValue(SafeArea().width, zone.width, kResizeSeconds, setWidth).Linear();
  return safeAreaRect->node->MoveLocalXTo(zone.centre, AtSpeed(kZoneSpeed)).With(Ease::InOutSine);
}

void TimingBar::StopZone() {
  resize.Kill();
  safeAreaRect->node->KillTweens();
}

void TimingBar::FlashZone() {
  // A tap during an earlier flash starts it afresh at full size and opacity.
  safeAreaFakeRect->KillTweens();
  safeAreaFakeRect->SetScale(1);
  safeAreaFakeRect->SetOpacity(1);
  safeAreaFakeRect->FadeTo(0, kFlashSeconds).With(Ease::InOutQuad);
  safeAreaFakeRect->ScaleTo(kFlashScale, kFlashSeconds).With(Ease::InOutQuad);
}

}  // namespace nine
