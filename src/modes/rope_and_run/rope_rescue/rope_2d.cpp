/*
 * Keeps a textured line laid over the rope's current path. OnStart makes the line under a fixed
 * node name, by which DestroyDrawnLine finds it without an instance, and OnLateUpdate refreshes
 * its points, colour and texture offset.
 */
#include "modes/rope_and_run/rope_rescue/rope_2d.h"

#include "engine/camera/view.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"

namespace nine {
namespace {

constexpr auto kLineName = "DrawnLine";
constexpr float kReferenceWindowWidth = 1080;
constexpr float kOutline = 0.035f;
constexpr int kDrawDepth = 2;
constexpr float kSettleSeconds = 5;

}  // namespace

void Rope2D::Describe(Fields& fields) {
  fields.Optional("capLineWidth", capLineWidth);
  fields.Required("lineTex", lineTex);
}

void Rope2D::DestroyDrawnLine() {
  if (const Ref<Node> drawn = World::Current().Scene().FindBelow(kLineName)) drawn->Destroy();
}

void Rope2D::OnStart() {
  line = &World::Current().Scene().AddChild(kLineName).Add<LineRenderer>();
  line->sprite = lineTex;
  // The width scales with the view: 20 pixels of 1080 in a view 10.8 units wide give 20 / 1080 *
  // 10.8 = 0.2 units.
  line->width = capLineWidth / kReferenceWindowWidth * VisibleWorld().Width();
  line->outline = kOutline;
  line->sortingOrder = kDrawDepth;
  GameRopeManager::Instance().Calculate();
}

// After the rope has followed its end, so that the line never lags behind the ring.
void Rope2D::OnLateUpdate() {
  GameRopeManager& game = GameRopeManager::Instance();
  time += Time().Delta();
  // Setting `time` back to 0 gives the path another 5 seconds of recalculation.
  if (time < kSettleSeconds) game.Calculate();
  line->textureOffset = -game.DistanceRope();
  line->points = game.WayPoints();
  line->color = lineColor;
}

}  // namespace nine
