/*
 * Turns the calls of sensors and the column into the velocity and gravity of one runner's body. A
 * jump asked for too early waits in jumpCache until OnUpdate finds the runner on the ground.
 * isJump then holds from take-off until EndJump or the landing clears it.
 */
#include "modes/rope_and_run/tsunami/player_tsunami.h"

#include "modes/rope_and_run/tsunami/mode_tsunami_controller.h"

namespace nine {
namespace {

// Units, and units a second.
constexpr float kFileSpacing = 1.2f;
constexpr float kCloseEnough = 0.05f;
constexpr float kCatchUpSpeed = 1.5f;

// Shares of gravity.
constexpr float kRising = 1;
constexpr float kFloating = 0.3f;
constexpr float kDropping = 1.7f;

}  // namespace

void PlayerTsunami::Describe(Fields& fields) {
  fields.Required("rb2d", rb2d);
  fields.Required("objShadow", objShadow);
  fields.Required("animPlayerTsunami", animPlayerTsunami);
  fields.Optional("jumpForce", jumpForce);
}

void PlayerTsunami::OnStart() {
  posX = node->Position().x;
  animPlayerTsunami->SetAnimStart();
  animPlayerTsunami->SetAnimRun();
}

void PlayerTsunami::OnUpdate() {
  if (jumpCache) Jump();
  // Past the top of the jump the upward speed is spent, and weaker gravity makes the float.
  if (isJump && rb2d->velocity.y <= 0) rb2d->gravityScale = kFloating;

  const Vec2 position = node->Position();
  if (isPush || std::abs(position.x - posX) <= kCloseEnough) return;
  node->SetPosition({MoveTowards(position.x, posX, kCatchUpSpeed * Time().Delta()), position.y});
}

bool PlayerTsunami::Jump() {
  // Ground may still be reported just after take-off, so isJump bars a second jump. A refusal
  // leaves jumpCache as it was.
  if (isJump || !isGround) return false;
  jumpCache = false;
  isJump = true;
  rb2d->velocity = {0, jumpForce};
  rb2d->gravityScale = kRising;
  return true;
}

void PlayerTsunami::EndJump() {
  if (!std::exchange(isJump, false)) return;
  rb2d->velocity = {};
  rb2d->gravityScale = kDropping;
}

void PlayerTsunami::SetJumpCache() {
  if (!isJump) jumpCache = true;
}

void PlayerTsunami::SetCheckGround(bool value) {
  isGround = value;
  objShadow->SetActive(value);
  if (!value) {
    animPlayerTsunami->SetAnimJump();
    // Ground contact is reported over and over, so this flag lets the run restart once for each
    // landing.
    setAnimRun = true;
  } else if (std::exchange(setAnimRun, false)) {
    animPlayerTsunami->SetAnimRun();
    isJump = false;  // Nobody lets go for a follower, who could otherwise never jump again.
  }
}

void PlayerTsunami::SetIndexPos(int index) {
  // Index 2 belongs 2 * 1.2 = 2.4 units behind the start. Only the goal changes here; OnUpdate
  // moves the runner.
  posX = ModeTsunamiController::Instance().PosXStart() - kFileSpacing * float(index);
  ChangeSortingOrderPlayer(index);
}

}  // namespace nine
