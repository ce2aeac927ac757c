/*
 * Alternates green and red light in an endless routine until EndTimeCountdown stops it. Green
 * posts StartMove, waits a breath, then lasts as long as the song chosen for that point of the
 * match. Red posts StopMove, turns the doll and switches the scan collider on once the red has
 * faded in. SetupLevelInfo must come before StartPlay, because green light reads both the level
 * and the clock.
 */
#include "modes/playground/red_green_light/boss_red_green_light_controller.h"

#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

// Seconds. From the end of a song, runners have kTurn + kScanFade to come to rest.
constexpr float kBreath = 1;
constexpr float kTurn = 0.2f;
constexpr float kScanFade = 0.5f;
// Counted from the start of the fade, so the collider is on for the last 1.5 of these 2 seconds.
constexpr float kScan = 2;
constexpr float kLongestSilentGreen = 4;

// The alpha of a colour is where its fade begins: red rises from 0, green sinks from about 0.47.
constexpr Color kRed{1, 0, 0, 0};
constexpr Color kGreen{0, 1, 0, 120 / 255.f};
constexpr Color kFaintGreen{0, 1, 0, 50 / 255.f};
constexpr float kScanOpacity = 0.3f;
constexpr float kFaintScanOpacity = 0.1f;

}  // namespace

void BossRedGreenLightController::Describe(Fields& fields) {
  fields.Optional("idleAnim", idleAnim);
  fields.Optional("danceAnim", danceAnim);
  fields.Optional("turnAnim", turnAnim);
  fields.Optional("turn_backAnim", turn_backAnim);
  fields.Required("bossSkeleton", bossSkeleton);
  fields.Required("audioSource", audioSource);
  fields.Required("turnHeadInClip", turnHeadInClip);
  fields.Required("turnHeadOutClip", turnHeadOutClip);
  fields.Required("scanClip", scanClip);
  fields.Required("scanDisplaySpriterender", scanDisplaySpriterender);
  fields.Required("scanCollider", scanCollider);
  fields.Required("notes", notes);
}

// Her rig watches to the left, and the field is on her right.
void BossRedGreenLightController::OnStart() { node->Child(0).SetScale({-1, 1}); }

void BossRedGreenLightController::SetupLevelInfo(LevelRedGreenLightInfo info, Ref<LevelClock> levelClock) {
  level = std::move(info);
  clock = levelClock;
}

void BossRedGreenLightController::Dance() {
  Shot("BossDance");
  bossSkeleton->Play(danceAnim, {.loop = true});
}

void BossRedGreenLightController::StartPlay() {
  // A second call while the cycle runs changes nothing, so two cycles never overlap.
  if (!cycle.IsRunning()) cycle = AttackCycle();
}

void BossRedGreenLightController::EndTimeCountdown() {
  cycle.Stop();
  notes->Stop();
  // Switched off at once, whatever part of the cycle was cut short; the faint light that follows
  // catches nobody.
  ActiveScanCollider(false);
  DisplayScanSpriteNotActiveCollider(true);
}

Routine BossRedGreenLightController::AttackCycle() {
  while (true) {
    co_await GreenLight();
    co_await RedLight();
  }
}

Routine BossRedGreenLightController::GreenLight() {
  PostEvent(this, EventID::StartMove);
  PostEvent(this, EventID::RemoveNotice);
  co_await Seconds(kBreath);

  // Must come before the notice, which carries the length that this works out.
  SetUpForWaitAttack();
  PostEvent(this, EventID::RGLNotice, waitTimeToAttack);
  notes->Play();
  co_await Seconds(waitTimeToAttack);
  notes->Stop();
}

Routine BossRedGreenLightController::RedLight() {
  FlipAttack(true);
  PostEvent(this, EventID::StopMove, waitTimeToAttack);
  co_await Seconds(kTurn);

  DisplayScanSprite(true);
  audioSource->PlayOneShot(scanClip);
  co_await Seconds(kScan);

  // The collider goes off here, before the next green light posts StartMove, or runners would be
  // caught for setting off.
  DisplayScanSprite(false);
  FlipAttack(false);
}

void BossRedGreenLightController::FlipAttack(bool turnHead) {
  if (turnHead) {
    bossSkeleton->Play(turnAnim, {.timeScale = 2});
  } else {
    // Only the turn back leads into the idle loop; after turning to the field she stays as she is.
    bossSkeleton->Play(turn_backAnim).OnComplete({this, &BossRedGreenLightController::Idle});
  }
  audioSource->PlayOneShot(turnHead ? turnHeadInClip : turnHeadOutClip);
}

void BossRedGreenLightController::SetUpForWaitAttack() {
  // Songs are chosen by time elapsed: a match of 60 seconds with 45 left asks for the turn at 15.
  turn = level.ValueTurnOfChangeSpeed(clock->GetTimeMax() - clock->TimeCountDown());
  waitTimeToAttack = WaitTimeToAttack();
  SetSoundForAttack();
}

float BossRedGreenLightController::WaitTimeToAttack() const {
  const AudioClip song = level.SoundOfTurn(turn);
  // A turn without a song still gets a green light, of a random length up to 4 seconds.
  return song ? song.length : Random().Range(0.f, kLongestSilentGreen);
}

void BossRedGreenLightController::DisplayScanSprite(bool shown) {
  if (shown) {
    // Runners are judged only when the red is fully shown, 0.7 seconds after StopMove.
    FadeScan(kRed, kScanOpacity).OnComplete(this, [this] { ActiveScanCollider(true); });
  } else {
    ActiveScanCollider(false);
    FadeScan(kGreen, 0);
  }
}

void BossRedGreenLightController::DisplayScanSpriteNotActiveCollider(bool shown) {
  FadeScan(shown ? kRed : kFaintGreen, shown ? kFaintScanOpacity : 0);
}

Tween BossRedGreenLightController::FadeScan(Color from, float toOpacity) {
  // Ends the fade under way, so that two tweens do not write the same alpha.
  KillTweens();
  scanDisplaySpriterender->color = from;
  return TweenValue(from.a, toOpacity, kScanFade, [this](float a) { scanDisplaySpriterender->color.a = a; })
      .Linear();
}

}  // namespace nine
