// The bubble around a shielded figure. Only the picture: the figure itself decides what a blow does.
#pragma once

#include "engine/skeleton/skeleton.h"
#include "framework/pool/content_mgr.h"

namespace nine {

// Gives false if it was up already.
inline bool RaiseShieldBubble(Skeleton& bubble) {
  if (bubble.node->IsActive()) return false;
  bubble.node->SetActive(true);
  bubble.Play("spawn");
  bubble.Queue("idle", {.loop = true});
  return true;
}

// Gives false if there was none to pop.
inline bool PopShieldBubble(Skeleton& bubble, Vec2 feet) {
  if (!bubble.node->IsActive()) return false;
  bubble.node->SetActive(false);
  ContentMgr::Show("ShieldBreak", feet + Vec2(0, 1), 2);
  return true;
}

}  // namespace nine
