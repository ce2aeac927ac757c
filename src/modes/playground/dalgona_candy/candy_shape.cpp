/*
 * Builds contours from a list of corners around the centre of the sweet: the closed outline, and
 * the pieces that lie between it and the rim. Each piece runs from one cracked corner to the next,
 * out along one crack and back along the other. Triangulate then cuts a contour into triples of
 * indices. Corners must go counterclockwise, since both the rim's bend and the test for an ear
 * depend on it.
 */
#include "modes/playground/dalgona_candy/candy_shape.h"

#include <numeric>

namespace nine {
namespace {

constexpr float kStep = 0.11f;
constexpr float kCrackStep = 0.3f;
constexpr float kCrackZigzag = 0.07f;

// Adds `from` and the steps after it, up to but not including `to`.
void AddArc(Contour& contour, Vec2 from, Vec2 to, float bend) {
  const float half = Radians(bend / 2);
  // Arc length over chord is half the angle over its sine: a bend of 180 makes a chord of 1 about
  // 1.57 long, which gives 14 steps.
  const float length = Distance(from, to) * (bend == 0 ? 1 : half / std::sin(half));
  const int steps = std::max(1, int(std::round(length / kStep)));
  for (int step = 0; step < steps; ++step) {
    const float part = float(step) / float(steps);
    const float chord = bend == 0 ? part : std::sin(half * part) / std::sin(half);
    // The chord to a point part of the way turns by half the angle still to go. Halfway round a
    // bend of 180 it is turned back 45 degrees and 0.71 of the full chord long.
    contour.push_back(from + Rotated(to - from, (part - 1) * bend / 2) * chord);
  }
}

void AddSide(Contour& contour, const std::vector<CandyShape::Corner>& corners, size_t side) {
  const CandyShape::Corner& from = corners[side % corners.size()];
  AddArc(contour, from.at, corners[(side + 1) % corners.size()].at, from.bend);
}

// From `start` to the rim, both included.
Contour Crack(Vec2 start, float radius) {
  // The start must not be the centre, which has no heading.
  const Vec2 heading = Normalized(start);
  const Vec2 end = heading * radius;
  // Two steps at least, so that even a short crack has one point off the straight.
  const int steps = std::max(2, int(std::round(Distance(start, end) / kCrackStep)));
  Contour crack{start};
  for (int step = 1; step < steps; ++step) {
    const float aside = step % 2 ? kCrackZigzag : -kCrackZigzag;
    crack.push_back(Lerp(start, end, float(step) / float(steps)) + Perpendicular(heading) * aside);
  }
  crack.push_back(end);
  return crack;
}

// `inner` is the stretch of the outline that it borders.
Contour PieceOutside(const Contour& inner, float radius) {
  Contour piece = Crack(inner.front(), radius);
  const Contour farCrack = Crack(inner.back(), radius);
  const Vec2 rimStart = piece.back();
  // AddArc puts the rim's first point in again.
  piece.pop_back();
  // Adding 360 before the remainder keeps the bend positive across the seam: from 150 to -150
  // gives 60, not -300.
  AddArc(piece, rimStart, farCrack.back(),
         std::fmod(AngleOf(inner.back()) - AngleOf(inner.front()) + 360, 360.f));
  piece.insert(piece.end(), farCrack.rbegin(), farCrack.rend());
  // Both ends are left out, as the cracks already hold them.
  piece.insert(piece.end(), inner.rbegin() + 1, inner.rend() - 1);
  return piece;
}

// Whether the corner at `b` can be cut off without taking any other of the points with it.
bool IsEar(std::span<const Vec2> contour, const std::vector<int>& left, int a, int b, int c) {
  constexpr float kFlat = 1e-5f;
  const auto side = [&](int from, int to, int point) {
    return Cross(contour[to] - contour[from], contour[point] - contour[from]);
  };
  const auto isCovered = [&](int point) {
    if (point == a || point == b || point == c) return false;
    return side(a, b, point) > -kFlat && side(b, c, point) > -kFlat && side(c, a, point) > -kFlat;
  };
  return side(a, b, c) > kFlat && std::ranges::none_of(left, isCovered);
}

}  // namespace

void CandyShape::Corner::Describe(Fields& fields) {
  fields.Required("at", at);
  fields.Optional("bend", bend);
  fields.Optional("crack", crack);
}

void CandyShape::Describe(Fields& fields) {
  fields.Required("corners", corners);
  fields.Optional("radius", radius);
  // With a single crack the stretch would end where it began, and its rim would have no bend.
  if (std::ranges::count_if(corners, &Corner::crack) < 2)
    fields.Fail("corners", "two or more must have a crack");
}

Contour CandyShape::Outline() const {
  Contour outline;
  for (size_t side = 0; side < corners.size(); ++side) AddSide(outline, corners, side);
  return outline;
}

std::vector<Contour> CandyShape::Pieces() const {
  std::vector<Contour> pieces;
  for (size_t first = 0; first < corners.size(); ++first) {
    if (!corners[first].crack) continue;
    Contour inner;
    size_t side = first;
    do {
      AddSide(inner, corners, side);
      side = (side + 1) % corners.size();
    } while (!corners[side].crack);
    // AddSide leaves out the end of its side, so the closing corner is added here.
    inner.push_back(corners[side].at);
    pieces.push_back(PieceOutside(inner, radius));
  }
  return pieces;
}

std::vector<int> Triangulate(std::span<const Vec2> contour) {
  std::vector<int> left(contour.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  // A whole round without an ear means that what is left has no area.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const int before = left[(at + left.size() - 1) % left.size()];
    const int after = left[(at + 1) % left.size()];
    if (!IsEar(contour, left, before, left[at], after)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {before, left[at], after});
    // The step that follows passes over the next corner, so cuts are spread round the contour. A
    // square gives two triangles, 3 0 1 and 1 2 3.
    left.erase(left.begin() + ptrdiff_t(at));
    misses = 0;
  }
  return triangles;
}

}  // namespace nine
