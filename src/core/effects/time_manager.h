// Pause and slow motion. While a scene has one, a slowed game climbs back to full speed by itself.
#pragma once

#include "framework/singletons/singleton.h"

namespace nine {

class TimeManager final : public SceneSingleton<TimeManager> {
 public:
  void Describe(Fields& fields) override;

  void SetPause(bool value);
  void SetTimeScale(float value) { Time().SetScale(value); }
  // The fixed step keeps its length: bodies are drawn between steps, so slow motion is smooth as it is.
  void Slomotion() { SetTimeScale(slowdownFactor); }
  void Slomotion(float slowdown) { SetTimeScale(slowdown); }
  void DoNormal() { SetTimeScale(1); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  float slowdownFactor = 0.5f;
  float slowdownLength = 1;  // Real seconds from a standstill to full speed.
  bool isPause = false;
};

}  // namespace nine
