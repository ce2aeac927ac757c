// The sweet in the tin: its line to trace, the pieces that come away, and the two items that break it.
#pragma once

#include "engine/particles/particle_emitter.h"
#include "modes/playground/dalgona_candy/segment_controller.h"
#include "modes/playground/dalgona_candy/sugar_slab.h"

namespace nine {

// In the order of the win moves.
enum class CandyType { Square, Circle, Triangle, Star, Heart, Umbrella };
inline constexpr int kCandyTypeCount = 6;

class CandyController final : public Component {
 public:
  // Places are local to the sweet.
  struct BreakApart {
    Ref<Node> apartTrans;
    Vec2 posApartMove;
    Ref<Node> silkTarget;  // The end of a strand of yarn.
    Vec2 silkStartPoint;   // Where the yarn sticks and the mallet lands.
  };

  void Describe(Fields& fields) override;

  // In order along the line.
  const std::vector<Ref<SegmentController>>& Segments() const { return listSegment; }
  // In the order of breaking.
  const std::vector<BreakApart>& Pieces() const { return listBreakApart; }

  // Rings each short stretch that lies untraced between traced ones. A cut corner is easily overlooked.
  void MarkGaps();
  void ChangeAllSegmentColor();
  // Lets the cracks between the pieces show.
  void Loosen() { unbroken->SetActive(false); }
  void MoveBreakApart(int index);
  // Clears the pieces away and holds up the shape.
  void BreakInsideShapeCandy();

  void Fail();
  void Revive() { SetCracked(false); }

  // Each breaks off every piece and posts Win.
  Routine SilkMove();
  void ActiveHammer();
  void DisabledSilks();

 private:
  void OnCreate() override;
  void LaySegments(const Contour& outline);
  void AddPiece(const Contour& contour);
  void SetCracked(bool cracked);
  void SilkPull();
  Routine SetHammerPos();

  CandyShape shape;
  Prefab segmentPrefab;
  Prefab piecePrefab;
  Prefab silkPrefab;
  Prefab chipsPrefab;
  Ref<Node> parrentHide;  // All of the sweet but its shape.
  Ref<Node> unbroken;     // A whole disc that lies over the pieces.
  Ref<Node> groove;
  Ref<EdgeCollider> band;  // Under the whole line, so that what is traced still counts as on it.
  Ref<SugarSlab> insideShapeCandy;
  Ref<Node> breakFailObject;
  Ref<Node> hammer;      // Where it strikes.
  Ref<Node> hammerGrip;  // What it swings about.
  Ref<ParticleEmitter> crumbs;
  float leeway = 0.3f;  // How far the needle may stray to either side of the line.

  std::vector<Ref<SegmentController>> listSegment;
  std::vector<BreakApart> listBreakApart;
};

}  // namespace nine
