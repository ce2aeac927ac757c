/*
 * Keeps pale, fading copies of the skeleton's past poses: OnLateUpdate expires and records them,
 * and Bounds and Draw work from those records without asking the skeleton again.
 */
#include "engine/skeleton/skeleton_ghost.h"

#include "engine/render/painter.h"

namespace nine {
namespace {

// Washed out, or the outlines of overlapping afterimages turn to mud.
constexpr float kPallor = 0.8f;

}  // namespace

void SkeletonGhost::Describe(Fields& fields) {
  fields.Required("skeleton", skeleton);
  fields.Optional("ghosting", ghosting);
  fields.Optional("color", color);
  fields.Optional("interval", interval);
  fields.Optional("lifetime", lifetime);
}

void SkeletonGhost::OnLateUpdate() {
  std::erase_if(trail, [&](const Afterimage& image) { return Time().Reached(image.born + lifetime); });
  if (!skeleton) return;
  sortingLayer = skeleton->sortingLayer;
  sortingOrder = skeleton->sortingOrder - 1;

  // An empty trail is due at once; otherwise the newest image sets the pace. A figure still
  // standing where that image was taken adds none.
  const bool due = trail.empty() || Time().Reached(trail.back().born + interval);
  if (!ghosting || !due || node->Position() == lastPosition) return;
  lastPosition = node->Position();
  const std::span<const Piece> pieces = skeleton->Pieces();
  // The pieces are copied, since the span lasts only until the skeleton next changes.
  trail.push_back(
      {Time().Now(), skeleton->PixelsToWorld(), skeleton->Bounds(), {pieces.begin(), pieces.end()}});
}

Rect SkeletonGhost::Bounds() const {
  Rect bounds = Rect::Around(node->Position(), {});
  for (const Afterimage& image : trail)
    bounds = bounds.Including(image.bounds.min).Including(image.bounds.max);
  return bounds;
}

void SkeletonGhost::Draw(Painter& painter) {
  for (const Afterimage& image : trail) {
    // Falls from 1 to 0 over the lifetime: with 0.35, an image 0.07 old has 0.8, which takes an
    // alpha of 0.3 to 0.24.
    const float strength = 1 - InverseLerp(0, lifetime, float(Time().Now() - image.born));
    const Color tint = Faded(color.WithAlpha(color.a * strength));
    for (const Piece& piece : image.pieces) {
      painter.Draw(piece.sprite, image.place * piece.place, {.color = tint * piece.color, .flash = kPallor});
    }
  }
}

}  // namespace nine
