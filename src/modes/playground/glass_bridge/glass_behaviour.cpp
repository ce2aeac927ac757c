/*
 * Breaks a panel once, by the rules of Explode or by force, and hands out places to land on it.
 * Both ways end in ForceBreak, whose flag guards the effects.
 */
#include "modes/playground/glass_bridge/glass_behaviour.h"

#include "framework/audio/audio_manager.h"
#include "framework/utils/utils.h"

namespace nine {

void GlassBehaviour::Describe(Fields& fields) {
  fields.Required("pane", pane);
  fields.Required("explodable", explodable);
  fields.Required("splinters", splinters);
  fields.Required("boder", boder);
  fields.Required("cracks", cracks);
  fields.Required("landingPoints", landingPoints);
  fields.Required("coloronUseItem", coloronUseItem);
  fields.Optional("explosionForce", explosionForce);
}

bool GlassBehaviour::Explode() {
  if (!canBreak || exploded) return false;
  ForceBreak();
  return true;
}

void GlassBehaviour::ForceBreak() {
  if (std::exchange(exploded, true)) return;
  BreakGlass();
  Shot("vokinh");
}

void GlassBehaviour::ShowCanBreak() {
  if (!canBreak || exploded) return;
  pane->color = coloronUseItem;
  pane->Flash();
  cracks->SetActive(true);
}

// With three points, the first three calls return them in random order, each removed as it is
// given, and a fourth returns the panel's own position.
Vec2 GlassBehaviour::GetJumpPos() {
  if (jumpPos.empty()) return node->Position();
  const Ref<Node> point = Utils::GetRandom(jumpPos);
  std::erase(jumpPos, point);
  return point->Position();
}

void GlassBehaviour::BreakGlass() {
  boder->SetActive(false);
  // ShowCanBreak may have turned these on.
  cracks->SetActive(false);
  explodable->Explode(node->Position(), explosionForce);
  splinters->Play();
}

}  // namespace nine
