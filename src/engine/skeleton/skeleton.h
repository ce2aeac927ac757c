// An animated figure, in the world or on a canvas. There one pixel of its rig is one canvas unit.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/palette.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/track_entry.h"

namespace nine {

class Rig;
struct Cue;
struct Move;
struct Piece;

class Skeleton final : public Renderer {
 public:
  Skeleton();
  ~Skeleton() override;

  void Describe(Fields& fields) override;
  // Roomy enough for any ordinary pose, so it costs no posing.
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  // --- Looks. A move or skin that the rig lacks is passed over and noted as missing.

  // Clears the tracks and puts on the skins that the rig wears by default. Listeners stay. Throws DataError.
  void SetRig(std::string_view name);
  std::string_view RigName() const;

  // Later skins lie over earlier ones.
  void SetSkins(std::vector<std::string> names);
  const std::vector<std::string>& Skins() const { return skins; }
  bool HasSkin(std::string_view name) const;

  // Washes it white, fading back over that long.
  void Flash(float seconds = 0.18f);

  Color color;
  // A rim this many units wide around the whole figure, drawn just behind it, so that it stands apart from a
  // figure of the same looks behind it. None at 0.
  float outline = 0;
  Color outlineColor = palette::kCream;
  // The rim swells and shrinks with the figure's root, as a move that grows the figure scales it.
  bool outlineGrows = false;
  // How wide the rim is now, in units, across and up the figure.
  Vec2 RimWidth();

  // --- Moves

  // Replaces what the track plays and what waits for it.
  TrackEntry Play(std::string_view move, Playback how = {});
  // Plays when the last in line completes. Asking again for the loop that is last in line adds nothing.
  TrackEntry Queue(std::string_view move, Playback how = {});
  // Whatever the track drove is back at rest at once.
  void ClearTrack(int track);
  void ClearTracks();

  TrackEntry Current(int track = 0) const;
  int TrackCount() const;
  bool HasMove(std::string_view move) const;
  // Seconds; 0 for a move that it lacks.
  float Duration(std::string_view move) const;
  // Seconds into the move of its first event or hitbox switched on, which is where a blow lands; 0 for a move
  // with neither, or that it lacks.
  float FirstCue(std::string_view move) const;

  // Moves time on by hand, as a frame does.
  void Advance(float seconds);

  float timeScale = 1;
  TimeBase timeBase = TimeBase::Game;
  Signal<const TrackEntry&, std::string_view> eventPassed;

  // --- The pose

  // In the node's space. The node's own origin if there is no such bone.
  Transform BonePlace(std::string_view bone);
  Vec2 BonePosition(std::string_view bone) { return node->ToWorld(BonePlace(bone).origin); }

  // Back to front, in the rig's pixels. Good until the skeleton next changes.
  std::span<const Piece> Pieces();
  Transform PixelsToWorld() const;

 private:
  struct Body;

  void OnAnimate() override;
  void DrawOutline(Painter& painter, const Transform& place);
  float UnitsPerPixel() const;
  const Move* FindMove(std::string_view move) const;
  void OnCue(const TrackEntry& entry, const Cue& cue);
  void Solve();

  Rig* rig = nullptr;
  std::unique_ptr<Body> body;
  std::vector<std::string> skins;
  float flash = 0;
  float flashSeconds = 1;
};

}  // namespace nine
