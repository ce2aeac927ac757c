// What a level puts on for show: black holes, the closing zoom and the whirr of the rope.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/singletons/singleton.h"

namespace nine {

// The holes are no hazard. Crowds come out of the one over the start dock; the other is over the far dock.
class BlackholeManager final : public SceneSingleton<BlackholeManager> {
 public:
  void Describe(Fields& fields) override;

  void StartBlackHoleOut();
  void EndBlackHoleOut() { Close(blackholeOut); }
  // It closes again by itself.
  void StartBlackHoleIn();
  void EndBlackHoleIn() { Close(blackholeIn); }

  Ref<Node> blackholeOut;
  Ref<Node> blackholeIn;

 private:
  void OnStart() override;
  Routine Close(Ref<Node> hole);

  bool startsOut = false;
  bool startsIn = false;
};

// Closes in on the far dock for the celebration.
class TargetZoomCamera final : public SceneSingleton<TargetZoomCamera> {
 public:
  void Describe(Fields& fields) override;

  void ZoomCamera();
  void ResetPositonCam();
  // From the target to the camera.
  float GetXDistance() const { return FromTarget().x; }
  float GetYDistance() const { return FromTarget().y; }

  float timeZoom = 1;

 private:
  void OnStart() override;
  void HideItem();
  Vec2 FromTarget() const;

  Ref<Node> target;
  Ref<Node> confetti;
  float targetSizeCam = 3.5f;
};

// Plays for as long as anybody is on the rope.
class SurferAudioManger final : public SceneSingleton<SurferAudioManger> {
 public:
  void Describe(Fields& fields) override { fields.Required("audio", audio); }

  void CheckPlay();
  void Play();
  void CheckPasue();
  void Pause();

 private:
  Ref<AudioSource> audio;
  bool hasPlay = false;
};

}  // namespace nine
