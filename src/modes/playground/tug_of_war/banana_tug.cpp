/*
 * Throws the peel and, when someone treads on it, wins the match and plays out the slide.
 * ThrowBanana sets throwed on landing, and CheckWin uses it up, so the win can follow only a
 * finished throw.
 */
#include "modes/playground/tug_of_war/banana_tug.h"

#include "framework/audio/audio_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"

namespace nine {
namespace {

constexpr float kStreakLength = 0.9f;
constexpr float kSlideOnSeconds = 0.2f;  // After the streak has ended.
constexpr float kGravityScale = 1.5f;
constexpr float kFallSeconds = 1;

}  // namespace

void BananaTug::Describe(Fields& fields) {
  fields.Required("bananaObject", bananaObject);
  fields.Required("bananaFx", bananaFx);
  fields.Required("rigidbody2D", rigidbody2D);
  fields.Required("jumpTarget", jumpTarget);
  fields.Required("skateTarget", skateTarget);
  fields.Required("offset", offset);
  fields.Required("jumpPower", jumpPower);
  fields.Required("jumpDuration", jumpDuration);
  fields.Optional("ease", ease);
  fields.Required("rotateDuration", rotateDuration);
  fields.Required("rotateCount", rotateCount);
  fields.Required("bananaSkateSpeed", bananaSkateSpeed);
}

Routine BananaTug::ThrowBanana(Vec2 start) {
  node->SetPosition(start + offset);
  // Spins while the jump below runs. The two are timed apart: three turns of 0.5 seconds suit a
  // jumpDuration of 1.5.
  bananaObject->RotateTo(360, rotateDuration).Linear().Loop(Tween::Repeat::Restart, rotateCount);
  Shot("ThrowHulk");
  co_await node->JumpTo(jumpTarget->Position(), jumpPower, jumpDuration).With(ease);
  throwed = true;
}

Routine BananaTug::CheckWin() {
  // Reads and clears the flag in one step, so a second caller during the slide leaves here.
  if (!std::exchange(throwed, false)) co_return;
  TugOfWarManager::Instance().PullToWin();
  bananaFx->ScaleTo({kStreakLength, 1}, bananaSkateSpeed);
  // With a bananaSkateSpeed of 0.5, the streak is at full length after 0.5 seconds and the peel
  // stops after 0.7.
  co_await node->MoveXTo(skateTarget->Position().x, bananaSkateSpeed + kSlideOnSeconds);
  bananaFx->SetActive(false);
  // Gravity takes over once the slide is done, and the peel drops for a second before it is
  // hidden.
  rigidbody2D->gravityScale = kGravityScale;
  co_await Seconds(kFallSeconds);
  node->SetActive(false);
}

}  // namespace nine
