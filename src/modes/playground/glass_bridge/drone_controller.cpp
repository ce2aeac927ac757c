/*
 * Runs the drone's flight as a routine that stops above one panel of each row, shoots, and hands
 * the hit to that row's Explore. Spawn and DroneMove are started together by the manager's
 * DroneKill and overlap. Hops and pauses set the pace, while Attack plays its animation alongside
 * without holding the flight up.
 */
#include "modes/playground/glass_bridge/drone_controller.h"

#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

// Its stop above each row's left panel.
constexpr std::array kDroneX{-2.17f, -1.58f, -1.18f, -0.91f, -0.74f, -0.54f};
// Paired by index with kDroneX; the two arrays must stay the same length, since DroneMove bounds
// its loop by kDroneX alone.
constexpr std::array kDroneY{-0.48f, 1.52f, 2.83f, 3.85f, 4.45f, 4.8f};
constexpr float kNearestScale = 1.1f;
constexpr float kShrinkPerRow = 0.1f;
constexpr Vec2 kWayOut{2, 2};

// Seconds.
constexpr float kWarmUp = 0.2f;
constexpr float kHop = 0.5f;
constexpr float kHover = 0.5f;
constexpr float kPoof = 0.8f;

}  // namespace

void DroneController::Describe(Fields& fields) {
  fields.Required("drone", drone);
  fields.Required("effAttack", effAttack);
  fields.Required("fire1", fire1);
  fields.Required("fire2", fire2);
}

void DroneController::OnStart() {
  SetAnimation("fake", true);
  drone->eventPassed.Connect(this, &DroneController::OnAttack);
}

Routine DroneController::Spawn() {
  co_await SetAnimation("spawn", false);
  fire1->SetActive(true);
  fire2->SetActive(true);
  SetAnimation("idle", true);
}

Routine DroneController::DroneMove(std::vector<Ref<StepInGlass>> rows, Vec2 farPlatform) {
  co_await Seconds(kWarmUp);
  const GlassSide side = Utils::GetRandom({GlassSide::Left, GlassSide::Right});
  // The stops are given for the left side, so the right side negates x: row 0 is at -2.17 or 2.17.
  const float mirror = side == GlassSide::Left ? 1 : -1;
  for (size_t row = 0; row < std::min(rows.size(), kDroneX.size()); ++row) {
    // Not awaited, so the drone shrinks during the hop: 1.1 at row 0, 0.6 at row 5.
    node->ScaleTo(kNearestScale - kShrinkPerRow * float(row), kHop);
    co_await node->MoveTo({kDroneX[row] * mirror, kDroneY[row]}, kHop);
    Attack();
    rows[row]->Explore(side);
    co_await Seconds(kHover);
  }
  co_await node->MoveTo(farPlatform + kWayOut, kHop);
  if (const Ref<Node> poof = ContentMgr::Show("Poof", node->Position(), kPoof)) poof->SetScale(node->Scale());
  node->SetActive(false);
}

Routine DroneController::Attack() {
  Shot("drone");
  AffterAnimAttack();
  co_await SetAnimation("attack", false);
  SetAnimation("idle", true);
}

void DroneController::OnAttack(const TrackEntry&, std::string_view event) {
  if (event == "attack") AffterAnimAttack();
}

}  // namespace nine
