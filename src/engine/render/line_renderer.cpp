#include "engine/render/line_renderer.h"

#include <glm/geometric.hpp>

namespace nine {
namespace {

constexpr float kArcStep = 15;          // Degrees of a round cap or corner to each piece.
constexpr float kShortestStep = 1e-4f;  // Points closer than this have no direction between them.
constexpr float kUnseenBend = 0.15f;    // Pixels.
constexpr float kMostRepeats = 10'000;

// A cut across the line. `left` and `right` lead to its edges, in half widths.
struct Rib {
  Vec2 centre;
  Vec2 left;
  Vec2 right;
  float distance;  // From the first point.
};

Rib Between(const Rib& a, const Rib& b, float t) {
  return {Lerp(a.centre, b.centre, t), Lerp(a.left, b.left, t), Lerp(a.right, b.right, t),
          Lerp(a.distance, b.distance, t)};
}

// Swings the two edges from `from` to `to` degrees ahead of straight across; at 90 they meet.
void AddCap(std::vector<Rib>& ribs, Vec2 centre, Vec2 heading, float distance, float from, float to) {
  const Vec2 left = Perpendicular(heading);
  for (float angle = from; angle <= to; angle += kArcStep) {
    ribs.push_back({centre, Rotated(left, -angle), Rotated(-left, angle), distance});
  }
}

// A slight bend is mitred and a sharp one rounded.
void AddCorner(std::vector<Rib>& ribs, Vec2 centre, Vec2 before, Vec2 after, float distance) {
  const float turn = AngleBetween(AngleOf(before), AngleOf(after));
  if (std::abs(turn) <= 2 * kArcStep) {
    const Vec2 mitre = Rotated(Perpendicular(before), turn / 2) / std::cos(Radians(turn / 2));
    return ribs.push_back({centre, mitre, -mitre, distance});
  }
  const int steps = int(std::ceil(std::abs(turn) / kArcStep));
  for (int step = 0; step <= steps; ++step) {
    const Vec2 left = Rotated(Perpendicular(before), turn * step / steps);
    ribs.push_back({centre, left, -left, distance});
  }
}

// Adds those of `stretch`, after its first, that it cannot do without.
void KeepBends(std::span<const Vec2> stretch, float tolerance, std::vector<Vec2>& kept) {
  const Vec2 from = stretch.front(), chord = stretch.back() - from;
  const auto strays = [&](Vec2 point) {
    const float along = chord == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, chord) / LengthSquared(chord));
    return LengthSquared(from + chord * along - point);
  };
  const auto furthest = std::ranges::max_element(stretch, {}, strays);
  const size_t at = size_t(furthest - stretch.begin());
  if (at == 0 || at + 1 == stretch.size() || strays(*furthest) <= tolerance * tolerance)
    return kept.push_back(stretch.back());
  KeepBends(stretch.first(at + 1), tolerance, kept);
  KeepBends(stretch.subspan(at), tolerance, kept);
}

// Software OpenGL pays for every triangle, however small, and a traced curve has far more points than show.
void Thin(std::span<const Vec2> points, float tolerance, std::vector<Vec2>& kept) {
  kept.assign(1, points.front());
  KeepBends(points, tolerance, kept);
}

void LayRibs(const std::vector<Vec2>& points, bool roundCaps, std::vector<Rib>& ribs) {
  const float capAngle = roundCaps ? 90 : 0;
  ribs.clear();
  Vec2 at = points.front();
  Vec2 heading;
  float distance = 0;
  for (const Vec2& next : points) {
    if (!(Distance(at, next) >= kShortestStep)) continue;
    const Vec2 onward = Normalized(next - at);
    if (ribs.empty()) {
      AddCap(ribs, at, onward, distance, -capAngle, 0);
    } else {
      AddCorner(ribs, at, heading, onward, distance);
    }
    distance += Distance(at, next);
    at = next;
    heading = onward;
  }
  if (!ribs.empty()) AddCap(ribs, at, heading, distance, 0, capAngle);
}

// Triangles from rib to rib, with a strip one pixel wide on each side that fades out.
class Ribbon {
 public:
  Ribbon(float width, float pixel, std::vector<MeshPoint>& points, std::vector<int>& triangles)
      : points(points), triangles(triangles), inner(std::max(width - pixel, 0.f) / 2), outer(inner + pixel) {
    points.clear();
    triangles.clear();
  }

  void Add(const Rib& rib, float u, bool joined) {
    const int first = int(points.size());
    points.push_back({rib.centre + rib.left * outer, {u, 1}, palette::kClear});
    points.push_back({rib.centre + rib.left * inner, {u, 1}});
    points.push_back({rib.centre + rib.right * inner, {u, 0}});
    points.push_back({rib.centre + rib.right * outer, {u, 0}, palette::kClear});
    if (!joined) return;
    for (int i = first; i < first + 3; ++i) {
      for (const int corner : {i - 4, i - 3, i + 1, i - 4, i + 1, i}) triangles.push_back(corner);
    }
  }

  void AddPlain(const std::vector<Rib>& ribs) {
    for (const Rib& rib : ribs) Add(rib, 0, !points.empty());
  }

  // A sprite on a shared page cannot wrap, so the ribbon is cut wherever one repeat ends.
  void AddRepeating(const std::vector<Rib>& ribs, float repeatLength, float offset) {
    const auto repeats = [&](const Rib& rib) {
      return rib.distance / repeatLength + (offset - std::floor(offset));
    };
    float whole = 0;
    Add(ribs.front(), repeats(ribs.front()), false);
    for (size_t i = 1; i < ribs.size(); ++i) {
      for (; repeats(ribs[i]) > whole + 1 && whole < kMostRepeats; ++whole) {
        const Rib seam =
            Between(ribs[i - 1], ribs[i], InverseLerp(repeats(ribs[i - 1]), repeats(ribs[i]), whole + 1));
        Add(seam, 1, true);
        Add(seam, 0, false);
      }
      Add(ribs[i], repeats(ribs[i]) - whole, true);
    }
  }

  std::vector<MeshPoint>& points;
  std::vector<int>& triangles;

 private:
  float inner;
  float outer;
};

// Kept from line to line and from frame to frame: a long line's ribbon runs to a hundred kilobytes and more,
// which grown afresh for every line, every frame, took a good share of the frame.
struct Scratch {
  std::vector<Vec2> kept;
  std::vector<Rib> ribs;
  std::vector<MeshPoint> points;
  std::vector<int> triangles;
};

Scratch& Kept() {
  static Scratch scratch;  // Lines are drawn on one thread only.
  return scratch;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("points", points);
  fields.Optional("space", space);
  fields.Optional("width", width);
  fields.Optional("color", color);
  fields.Optional("blend", blend);
  fields.Optional("roundCaps", roundCaps);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("sprite", sprite);
  fields.Optional("textureScale", textureScale);
  fields.Optional("textureOffset", textureOffset);
  if (textureScale <= 0) fields.Fail("textureScale", "must be above 0");
}

Rect LineRenderer::Bounds() const {
  if (points.empty()) return Rect::Around(node->Position(), {});
  Rect box = Rect::Around(points.front(), {});
  for (const Vec2& point : points) box = box.Including(point);
  return Place().Bounds(Rect::Around(box.Centre(), box.Extent() + width + 2 * outline));
}

void LineRenderer::Draw(Painter& painter) {
  const float pixelsPerUnit = Length((painter.View() * Place()).y);
  if (points.empty() || width <= 0 || pixelsPerUnit <= 0) return;
  Scratch& scratch = Kept();
  Thin(points, kUnseenBend / pixelsPerUnit, scratch.kept);
  LayRibs(scratch.kept, roundCaps, scratch.ribs);
  const std::vector<Rib>& ribs = scratch.ribs;
  if (ribs.empty()) return;

  if (outline > 0) {
    Ribbon ink(width + 2 * outline, 1 / pixelsPerUnit, scratch.points, scratch.triangles);
    ink.AddPlain(ribs);
    painter.DrawMesh({}, ink.points, ink.triangles, Place(),
                     {Faded(outlineColor * Color().WithAlpha(color.a))});
  }
  Ribbon body(width, 1 / pixelsPerUnit, scratch.points, scratch.triangles);
  if (sprite) {
    body.AddRepeating(ribs, width * textureScale * sprite.Frame().Width() / sprite.Frame().Height(),
                      textureOffset);
  } else {
    body.AddPlain(ribs);
  }
  painter.DrawMesh(sprite, body.points, body.triangles, Place(), {Faded(color), blend});
}

}  // namespace nine
