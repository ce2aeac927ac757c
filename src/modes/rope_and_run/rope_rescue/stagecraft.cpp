/*
 * Runs three separate pieces of show. The black holes grow and shrink by scaling their nodes, the
 * camera closes in on its target once onCompletedLevel fires, and the rope's sound is started and
 * paused with a flag that keeps it from being started twice.
 */
#include "modes/rope_and_run/rope_rescue/stagecraft.h"

#include "engine/camera/camera.h"
#include "framework/audio/audio_manager.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"

namespace nine {
namespace {

constexpr float kHoleInSeconds = 1.9f;
constexpr float kIrisSeconds = 0.25f;
const Vec2 kZoomOffset{0, -0.3f};

void Open(Node& hole, std::string_view sound) {
  hole.SetActive(true);
  // A closing tween that is still running would pull the scale back towards 0.
  hole.KillTweens();
  hole.SetScale(0);
  hole.ScaleTo(1, kIrisSeconds).With(Ease::OutBack);
  Shot(sound);
}

}  // namespace

void BlackholeManager::Describe(Fields& fields) {
  fields.Required("blackholeOut", blackholeOut);
  fields.Required("blackholeIn", blackholeIn);
  fields.Optional("startsOut", startsOut);
  fields.Optional("startsIn", startsIn);
}

void BlackholeManager::StartBlackHoleOut() { Open(*blackholeOut, "Hut_Out"); }

void BlackholeManager::StartBlackHoleIn() {
  Open(*blackholeIn, "Hut_In");
  // Counted from the start of the opening: closing begins at 1.9 seconds and takes another 0.25,
  // so the hole is gone after about 2.15.
  After(kHoleInSeconds, [this] { EndBlackHoleIn(); });
}

void BlackholeManager::OnStart() {
  if (startsOut) StartBlackHoleOut();
  if (startsIn) StartBlackHoleIn();
}

Routine BlackholeManager::Close(Ref<Node> hole) {
  co_await hole->ScaleTo(0, kIrisSeconds).With(Ease::InBack);
  hole->SetActive(false);
}

void TargetZoomCamera::Describe(Fields& fields) {
  fields.Required("target", target);
  fields.Required("confetti", confetti);
  fields.Optional("targetSizeCam", targetSizeCam);
  fields.Optional("timeZoom", timeZoom);
}

void TargetZoomCamera::ZoomCamera() {
  MainCamera()->ZoomTo(targetSizeCam, timeZoom);
  MainCamera()->node->MoveTo(target->Position() + kZoomOffset, timeZoom);
  // Halfway through: with a timeZoom of 1, onZoomCameraCompleted fires after 0.5 seconds, while
  // the camera is still moving.
  After(timeZoom / 2, [this] { HideItem(); });
}

void TargetZoomCamera::ResetPositonCam() { MainCamera()->node->SetPosition({0, 0}); }

void TargetZoomCamera::OnStart() {
  LevelRopeManager::Instance().onCompletedLevel.Connect(this, [this] {
    confetti->SetActive(true);
    Shot("YeahTug");
    ZoomCamera();
  });
}

void TargetZoomCamera::HideItem() { LevelRopeManager::Instance().onZoomCameraCompleted.Emit(); }

Vec2 TargetZoomCamera::FromTarget() const { return MainCamera()->node->Position() - target->Position(); }

void SurferAudioManger::CheckPlay() {
  if (!hasPlay) Play();
}

void SurferAudioManger::Play() {
  audio->Play();
  hasPlay = true;
}

void SurferAudioManger::CheckPasue() {
  // Call this after the rider has been taken off GameRopeManager's count, or the last one still
  // keeps the sound going.
  if (hasPlay && GameRopeManager::Instance().PeopleOnRope() <= 0) Pause();
}

void SurferAudioManger::Pause() {
  audio->Pause();
  hasPlay = false;
}

}  // namespace nine
