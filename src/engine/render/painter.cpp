#include "engine/render/painter.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/render/textures.h"

namespace nine {
namespace {

using platform::Pixel;

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr size_t kIndicesInAQuad = 6;
constexpr float kUnseenGap = 0.25f;  // Pixels. It lets rounding pass, and uncovers no pixel's centre.
// Of the window. Above it, plain colour is worth a batch of its own, which reads no texture.
constexpr float kLargeFill = 0.25f;
constexpr float kFaintBelow = 0.8f;
constexpr float kMostTiles = 20'000;       // A guard against a tile size of nearly nothing.
constexpr size_t kStraightFromCanvas = 4;  // Pictures that fade as one, in a frame.
constexpr float kLeastShrink = 0.2f;  // Of a picture that fades as one. Any smaller fades piece by piece.

Pixel Premultiplied(Color color, Blend blend) {
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [&](float value) { return uint8_t(Clamp01(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b),
          blend == Blend::Additive ? uint8_t(0) : channel(1)};
}

Pixel operator*(Pixel a, Pixel b) {
  const auto product = [](int x, int y) { return uint8_t((x * y + 127) / 255); };
  return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

// How much a picture is enlarged, along whichever of its sides gains more, by `stretch` and then `toWindow`.
float Magnification(const Transform& toWindow, Vec2 stretch = Vec2(1)) {
  const Vec2 x = toWindow.x * stretch.x, y = toWindow.y * stretch.y;
  return std::sqrt(std::max(LengthSquared(x), LengthSquared(y)));
}

float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Cross(b - a, c - a)) / 2; }

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

// What is to `to` as `part` is to `from`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
  const Vec2 scale = to.Extent() / from.Extent();
  return {to.min + (part.min - from.min) * scale, to.max + (part.max - from.max) * scale};
}

// The lines that cut a nine-slice, bottom left to top right.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 before, Vec2 after) {
  return {rect.min, rect.min + before, rect.max - after, rect.max};
}

}  // namespace

// Calls shape(patch, colour) for the sprite, or its silhouette, and then, if it flashes, for its white
// silhouette.
template <class Shape>
void Painter::Layers(Sprite sprite, float magnification, const Paint& paint, Shape shape) {
  if (!sprite || paint.color.a <= 0 || !(magnification > 0)) return;
  const Patch* picture = textures.Of(sprite, magnification, paint.silhouette, IsFaint(paint));
  if (!picture) return;
  shape(*picture, Premultiplied(paint.color, paint.blend));
  if (paint.flash <= 0 || paint.silhouette) return;
  if (const Patch* silhouette = textures.Of(sprite, magnification, true, IsFaint(paint)))
    shape(*silhouette, Premultiplied({1, 1, 1, paint.color.a * paint.flash}, paint.blend));
}

void Painter::Draw(Sprite sprite, const Transform& place, const Paint& paint) {
  const Transform toWindow = view * place;
  Layers(sprite, Magnification(toWindow), paint, [&](const Patch& patch, Pixel color) {
    AddPicture(patch, sprite.Frame(), kWhole, toWindow, color);
  });
}

void Painter::DrawStretched(Sprite sprite, const Rect& area, const Transform& place, const Paint& paint) {
  if (!sprite) return;
  const Transform toWindow = view * place;
  Layers(sprite, Magnification(toWindow, area.Extent() / sprite.Frame().Extent()), paint,
         [&](const Patch& patch, Pixel color) { AddPicture(patch, area, kWhole, toWindow, color); });
}

void Painter::Foresee(Sprite sprite, const Transform& place) {
  if (!sprite || !textures.IsListing()) return;
  const Transform toWindow = view * place;
  Layers(sprite, Magnification(toWindow, sprite.Bounds().Extent() / sprite.Frame().Extent()), {},
         [](const Patch&, Pixel) {});
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, const Transform& place, const Paint& paint,
                         float scale) {
  DrawPart(sprite, area, kWhole, place, paint, scale);
}

void Painter::DrawPart(Sprite sprite, const Rect& area, const Rect& part, const Transform& place,
                       const Paint& paint, float scale) {
  if (!sprite || IsEmpty(area)) return;
  const Borders borders = sprite.Slices();
  const Vec2 before(borders.left, borders.bottom), after(borders.right, borders.top);
  const Vec2 frame = sprite.Frame().Extent();

  // Both pairs of borders shrink alike, so that round corners stay round.
  const Vec2 room = area.Extent() / (before + after);
  scale = std::min({scale, room.x, room.y});
  const std::array<Vec2, 4> cuts = Cuts(area, before * scale, after * scale);
  const std::array<Vec2, 4> uvCuts = Cuts(kWhole, before / frame, after / frame);
  const Rect shown = Mapped(part, kWhole, area);

  const Transform toWindow = view * place;
  const Vec2 stretch = before + after == Vec2(0) ? area.Extent() / frame : Vec2(scale);
  Layers(sprite, Magnification(toWindow, stretch), paint, [&](const Patch& patch, Pixel color) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto cellOf = [&](const std::array<Vec2, 4>& lines) {
          return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
        };
        const Rect piece = Intersection(cellOf(cuts), shown);
        if (!IsEmpty(piece))
          AddPicture(patch, piece, Mapped(piece, cellOf(cuts), cellOf(uvCuts)), toWindow, color);
      }
    }
  });
}

void Painter::DrawTiled(Sprite sprite, const Rect& area, Vec2 tile, Vec2 offset, const Transform& place,
                        const Paint& paint) {
  const Transform toWindow = view * place;
  const Rect shown = Intersection(area, toWindow.Inverse().Bounds({{0, 0}, windowSize}));
  if (!sprite || IsEmpty(shown) || tile.x <= 0 || tile.y <= 0) return;
  const Vec2 start = area.min + offset;
  const Vec2 first = glm::floor((shown.min - start) / tile);
  const Vec2 count = glm::ceil((shown.max - start) / tile) - first;
  if (!(count.x * count.y <= kMostTiles)) return;

  Layers(sprite, Magnification(toWindow, tile / sprite.Frame().Extent()), paint,
         [&](const Patch& patch, Pixel color) {
           const Vec2 inset =
               patch.soft ? 0.5f / patch.texels : Vec2(0);  // A fading edge would show as a seam.
           for (int row = 0; row < int(count.y); ++row) {
             for (int column = 0; column < int(count.x); ++column) {
               const Vec2 index = first + Vec2(column, row);
               const Rect cell{start + index * tile, start + (index + 1.f) * tile};
               const Rect piece = Intersection(cell, area);
               if (!IsEmpty(piece))
                 AddQuad(patch, piece, Mapped(piece, cell, {inset, 1.f - inset}), toWindow, color);
             }
           }
         });
}

void Painter::DrawWedge(Sprite sprite, const Rect& area, float from, float sweep, const Transform& place,
                        const Paint& paint) {
  if (std::abs(sweep) >= 360) return DrawStretched(sprite, area, place, paint);
  if (!sprite || !(std::abs(sweep) > 0)) return;
  std::vector<MeshPoint> fan{{area.Centre(), Vec2(0.5f)}};
  std::vector<int> triangles;
  const auto reachEdge = [&](float degrees) {
    const Vec2 direction = Direction(degrees);
    const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    fan.push_back({area.min + uv * area.Extent(), uv});
    if (fan.size() > 2) triangles.insert(triangles.end(), {0, int(fan.size()) - 2, int(fan.size()) - 1});
  };

  const float begin = std::fmod(from + std::min(sweep, 0.f), 360.f);
  const float end = begin + std::abs(sweep);
  reachEdge(begin);
  for (float corner = std::ceil((begin - 45) / 90) * 90 + 45; corner < end; corner += 90) reachEdge(corner);
  reachEdge(end);
  DrawMesh(sprite, fan, triangles, place, paint);
}

void Painter::DrawMesh(Sprite sprite, std::span<const MeshPoint> points, std::span<const int> triangles,
                       const Transform& place, const Paint& paint) {
  if (triangles.empty()) return;
  const Transform toWindow = view * place;
  const auto addMesh = [&](const Patch& patch, Pixel color) {
    const int first = Join(patch.texture);
    for (const MeshPoint& point : points) {
      pass->vertices.push_back({toWindow.Point(point.position),
                                color * Premultiplied(point.color, Blend::Normal),
                                patch.Uv(glm::clamp(point.uv, 0.f, 1.f))});
    }
    for (const int index : triangles) pass->indices.push_back(first + index);
    Extend();
  };
  if (!sprite) return addMesh(textures.White(), Premultiplied(paint.color, paint.blend));

  float shown = 0, used = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const MeshPoint &a = points[triangles[i]], &b = points[triangles[i + 1]], &c = points[triangles[i + 2]];
    shown += Area(a.position, b.position, c.position);
    used += Area(a.uv, b.uv, c.uv) * sprite.Frame().Width() * sprite.Frame().Height();
  }
  Layers(sprite, Magnification(toWindow, Vec2(used > 0 ? std::sqrt(shown / used) : 1)), paint, addMesh);
}

void Painter::Fill(const Rect& area, const Transform& place, const Paint& paint) {
  if (paint.color.a <= 0) return;
  const Transform toWindow = view * place;
  const bool large = Area(toWindow.Bounds(area)) > kLargeFill * windowSize.x * windowSize.y;
  AddQuad(large ? Patch{.texture = platform::kNoTexture, .opaque = true} : textures.White(), area, kWhole,
          toWindow, Premultiplied(paint.color, paint.blend));
}

void Painter::DrawGlyph(char32_t letter, float outline, const Transform& place, const Paint& paint) {
  const Transform toWindow = view * place;
  const float pixelsPerEm = Magnification(toWindow);
  if (paint.color.a <= 0 || !(pixelsPerEm > 1)) return;
  const GlyphPatch* glyph = textures.Of(letter, pixelsPerEm, outline, IsFaint(paint));
  if (glyph && !IsEmpty(glyph->area))
    AddPicture(glyph->patch, glyph->area, kWhole, toWindow, Premultiplied(paint.color, paint.blend));
}

void Painter::PushClip(const Rect& area, const Transform& place) {
  const Rect outer = clips.empty() ? Rect{{0, 0}, windowSize} : clips.back();
  clips.push_back(Intersection(outer, (view * place).Bounds(area)));
  clipChanged = true;
}

void Painter::PopClip() {
  clips.pop_back();
  clipChanged = true;
}

void Painter::Pass::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void Painter::Begin() {
  windowSize = gpu.OutputSize();
  view = {};
  clips.clear();
  window.Clear();
  layers.Clear();
  pass = &window;
  layer.reset();
  room = nullptr;
  slots.clear();
  copyToPage = false;
  shelfX = shelfY = shelfHeight = 0;
  covered = false;
}

void Painter::DrawBeneath(const std::function<void()>& draw) {
  if (covered) return;
  const std::vector<Batch> above = std::exchange(window.batches, {});
  draw();
  window.batches.insert(window.batches.end(), above.begin(), above.end());
}

bool Painter::IsFaint(const Paint& paint) const {
  return paint.color.a * (layer ? layer->opacity : 1) < kFaintBelow;
}

void Painter::BeginLayer(float opacity) {
  if (layer) return;
  layer = Layer{Clamp01(opacity), layers.vertices.size(), layers.indices.size()};
  pass = &layers;
}

void Painter::EndLayer() {
  if (!layer) return;
  const Layer drawn = *std::exchange(layer, std::nullopt);
  pass = &window;
  if (drawn.firstVertex == layers.vertices.size()) return;

  Rect bounds{layers.vertices[drawn.firstVertex].position, layers.vertices[drawn.firstVertex].position};
  for (size_t i = drawn.firstVertex; i < layers.vertices.size(); ++i)
    bounds = bounds.Including(layers.vertices[i].position);
  // Whole pixels, so that the picture is copied texel for texel and stays as sharp as its pieces.
  const Rect area{glm::floor(bounds.min), glm::ceil(bounds.max)};
  if (!room) room = &textures.Layers(false);
  // One that does not fit is put together smaller and enlarged again: softer while it fades, but whole.
  const Vec2 fits = (Vec2(room->size) - 2.f) / area.Extent();
  for (float shrink = std::min({1.f, fits.x, fits.y}); shrink >= kLeastShrink; shrink /= 2) {
    // A texel of clear space all round, which filtering may reach.
    if (const std::optional<Size> slot = PlaceInRoom(Size(glm::ceil(area.Extent() * shrink)) + 2))
      return Composite(drawn, area, *slot + 1, shrink);
  }
  FadePieces(drawn);
}

// Finds room for a slot of `size` among those taken this frame, row by row.
std::optional<Size> Painter::PlaceInRoom(Size size) {
  const bool wraps = shelfX + size.x > room->size.x;
  const Size corner = wraps ? Size(0, shelfY + shelfHeight) : Size(shelfX, shelfY);
  if (corner.x + size.x > room->size.x || corner.y + size.y > room->size.y) return std::nullopt;
  if (wraps) shelfHeight = 0;
  shelfX = corner.x + size.x;
  shelfY = corner.y;
  shelfHeight = std::max(shelfHeight, size.y);
  slots.push_back({Vec2(corner), Vec2(corner + size)});
  return corner;
}

// Moves the pieces into their slot on the canvas, and puts the picture that they make into the frame.
void Painter::Composite(const Layer& drawn, const Rect& area, Size slot, float shrink) {
  for (size_t i = drawn.firstVertex; i < layers.vertices.size(); ++i) {
    Vec2& position = layers.vertices[i].position;
    position = Vec2(slot) + (position - area.min) * shrink;
  }

  const uint8_t alpha = uint8_t(std::lround(drawn.opacity * 255));
  const Pixel color{alpha, alpha, alpha, alpha};
  // Software OpenGL takes half a millisecond or more to draw on the page, whatever is drawn. So the first few
  // pictures come straight from the canvas, each at the price of a batch or two, and any more from the page.
  if (slots.size() > kStraightFromCanvas && room->page == platform::kNoTexture) room = &textures.Layers(true);
  const bool onPage = slots.size() > kStraightFromCanvas && room->page != platform::kNoTexture;
  copyToPage = copyToPage || onPage;
  const Vec2 texels(onPage ? room->pageSize : room->size);
  const Size corner = onPage ? room->corner + slot : slot;
  const Rect uv{Vec2(corner) / texels, (Vec2(corner) + area.Extent() * shrink) / texels};
  const int first = Join(onPage ? room->page : room->canvas);
  window.vertices.insert(window.vertices.end(), {{area.min, color, uv.min},
                                                 {{area.max.x, area.min.y}, color, {uv.max.x, uv.min.y}},
                                                 {area.max, color, uv.max},
                                                 {{area.min.x, area.max.y}, color, {uv.min.x, uv.max.y}}});
  window.indices.insert(window.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  Extend();
}

// When there is no room for the picture: its pieces fade each by itself, in the frame.
void Painter::FadePieces(const Layer& drawn) {
  const uint8_t alpha = uint8_t(std::lround(drawn.opacity * 255));
  const Pixel fade{alpha, alpha, alpha, alpha};
  for (const Batch& batch : layers.batches) {
    if (batch.endIndex <= drawn.firstIndex) continue;
    const size_t firstVertex = std::max(batch.firstVertex, drawn.firstVertex);
    const int first = Join(batch.texture);
    const int shift = first - int(firstVertex - batch.firstVertex);
    for (size_t i = firstVertex; i < batch.endVertex; ++i) {
      platform::Vertex vertex = layers.vertices[i];
      vertex.color = vertex.color * fade;
      window.vertices.push_back(vertex);
    }
    for (size_t i = std::max(batch.firstIndex, drawn.firstIndex); i < batch.endIndex; ++i)
      window.indices.push_back(layers.indices[i] + shift);
    Extend();
  }
  layers.vertices.resize(drawn.firstVertex);
  layers.indices.resize(drawn.firstIndex);
  std::erase_if(layers.batches, [&](const Batch& batch) { return batch.firstIndex >= drawn.firstIndex; });
  if (!layers.batches.empty()) {
    layers.batches.back().endVertex = std::min(layers.batches.back().endVertex, drawn.firstVertex);
    layers.batches.back().endIndex = std::min(layers.batches.back().endIndex, drawn.firstIndex);
  }
}

// Each slot is cleared and its pieces are drawn on it. Then, if need be, the canvas is copied to the page.
int Painter::SubmitLayers() {
  if (slots.empty()) return 0;
  std::vector<platform::Vertex> clear, copy;
  std::vector<int> quads;
  const Vec2 canvas(room->size);
  for (const Rect& slot : slots) {
    const int first = int(clear.size());
    const Rect onPage{slot.min + Vec2(room->corner), slot.max + Vec2(room->corner)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec2 at = slot.min + corner * slot.Extent();
      clear.push_back({at, {0, 0, 0, 0}, {}});
      copy.push_back({onPage.min + corner * slot.Extent(), {255, 255, 255, 255}, at / canvas});
    }
    quads.insert(quads.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  gpu.DrawOn(room->canvas);
  gpu.Draw(platform::kNoTexture, clear, quads, std::nullopt, platform::Mix::Replace);
  for (const Batch& batch : layers.batches) {
    gpu.Draw(batch.texture, std::span(layers.vertices).first(batch.endVertex).subspan(batch.firstVertex),
             std::span(layers.indices).first(batch.endIndex).subspan(batch.firstIndex), std::nullopt);
  }
  if (copyToPage) {
    gpu.DrawOn(room->page);
    gpu.Draw(room->canvas, copy, quads, std::nullopt, platform::Mix::Replace);
  }
  gpu.DrawOn(platform::kNoTexture);
  return int(layers.batches.size()) + (copyToPage ? 2 : 1);
}

int Painter::Submit() {
  for (const Batch& batch : window.batches) {
    gpu.Draw(batch.texture, std::span(window.vertices).first(batch.endVertex).subspan(batch.firstVertex),
             std::span(window.indices).first(batch.endIndex).subspan(batch.firstIndex), batch.clip);
  }
  return int(window.batches.size());
}

// A triangle that is cut off counts by the share of its bounds that shows. The layers count at their own
// size, twice more for clearing and copying.
float Painter::Overdraw() const {
  float pixels = 0;
  for (const Pass* counted : {&window, &layers}) {
    const Rect whole = counted == &window ? Rect{{0, 0}, windowSize} : Rect{{0, 0}, Vec2(1e9f)};
    for (const Batch& batch : counted->batches) {
      for (size_t i = batch.firstIndex; i < batch.endIndex; i += 3) {
        const auto corner = [&](size_t n) {
          return counted->vertices[batch.firstVertex + counted->indices[i + n]].position;
        };
        const Rect bounds = Rect{corner(0), corner(0)}.Including(corner(1)).Including(corner(2));
        const Rect shown = Intersection(bounds, batch.clip.value_or(whole));
        if (!IsEmpty(shown)) pixels += Area(corner(0), corner(1), corner(2)) * Area(shown) / Area(bounds);
      }
    }
  }
  for (const Rect& slot : slots) pixels += (copyToPage ? 2 : 1) * Area(slot);
  return pixels / (windowSize.x * windowSize.y);
}

// A quad that reaches half a texel past each soft edge of the picture, so that the edge is smooth at any
// angle.
void Painter::AddPicture(const Patch& patch, Rect area, Rect uv, const Transform& toWindow, Pixel color) {
  for (int axis = 0; patch.soft && axis < 2; ++axis) {
    const float texelsShown = (uv.max[axis] - uv.min[axis]) * patch.texels[axis];
    if (texelsShown < 0.5f) continue;
    const float reach = 0.5f * (area.max[axis] - area.min[axis]) / texelsShown;
    if (uv.min[axis] <= 0) {
      area.min[axis] -= reach;
      uv.min[axis] -= 0.5f / patch.texels[axis];
    }
    if (uv.max[axis] >= 1) {
      area.max[axis] += reach;
      uv.max[axis] += 0.5f / patch.texels[axis];
    }
  }
  AddQuad(patch, area, uv, toWindow, color);
}

void Painter::AddQuad(const Patch& patch, const Rect& area, const Rect& uv, const Transform& toWindow,
                      Pixel color) {
  const int first = Join(patch.texture);
  // All four corners are worked out before any goes in: the arguments could lie in the vectors, for all the
  // compiler knows, so each push would read them afresh. A frame adds thousands of these.
  const Transform place = toWindow;
  const Vec2 uvOrigin = patch.uvOrigin, uvExtent = patch.uvExtent;
  const auto uvAt = [&](Vec2 fraction) { return uvOrigin + uvExtent * fraction; };
  const Rect shape = area, part = uv;
  const std::array<platform::Vertex, 4> corners{{
      {place.Point(shape.min), color, uvAt(part.min)},
      {place.Point(Vec2(shape.max.x, shape.min.y)), color, uvAt({part.max.x, part.min.y})},
      {place.Point(shape.max), color, uvAt(part.max)},
      {place.Point(Vec2(shape.min.x, shape.max.y)), color, uvAt({part.min.x, part.max.y})},
  }};
  const size_t vertex = pass->vertices.size(), index = pass->indices.size();
  pass->vertices.resize(vertex + corners.size());
  std::ranges::copy(corners, pass->vertices.begin() + vertex);
  pass->indices.resize(index + kIndicesInAQuad);
  int* const quad = pass->indices.data() + index;
  quad[0] = quad[3] = first;
  quad[1] = first + 1;
  quad[2] = quad[4] = first + 2;
  quad[5] = first + 3;
  Extend();
  if (patch.opaque && color.a == 255 && clips.empty() && pass == &window) HideWhatIsCovered(area, toWindow);
}

// Goes on with the last batch if it can. Returns the index that the next vertex will have in its batch. What
// goes on the layers' canvas is never clipped there: it is clipped when it comes into the frame.
int Painter::Join(platform::TextureId texture) {
  std::vector<Batch>& batches = pass->batches;
  const bool onWindow = pass == &window;
  if (batches.empty() || batches.back().texture != texture || (onWindow && clipChanged)) {
    const std::optional<Rect> clip = clips.empty() || !onWindow ? std::nullopt : std::optional(clips.back());
    batches.push_back({texture, clip, pass->vertices.size(), pass->indices.size()});
    if (onWindow) clipChanged = false;
  }
  return int(pass->vertices.size() - batches.back().firstVertex);
}

// Takes what has been added since Join into the batch.
void Painter::Extend() {
  pass->batches.back().endVertex = pass->vertices.size();
  pass->batches.back().endIndex = pass->indices.size();
}

// If the opaque quad just added fills the window, drops all that came before it.
void Painter::HideWhatIsCovered(const Rect& area, const Transform& toWindow) {
  const bool upright = toWindow.x.y == 0 && toWindow.y.x == 0;
  const Rect shown = Intersection(toWindow.Bounds(area), {{0, 0}, windowSize});
  if (!upright || shown.Width() < windowSize.x - kUnseenGap || shown.Height() < windowSize.y - kUnseenGap)
    return;
  window.batches.erase(window.batches.begin(), window.batches.end() - 1);
  window.batches.back().firstIndex = window.indices.size() - kIndicesInAQuad;
  covered = true;
}

}  // namespace nine
