// Collects a frame's triangles, back to front, into as few batches as it can.
//
// Every call takes a shape in a local space of the caller's choosing (y up) and a `place` that carries that
// space into the view: the world for a Renderer, or whatever an Overlay gave to SetView.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/sprite.h"
#include "platform/gpu.h"

namespace nine {

class Textures;
struct LayerRoom;
struct Patch;

enum class Blend { Normal, Additive };

struct Paint {
  Color color;  // Multiplies the sprite.
  Blend blend = Blend::Normal;
  float flash = 0;          // From 0 to 1: how far the sprite is washed to white.
  bool silhouette = false;  // Only its shape, filled with `color`.
};

struct MeshPoint {
  Vec2 position;
  Vec2 uv;  // From (0, 0) at the bottom left of the sprite's frame to (1, 1) at its top right.
  Color color;
};

class Painter {
 public:
  Painter(platform::Gpu& gpu, Textures& textures) : gpu(gpu), textures(textures) {}

  // At its own size, with its pivot on the origin. The local space is SVG pixels.
  void Draw(Sprite sprite, const Transform& place, const Paint& paint = {});
  // With its frame stretched over `area`.
  void DrawStretched(Sprite sprite, const Rect& area, const Transform& place, const Paint& paint = {});
  // Nine-sliced over `area`. `scale` is local units to an SVG pixel; borders shrink further if they would not
  // fit.
  void DrawSliced(Sprite sprite, const Rect& area, const Transform& place, const Paint& paint = {},
                  float scale = 1);
  // Repeated over `area`, each copy `tile` large. One copy has its bottom left at area.min + offset.
  void DrawTiled(Sprite sprite, const Rect& area, Vec2 tile, Vec2 offset, const Transform& place,
                 const Paint& paint = {});
  // Only `part` of what DrawStretched would draw, or DrawSliced if the sprite has borders. {{0, 0}, {0.25,
  // 1}} is the left quarter.
  void DrawPart(Sprite sprite, const Rect& area, const Rect& part, const Transform& place,
                const Paint& paint = {}, float scale = 1);
  // Only a wedge of what DrawStretched would draw, in degrees: 90 is straight up, and a negative sweep is
  // clockwise.
  void DrawWedge(Sprite sprite, const Rect& area, float from, float sweep, const Transform& place,
                 const Paint& paint = {});
  // Three indices to a triangle. With the empty sprite, the points' colours alone.
  void DrawMesh(Sprite sprite, std::span<const MeshPoint> points, std::span<const int> indices,
                const Transform& place, const Paint& paint = {});
  // Plain colour.
  void Fill(const Rect& area, const Transform& place, const Paint& paint);
  // Draws nothing, but in a frame that lists what it lacks (a scene's first), the sprite is listed as Draw
  // would list it at its own size, so that it is loaded with the rest.
  void Foresee(Sprite sprite, const Transform& place);
  // One letter, with the pen on the origin. The local space is ems, and so is `outline`; see Font::Draw.
  void DrawGlyph(char32_t letter, float outline, const Transform& place, const Paint& paint);

  // Until PopClip, nothing shows outside the upright box around `area`, nor outside the clips already pushed.
  void PushClip(const Rect& area, const Transform& place);
  void PopClip();

  // What is drawn from here to EndLayer fades as one flat picture, by `opacity`: where its parts overlap, the
  // one in front hides the one behind, as it does when opaque. They are drawn opaque, off the window, and the
  // picture then goes into the frame where EndLayer is called, within the clips of that moment. Not nested.
  void BeginLayer(float opacity);
  void EndLayer();

  // What `draw` draws goes under all there is so far. It is not called if none of it could show. Call it
  // last.
  void DrawBeneath(const std::function<void()>& draw);

  // From the view to window pixels, which run y down from the top left.
  void SetView(const Transform& toWindow) { view = toWindow; }
  const Transform& View() const { return view; }
  // The part of the view that is in the window.
  Rect Shown() const { return view.Inverse().Bounds({{0, 0}, windowSize}); }

  // For Graphics: a frame is Begin, the calls above, then SubmitLayers, clearing the window, and Submit. Both
  // return how many batches they took.
  void Begin();
  int SubmitLayers();
  int Submit();
  // How many times over the triangles cover the window.
  float Overdraw() const;

 private:
  struct Batch {
    platform::TextureId texture;
    std::optional<Rect> clip;
    size_t firstVertex;
    size_t firstIndex;
    size_t endVertex = 0;
    size_t endIndex = 0;
  };

  // Makes room without filling it, for what is written there at once: a quad's corners, thousands a frame.
  template <class T>
  struct Unfilled : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unfilled<U>;
    };
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };

  // Triangles in batches, all for one place to draw on.
  struct Pass {
    std::vector<platform::Vertex, Unfilled<platform::Vertex>> vertices;
    std::vector<int, Unfilled<int>> indices;  // Counted from their batch's first vertex.
    std::vector<Batch> batches;

    void Clear();
  };

  // One picture that fades as a whole: where its pieces begin in the layers' pass.
  struct Layer {
    float opacity;
    size_t firstVertex;
    size_t firstIndex;
  };

  template <class Shape>
  void Layers(Sprite sprite, float magnification, const Paint& paint, Shape shape);
  void AddQuad(const Patch& patch, const Rect& area, const Rect& uv, const Transform& toWindow,
               platform::Pixel color);
  void AddPicture(const Patch& patch, Rect area, Rect uv, const Transform& toWindow, platform::Pixel color);
  int Join(platform::TextureId texture);
  void Extend();
  void HideWhatIsCovered(const Rect& area, const Transform& toWindow);
  bool IsFaint(const Paint& paint) const;
  std::optional<Size> PlaceInRoom(Size size);
  void Composite(const Layer& layer, const Rect& area, Size slot, float shrink);
  void FadePieces(const Layer& layer);

  platform::Gpu& gpu;
  Textures& textures;
  Transform view;
  Vec2 windowSize;
  std::vector<Rect> clips;  // In window pixels.
  bool clipChanged = false;
  bool covered = false;  // Something opaque fills the window.
  Pass window;           // Drawn last, on the window.
  Pass layers;           // Drawn first, on the layers' canvas.
  Pass* pass = &window;
  std::optional<Layer> layer;  // Between BeginLayer and EndLayer.
  const LayerRoom* room = nullptr;
  std::vector<Rect> slots;  // Taken on the canvas this frame, in its texels.
  bool copyToPage = false;  // Some picture is drawn from the room on the page.
  // Slots go in rows, left to right: the row being filled, and how far along it is.
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace nine
