/*
 * Independent behaviours, each driven by its own callbacks. Spinning and scrolling are scaled by
 * elapsed time, so their speed does not hang on the frame rate.
 */
#include "core/widgets/scene_behaviours.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace nine {

void Anim::AnimRun(Callback<> callback) {
  if (callback) func = std::move(callback);
  animator->SetTrigger("show");
}

void Rotate::OnUpdate() {
  constexpr float kFramesPerSecond = 60;
  // A zSpeed of 2 turns 120 degrees a second. The remainder keeps the angle from growing without
  // end.
  node->SetRotation(std::fmod(node->Rotation() + zSpeed * kFramesPerSecond * Time().Delta(), 360.f));
}

void MapMove::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("move", move);
  fields.Optional("isUpdate", isUpdate);
}

void MapMove::OnUpdate() {
  if (isUpdate) Scroll(Time().Delta());
}

void MapMove::OnFixedStep() {
  // The opposite test to OnUpdate's, so the node is scrolled by one of the two and never by both.
  if (!isUpdate) Scroll(kFixedStep);
}

void MapMove::Scroll(float seconds) {
  // The height is written as 0 too, so a scrolling node cannot keep another.
  if (move) node->SetPosition({node->Position().x - speed * seconds, 0});
}

void OutDestroyer::OnUpdate() {
  constexpr float kBottomOfTheWorld = -200;
  if (node->Position().y < kBottomOfTheWorld) node->Destroy();
}

void RandomPositionMover::OnStart() {
  // Reads the width afresh at each step, so only the height is the tween's.
  const auto thicken = [this](float y) { node->SetScale({node->Scale().x, y}); };
  TweenValue(node->Scale().y, 1.1f, 0.05f, thicken).Loop(Tween::Repeat::Yoyo);
}

void Reset::OnUpdate() {
  if (Input().KeyDown(Key::R)) World::Current().LoadScene(World::Current().SceneName());
}

void CanvasOverrideSetup::OnCreate() { node->Get<Canvas>()->sortingOrder = sortingOrder; }

}  // namespace nine
