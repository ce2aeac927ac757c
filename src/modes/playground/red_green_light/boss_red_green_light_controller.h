// The doll. She sings with her back turned (green light), then turns round and scans the field (red light).
#pragma once

#include <string>

#include "core/level/level_clock.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "modes/playground/red_green_light/level_red_green_light.h"

namespace nine {

// Posts StartMove and StopMove for the bots, and RGLNotice and RemoveNotice for the green bar.
class BossRedGreenLightController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetupLevelInfo(LevelRedGreenLightInfo info, Ref<LevelClock> levelClock);

  void Dance();
  void Idle() { bossSkeleton->Play(idleAnim, {.loop = true}); }
  void SetDonePlayerMove() { Idle(); }
  void StartPlay();
  // Stops her for good, under a faint red light.
  void EndTimeCountdown();

  // The scan is the trigger tagged "BossScan".
  void ActiveScanCollider(bool active) { scanCollider->SetEnabled(active); }

 private:
  void OnStart() override;

  Routine AttackCycle();
  Routine GreenLight();
  Routine RedLight();
  // To face the field, or away again.
  void FlipAttack(bool turnHead);
  void SetUpForWaitAttack();
  float WaitTimeToAttack() const;
  void SetSoundForAttack() { audioSource->PlayOneShot(level.SoundOfTurn(turn)); }

  void DisplayScanSprite(bool shown);
  void DisplayScanSpriteNotActiveCollider(bool shown);
  Tween FadeScan(Color from, float toOpacity);

  std::string idleAnim = "idle";
  std::string danceAnim = "dance2";
  std::string turnAnim = "turn";
  std::string turn_backAnim = "turn_back";
  Ref<Skeleton> bossSkeleton;
  Ref<AudioSource> audioSource;
  AudioClip turnHeadInClip;
  AudioClip turnHeadOutClip;
  AudioClip scanClip;
  Ref<SpriteRenderer> scanDisplaySpriterender;
  Ref<Collider> scanCollider;
  Ref<ParticleEmitter> notes;

  LevelRedGreenLightInfo level;
  Ref<LevelClock> clock;
  Routine cycle;
  int turn = 0;                // Which of the level's songs this green light has.
  float waitTimeToAttack = 0;  // The length of this green light, in seconds.
};

}  // namespace nine
