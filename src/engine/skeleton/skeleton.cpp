/*
 * Plays moves on a node's figure and draws it. Playing, advancing or changing skins marks the body
 * stale, and the pose is worked out again when a bone's place or the pieces are asked for, so
 * several questions in one frame share the work. Moves and outfits belong to the rig, so a change
 * of rig clears the tracks. Places are in the rig's pixels until BonePlace or PixelsToWorld
 * converts them.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/guard.h"
#include "engine/data/assets.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/skeleton/move.h"
#include "engine/skeleton/posture.h"
#include "engine/skeleton/tracks.h"

namespace nine {
namespace {

constexpr float kRoomToMove = 1.5f;  // Times its reach at rest.

}  // namespace

// Kept out of the header, which half the game includes.
struct Skeleton::Body {
  // How far the pose has been worked out since the tracks last changed.
  enum class Stage { Stale, Solved, Dressed };

  Tracks tracks;
  Outfit* outfit = nullptr;
  Stage stage = Stage::Stale;
  Pose pose;
  Posture posture;
  std::vector<Piece> pieces;
};

// The callback holds this object's address, so the skeleton must stay where it was made.
Skeleton::Skeleton()
    : body(new Body{Tracks([this](const TrackEntry& entry, const Cue& cue) { OnCue(entry, cue); })}) {}

Skeleton::~Skeleton() = default;

void Skeleton::Describe(Fields& fields) {
  Renderer::Describe(fields);
  std::string rigName;
  fields.Required("rig", rigName);
  if (!Assets().Has(fmt::format("rigs/{}.json", rigName))) fields.Fail("rig", "there is no such rig");
  // The rig comes first: it resets skins and tracks, and both SetSkins and Play look things up in
  // it.
  SetRig(rigName);
  if (const Data worn = fields.Take("skins")) SetSkins(worn.As<std::vector<std::string>>());

  std::string move;
  bool loop = true;
  fields.Optional("move", move);
  fields.Optional("loop", loop);
  if (!move.empty()) Play(move, {.loop = loop});

  fields.Optional("color", color);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("outlineGrows", outlineGrows);
  fields.Optional("timeScale", timeScale);
  fields.Optional("timeBase", timeBase);
}

void Skeleton::SetRig(std::string_view name) {
  // Both of these can throw, so they run before anything changes, and a failure leaves the old rig
  // in place.
  Rig& next = Rig::Named(name);
  Outfit& outfit = next.Wearing(next.wear);
  ClearTracks();
  rig = &next;
  skins = next.wear;
  body->outfit = &outfit;
  body->stage = Body::Stage::Stale;
}

std::string_view Skeleton::RigName() const { return rig ? rig->name : std::string_view(); }
bool Skeleton::HasSkin(std::string_view name) const { return rig && rig->HasSkin(name); }

void Skeleton::SetSkins(std::vector<std::string> names) {
  if (!rig) return;
  body->outfit = &rig->Wearing(names);
  body->stage = Body::Stage::Stale;
  skins = std::move(names);
}

void Skeleton::Flash(float seconds) {
  // OnAnimate divides by flashSeconds, so it must stay above zero.
  if (seconds <= 0) return;
  flash = 1;
  flashSeconds = seconds;
}

const Move* Skeleton::FindMove(std::string_view move) const {
  const Move* found = rig ? rig->FindMove(move) : nullptr;
  if (!found) NoteMissing("move", fmt::format("{}:{}", RigName(), move));
  return found;
}

// A move that the rig lacks is noted and gives an empty entry, and the tracks are left as they
// were.
TrackEntry Skeleton::Play(std::string_view move, Playback how) {
  const Move* found = FindMove(move);
  body->stage = Body::Stage::Stale;
  return found ? body->tracks.Play(*found, how) : TrackEntry();
}

TrackEntry Skeleton::Queue(std::string_view move, Playback how) {
  const Move* found = FindMove(move);
  body->stage = Body::Stage::Stale;
  return found ? body->tracks.Queue(*found, how) : TrackEntry();
}

void Skeleton::ClearTrack(int track) {
  body->stage = Body::Stage::Stale;
  if (track < TrackCount()) body->tracks.Clear(track);
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

TrackEntry Skeleton::Current(int track) const { return body->tracks.Current(track); }
int Skeleton::TrackCount() const { return body->tracks.Count(); }
bool Skeleton::HasMove(std::string_view move) const { return rig && rig->HasMove(move); }

float Skeleton::Duration(std::string_view move) const {
  const Move* found = FindMove(move);
  return found ? found->length : 0;
}

float Skeleton::FirstCue(std::string_view move) const {
  const Move* found = FindMove(move);
  if (!found) return 0;
  // Switching a hitbox off does not count as a first cue. A result of 0 can also mean that there
  // is none.
  const auto first =
      std::ranges::find_if(found->cues, [](const Cue& cue) { return cue.kind != Cue::Kind::SwitchOff; });
  return first == found->cues.end() ? 0 : first->time;
}

void Skeleton::OnAnimate() {
  const float seconds = Time().Delta(timeBase);
  // Runs apart from timeScale, so a slowed figure flashes no longer than others: after Flash(0.2),
  // a step of 0.05 seconds takes off 0.25.
  flash = MoveTowards(flash, 0, seconds / flashSeconds);
  Advance(seconds * timeScale);
}

void Skeleton::Advance(float seconds) {
  // A paused figure keeps its worked-out pose. A negative timeScale halts it rather than playing
  // backwards.
  if (seconds <= 0) return;
  body->tracks.Advance(seconds);
  // Has to come after the tracks advance: a listener that asks for a bone's place during a cue
  // leaves the body Solved with the tracks part of the way.
  body->stage = Body::Stage::Stale;
}

void Skeleton::OnCue(const TrackEntry& entry, const Cue& cue) {
  // The tracks may have moved since the last solve, and a listener may ask for a bone's place at
  // once.
  body->stage = Body::Stage::Stale;
  if (cue.kind == Cue::Kind::Event) {
    Guarded(this, [&] { eventPassed.Emit(entry, cue.name); });
  } else if (const Ref<Node> hitbox = node->FindBelow(cue.name)) {
    // A move may be borrowed by a figure that has no hitboxes.
    hitbox->SetActive(cue.kind == Cue::Kind::SwitchOn);
  }
}

void Skeleton::Solve() {
  if (body->stage != Body::Stage::Stale) return;
  body->tracks.Evaluate(*rig, body->pose);
  body->posture.Solve(*rig, body->pose);
  body->stage = Body::Stage::Solved;
}

Transform Skeleton::BonePlace(std::string_view bone) {
  const int index = rig ? rig->FindBone(bone) : -1;
  if (index < 0) {
    NoteMissing("bone", fmt::format("{}:{}", RigName(), bone));
    return {};
  }
  Solve();
  Transform place = body->posture.Place(index);
  // The axes are factors without a unit, so the origin alone is converted. At 108 pixels to a
  // unit, 54 pixels become 0.5.
  place.origin *= UnitsPerPixel();
  return place;
}

float Skeleton::UnitsPerPixel() const {
  return !rig || PerRun<Stage>().IsOnOverlay(*node) ? 1 : 1 / rig->pixelsPerUnit;
}

Transform Skeleton::PixelsToWorld() const {
  return node->WorldTransform() * Transform::From({}, 0, Vec2(UnitsPerPixel()));
}

Rect Skeleton::Bounds() const {
  // A square about the origin that does not depend on the pose, so nothing has to be solved: a
  // reach of 80 pixels gives 120 each way.
  return PixelsToWorld().Bounds(Rect::Around({}, Vec2(rig ? 2 * kRoomToMove * body->outfit->Reach() : 0)));
}

std::span<const Piece> Skeleton::Pieces() {
  if (!rig) return {};
  Solve();
  // Refills the same list, so a span from an earlier call must not be kept across a change of
  // tracks or skins.
  if (body->stage != Body::Stage::Dressed) body->posture.Dress(*rig, body->pose, *body->outfit, body->pieces);
  body->stage = Body::Stage::Dressed;
  return body->pieces;
}

Vec2 Skeleton::RimWidth() {
  if (!outlineGrows) return Vec2(outline);
  const Transform root = BonePlace("root");
  // With an outline of 0.04, a root scaled to twice the width and half the height gives (0.08,
  // 0.02).
  return outline * Vec2(Length(root.x), Length(root.y));
}

// Each piece's shape, grown about its middle by the rim's width on every side: one picture a piece, where
// shifting the whole shape round the compass would take eight. What is see-through, such as a smear of speed,
// stays out of the shape.
void Skeleton::DrawOutline(Painter& painter, const Transform& place) {
  const Paint rim{.color = outlineColor, .silhouette = true};
  const Vec2 width = RimWidth();
  for (const Piece& piece : Pieces()) {
    if (!piece.outlined || piece.color.a < 1) continue;
    const Transform drawn = place * piece.place;
    const Rect frame = piece.sprite.Frame();
    const Vec2 size = frame.Extent();
    const float unitsX = Length(drawn.x), unitsY = Length(drawn.y);  // World units to a pixel of the sprite.
    // A piece without width or height would divide by zero below.
    if (size.x <= 0 || size.y <= 0 || unitsX <= 0 || unitsY <= 0) continue;
    // A sprite 100 pixels wide at 0.01 units to a pixel is 1 unit wide; a rim of 0.05 makes it
    // 1.1, which is 0.05 more on either side.
    const Vec2 grown{1 + 2 * width.x / (unitsX * size.x), 1 + 2 * width.y / (unitsY * size.y)};
    const Vec2 middle = frame.Centre();
    // The shift keeps the middle still: a middle at 40 grown by 1.1 goes to 44, and -4 brings it
    // back.
    painter.Draw(piece.sprite, drawn * Transform::From(middle - grown * middle, 0, grown), rim);
  }
}

// A figure that fades does so as one picture, or its limbs would show through each other.
void Skeleton::Draw(Painter& painter) {
  const Color tint = Faded(color);
  if (tint.a <= 0) return;
  const bool fading = tint.a < 1;
  if (fading) painter.BeginLayer(tint.a);
  const Transform place = PixelsToWorld();
  // All rims go down before the first piece, so no rim crosses a neighbouring piece.
  if (outline > 0) DrawOutline(painter, place);
  for (const Piece& piece : Pieces()) {
    // The layer already carries the figure's alpha; applied here too, 0.5 would come out as 0.25.
    // A piece's own alpha still counts.
    painter.Draw(piece.sprite, place * piece.place,
                 {.color = tint.WithAlpha(1) * piece.color, .flash = flash});
  }
  if (fading) painter.EndLayer();
}

}  // namespace nine
