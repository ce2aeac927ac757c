/*
 * Switches a marble's body between hanging in a hand and moving under physics, and reports its
 * landing. The first contact with something not tagged BoxBi counts as the landing: the rolling
 * damping takes over and GameBiManager starts waiting for IsStill, which OnCollisionStay brings
 * about by halting a marble that only crawls.
 */
#include "modes/playground/marbles/bi.h"

#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/playground/marbles/game_bi_manager.h"

namespace nine {
namespace {

const Vec2 kPlaceInHand{-0.2f, 0};

// Units a second.
constexpr float kStill = 1e-5f;
constexpr float kCrawl = 0.25f;
constexpr float kSilentKnock = 1.5f;

constexpr float kLevelGround = 0.999f;  // The least y of its normal.
constexpr float kMattressGive = 0.04f;
constexpr float kDustSeconds = 0.7f;

}  // namespace

void Bi::Describe(Fields& fields) {
  fields.Required("body", body);
  fields.Required("picture", picture);
  fields.Required("trail", trail);
  fields.Optional("acttor", acttor);
  fields.Optional("rollingDamping", rollingDamping);
}

void Bi::PutIn(Ref<Node> hand) {
  body->gravityScale = 0;
  body->kinematic = true;
  body->Halt();
  node->SetParent(hand);
  node->SetLocalPosition(kPlaceInHand);
}

void Bi::Release(Vec2 velocity) {
  node->SetParent(nullptr);
  node->SetRotation(0);
  body->gravityScale = 1;
  body->kinematic = false;
  body->velocity = velocity;
  trail->SetActive(true);
}

bool Bi::IsStill() const { return Length(body->velocity) < kStill; }

void Bi::OnCollisionEnter(const Collision& collision) {
  const bool isWall = collision.other.HasTag("BoxBi");
  if (collision.speed > kSilentKnock) Shot(isWall ? "MarbleBoing" : "MarbleClick");
  if (isWall) {
    collision.other.node->Punch(kMattressGive);
  } else if (!checkedNem) {
    Land(collision);
  }
}

// Damping alone would leave it creeping for seconds after it seems to have stopped.
void Bi::OnCollisionStay(const Collision& collision) {
  // A unit normal with a y of 0.999 leans about 2.6 degrees, so on anything steeper the marble is
  // left to roll however slow it is.
  if (collision.normal.y < kLevelGround || Length(body->velocity) > kCrawl) return;
  body->Halt();
  // Without its weight the halted marble does not start to creep again.
  body->gravityScale = 0;
  trail->SetActive(false);
}

void Bi::Land(const Collision& collision) {
  checkedNem = true;
  body->damping = body->angularDamping = rollingDamping;
  ContentMgr::Show("Dust", collision.point, kDustSeconds);
  // The wait starts at the landing and not when the marble is handed over, since one halted in the
  // hand counts as still too.
  GameBiManager::Instance().NemXong();
  GameBiManager::Instance().ShowBi(*collision.other.node, acttor);
}

}  // namespace nine
