/*
 * Builds a candy from the outline of its shape, then breaks it by hand, by silk or by hammer.
 * OnCreate fills listSegment for tracing and listBreakApart for the pieces, and the rest works
 * from these two lists. A piece comes off through MoveBreakApart whichever way is used; the two
 * item routines also post Win themselves, while breaking by hand leaves that to the caller.
 */
#include "modes/playground/dalgona_candy/candy_controller.h"

#include <numeric>

#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

// Seconds.
constexpr float kBreakOff = 0.2f;
constexpr float kBeat = 0.5f;
constexpr float kSilkPullDelay = 2;
constexpr float kHammerSwing = 0.1f;

constexpr size_t kLongestGap = 12;  // In segments. Anything longer shows well enough by itself.
constexpr float kPieceTravel = 1.15f;
constexpr float kGripFromRim = 0.4f;
constexpr float kOutOfSight = 14;
constexpr float kShownOffScale = 1.5f;
constexpr float kHammerAngle = 50;

}  // namespace

void CandyController::Describe(Fields& fields) {
  fields.Required("shape", shape);
  fields.Required("segmentPrefab", segmentPrefab);
  fields.Required("piecePrefab", piecePrefab);
  fields.Required("silkPrefab", silkPrefab);
  fields.Required("chipsPrefab", chipsPrefab);
  fields.Required("parrentHide", parrentHide);
  fields.Required("unbroken", unbroken);
  fields.Required("groove", groove);
  fields.Required("band", band);
  fields.Required("insideShapeCandy", insideShapeCandy);
  fields.Required("breakFailObject", breakFailObject);
  fields.Required("hammer", hammer);
  fields.Required("hammerGrip", hammerGrip);
  fields.Required("crumbs", crumbs);
  fields.Optional("leeway", leeway);
}

// --- Stamping it

void CandyController::OnCreate() {
  const Contour outline = shape.Outline();
  insideShapeCandy->Cut(outline);
  for (const Ref<Node>& lines : {unbroken, groove, breakFailObject}) LayLinesAlong(outline, *lines);
  band->SetLine(outline, leeway, /*closed=*/true);
  LaySegments(outline);
  for (const Contour& piece : shape.Pieces()) AddPiece(piece);
}

void CandyController::LaySegments(const Contour& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    // The remainder joins the last point to the first, closing the loop. Segments are stored in
    // outline order, and MarkGaps depends on neighbours in the list being neighbours on the candy.
    const Vec2 to = outline[(i + 1) % outline.size()];
    Node& segment = Instantiate(segmentPrefab, groove);
    segment.SetLocalPosition(Lerp(from, to, 0.5f));
    segment.SetRotation(AngleOf(to - from));
    listSegment.push_back(segment.Get<SegmentController>());
  }
}

void CandyController::AddPiece(const Contour& contour) {
  Node& piece = Instantiate(piecePrefab, parrentHide);
  piece.Get<SugarSlab>()->Cut(contour);

  // The sum of the points has the direction of their average, so this points from the candy's
  // origin through the piece: (1, 0), (2, 1) and (2, -1) sum to (5, 0), giving (1, 0). The contour
  // must not balance around the origin, or there is no direction.
  const Vec2 outwards = Normalized(std::accumulate(contour.begin(), contour.end(), Vec2()));
  Node& silk = Instantiate(silkPrefab, node);
  silk.SetLocalPosition(outwards * kOutOfSight);
  silk.SetRotation(AngleOf(outwards));
  listBreakApart.push_back({.apartTrans = &piece,
                            .posApartMove = outwards * kPieceTravel,
                            .silkTarget = &silk,
                            .silkStartPoint = outwards * (shape.radius - kGripFromRim)});
}

// --- By hand

void CandyController::MarkGaps() {
  const size_t count = listSegment.size();
  const auto isTraced = [&](size_t index) { return listSegment[index % count]->IsTraced(); };
  std::vector<bool> marked(count);
  // Each stretch is found from the traced segment before it and may wrap round: of 40 segments
  // with 39, 0 and 1 untraced, before is 38, the gap is 3 and the mark falls on 0. The inner loop
  // ends at the latest on coming back to before, which is traced; with nothing traced it is not
  // entered.
  for (size_t before = 0; before < count; ++before) {
    if (!isTraced(before)) continue;
    size_t gap = 0;
    while (!isTraced(before + 1 + gap)) ++gap;
    if (gap > 0 && gap <= kLongestGap) marked[(before + 1 + gap / 2) % count] = true;
  }
  // Goes over all segments, so marks from an earlier call disappear once their gap is filled.
  for (size_t index = 0; index < count; ++index) listSegment[index]->ShowMissed(marked[index]);
}

void CandyController::ChangeAllSegmentColor() {
  for (const auto& segment : listSegment) segment->TriggerSegment();
}

// The target is a place rather than an offset, so breaking the same piece again moves it no
// further. An index out of range throws.
void CandyController::MoveBreakApart(int index) {
  const BreakApart& piece = listBreakApart.at(size_t(index));
  Loosen();
  piece.apartTrans->MoveLocalTo(piece.posApartMove, kBreakOff).Linear();
  Instantiate(chipsPrefab, node).SetLocalPosition(piece.silkStartPoint);
  Shot("BreakCake");
}

void CandyController::BreakInsideShapeCandy() {
  // The pieces are children of this node and vanish with it, leaving the inner shape to be shown
  // off after half a second.
  parrentHide->SetActive(false);
  crumbs->Play();
  insideShapeCandy->node->ScaleTo(kShownOffScale, kBeat).Delay(kBeat).With(Ease::InOutSine);
}

void CandyController::Fail() {
  Shot("BreakCake");
  crumbs->Play();
  SetCracked(true);
}

// Swaps the whole candy for the cracked one; passing false brings it back as it was.
void CandyController::SetCracked(bool cracked) {
  breakFailObject->SetActive(cracked);
  parrentHide->SetActive(!cracked);
  insideShapeCandy->node->SetActive(!cracked);
}

// --- By item

Routine CandyController::SilkMove() {
  for (const BreakApart& piece : listBreakApart) {
    Shot("Spiderman_candy");
    // The silks set off together, each aiming at its piece's present place, so one already broken
    // off is still met. They wait 0.5 seconds and arrive at 1, a second before the pull.
    piece.silkTarget->SetActive(true);
    piece.silkTarget->MoveLocalTo(piece.silkStartPoint + piece.apartTrans->LocalPosition(), kBeat)
        .Delay(kBeat);
  }
  co_await Seconds(kSilkPullDelay);
  SilkPull();
}

void CandyController::SilkPull() {
  for (int index = 0; const BreakApart& piece : listBreakApart) {
    MoveBreakApart(index++);
    // Same shift, time and easing as the piece, so the silk seems to hold on to it. Win is posted
    // as the pull starts, not when it ends.
    piece.silkTarget->MoveLocalTo(piece.silkStartPoint + piece.posApartMove, kBreakOff).Linear();
  }
  PostEvent(this, EventID::Win);
}

void CandyController::DisabledSilks() {
  for (const BreakApart& piece : listBreakApart) piece.silkTarget->SetActive(false);
}

void CandyController::ActiveHammer() {
  hammer->SetActive(true);
  hammerGrip->RotateTo(kHammerAngle, kHammerSwing).Loop(Tween::Repeat::Yoyo);
  SetHammerPos();
}

// Unlike the silks, the hammer takes the pieces in turn, 0.7 seconds each, and Win waits for the
// last: four pieces take 2.8 seconds.
Routine CandyController::SetHammerPos() {
  for (int index = 0; index < std::ssize(listBreakApart); ++index) {
    hammer->SetLocalPosition(listBreakApart[index].silkStartPoint);
    co_await Seconds(kBeat);
    MoveBreakApart(index);
    co_await Seconds(kBreakOff);
  }
  hammer->SetActive(false);
  PostEvent(this, EventID::Win);
}

}  // namespace nine
