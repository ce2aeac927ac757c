#include "engine/render/textures.h"

#include <bit>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <stb_rect_pack.h>

#include "engine/render/sprite_library.h"
#include "engine/text/typeface.h"
#include "platform/log.h"

namespace nine {
namespace {

using platform::Image;
using platform::Pixel;

// Software OpenGL takes a millisecond or more for each megabyte of a new page. So the title makes do with a
// small one, and the main page is made behind the first curtain and kept.
constexpr int kPageWidth = 2048;
constexpr Size kSmallPage{kPageWidth, 2048};
constexpr Size kMainPage{kPageWidth, 4096};
constexpr int kRoomyUpTo = kMainPage.x * kMainPage.y * 5 / 8;  // Texels in use.
// What overflows the first page goes on pages this tall, or as tall as the picture, so that a spill of a few
// pictures takes 8 MB, not 16. A scene that fills the main page may spill onto two of them before it starts
// afresh.
constexpr int kOverflowHeight = 1024;
constexpr size_t kSparePages = 2;
// Anything larger is scenery, which is drawn a few times a frame at most and would only crowd out the rest.
constexpr int kLargestShared = 640 * 640;

constexpr float kMostStretch = 1.1f;    // Pixels to a texel, beyond which the close-up is used.
constexpr float kLeastStretch = 0.45f;  // Below this, filtering skips texels and outlines sparkle.

constexpr float kGlyphSizesPerDoubling = 4;
constexpr float kLargestGlyph = 320;  // Pixels to the em.

constexpr std::chrono::microseconds kLoadingTime(1500);
constexpr size_t kMostUnpackers = 8;
// Bytes, as stored. Each is held two or three times over as it is unpacked, padded and placed, and this is
// most of the peak in memory at a change of scene. A scene loads no sooner with more. In play it bounds what
// is unpacked beside a frame.
constexpr int64_t kMostUnpackedAhead = 8 << 20;
// In play, a picture this large is unpacked beside the frame: a tenth of a millisecond or more.
constexpr int64_t kUnpackedBeside = 128 << 10;  // Bytes, as stored.

// Enough for a dozen figures, or one that fills the height of a window of 720. A larger one is put together
// smaller.
constexpr Size kLayerRoom{1024, 1024};

int StrokeOf(float outline, int pixelsPerEm) {
  return outline > 0 ? std::clamp(int(std::round(outline * pixelsPerEm)), 1, pixelsPerEm) : 0;
}

// Copies `image` with one more texel all round, so that filtering never reaches a neighbour on the page.
void Pad(const Image& image, bool clear, Image& padded) {
  padded.Reset(image.size + 2);
  padded.Paste(image, {1, 1});
  if (clear) return;
  const Size last = padded.size - 1;
  for (int y = 1; y < last.y; ++y) {
    padded.At(0, y) = padded.At(1, y);
    padded.At(last.x, y) = padded.At(last.x - 1, y);
  }
  for (int x = 0; x <= last.x; ++x) {
    padded.At(x, 0) = padded.At(x, 1);
    padded.At(x, last.y) = padded.At(x, last.y - 1);
  }
}

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace

struct Textures::Page {
  // Drawable, so that a room on it can take a picture put together on the GPU.
  Page(platform::Gpu& gpu, Size size) : size(size), texture(gpu.CreateTexture(size, true)) { Empty(); }

  void Empty() {
    stbrp_init_target(&packer, size.x, size.y, skyline.data(), int(skyline.size()));
    used = 0;
  }

  std::optional<Room> Reserve(Size room) {
    stbrp_rect rect{.w = room.x, .h = room.y};
    if (!stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
    used += room.x * room.y;
    return Room{texture, size, {rect.x, rect.y}};
  }

  Size size;
  platform::TextureId texture;
  int used = 0;  // Texels.
  stbrp_context packer;
  std::array<stbrp_node, kPageWidth> skyline;
};

// Threads that unpack pictures, started once and kept: a thread started in the middle of play is felt, and
// so is its fresh stack. Jobs run in the order they came.
struct Textures::Unpackers {
  Unpackers() {
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostUnpackers);
    for (size_t i = 0; i < count; ++i) workers.emplace_back([this] { RunJobs(); });
  }
  ~Unpackers() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      changed.notify_all();
    }
    for (std::thread& worker : workers) worker.join();
  }

  size_t Count() const { return workers.size(); }

  // `job` may not throw.
  void Run(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_one();
  }

 private:
  void RunJobs() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::vector<std::thread> workers;  // Last, so that all they touch exists when they start.
};

// Jobs handed to the unpackers, waited for as they are taken or forgotten.
class Textures::Handed {
 public:
  Handed() = default;
  Handed(const Handed&) = delete;
  Handed& operator=(const Handed&) = delete;
  ~Handed() { Wait(); }

  void Run(Unpackers& unpackers, std::function<void()> job) {
    {
      const std::lock_guard lock(mutex);
      ++running;
    }
    unpackers.Run([this, job = std::move(job)] {
      job();
      const std::lock_guard lock(mutex);
      --running;
      changed.notify_all();
    });
  }

  void Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return running == 0; });
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

// A picture being unpacked beside the frame.
struct Textures::Unpacking {
  Unpacking(const Wanted& wanted, Unpackers& unpackers) : wanted(wanted) {
    done.Run(unpackers, [this] {
      try {
        Image scratch;
        Unpack(this->wanted, scratch, picture);
      } catch (const std::exception& error) {
        LogError("Cannot unpack {}: {}", this->wanted.data->name, error.what());
        picture = {.padded = Image({3, 3}), .texels = {1, 1}};  // Clear, and a texel wide.
      }
    });
  }

  Wanted wanted;
  Unpacked picture;
  Handed done;  // Last, so that it is waited for before the rest goes.
};

// Draws letters on a thread of its own, with a copy of the typeface of its own, as they are asked for. The
// copy is opened there too, which takes a few milliseconds.
struct Textures::Lettering {
  struct Letter {
    char32_t letter;
    int pixelsPerEm;
    float outline;
    std::optional<GlyphPatch>* size;
    std::optional<platform::GlyphImage> drawn;  // None if the copy could not be opened.
  };

  Lettering() : file(TypefaceFile()), worker([this] { DrawAsked(); }) {}
  ~Lettering() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      changed.notify_all();
    }
    worker.join();
  }

  void Ask(Letter letter) {
    const std::lock_guard lock(mutex);
    letters.push_back(std::move(letter));
    changed.notify_all();
  }

  // Once all that was asked for is drawn.
  std::deque<Letter> TakeAll() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return drawn == letters.size(); });
    drawn = 0;
    return std::exchange(letters, {});
  }

 private:
  void DrawAsked() {
    std::optional<platform::Font> font;
    try {
      font.emplace(file);
    } catch (const std::exception& error) {
      LogWarning("Letters are drawn as they are needed: {}", error.what());
    }
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stopping || drawn < letters.size(); });
      if (stopping) return;
      Letter& next = letters[drawn];  // A deque keeps its elements in place as it grows.
      lock.unlock();
      if (font)
        next.drawn = font->Draw(next.letter, next.pixelsPerEm, StrokeOf(next.outline, next.pixelsPerEm));
      lock.lock();
      ++drawn;
      changed.notify_all();
    }
  }

  std::string file;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Letter> letters;
  size_t drawn = 0;
  bool stopping = false;
  std::thread worker;  // Last, so that all it touches exists when it starts.
};

Textures::Textures(platform::Gpu& gpu, Loading loading) : gpu(gpu), loading(loading) {
  if (loading == Loading::Complete) Release();  // Makes the main page.
}
Textures::~Textures() = default;

void Textures::BeginFrame() {
  // What is spread over two pages takes a batch at every change between them, so starting afresh with what is
  // on screen is the better deal, unless that by itself would nearly fill the main page.
  if (firstFrame) mostPages = HasMainPage() && pages[0]->used > kRoomyUpTo ? pages.size() + kSparePages : 1;
  if (pages.size() > mostPages) Release();
  firstFrame = sprites.empty();
  timeLeft = loading == Loading::Complete || firstFrame ? Clock::duration::max() : kLoadingTime;
}

template <class T, size_t N>
bool Textures::MustLoad(const std::array<std::optional<T>, N>& sizes, int wanted, bool faint) const {
  if (sizes[wanted]) return false;
  return timeLeft > Clock::duration::zero() ||
         (!faint && std::ranges::none_of(sizes, [](const auto& size) { return size.has_value(); }));
}

template <class T, size_t N>
const T* Textures::Choose(std::array<std::optional<T>, N>& sizes, int wanted, bool faint, const auto& load) {
  if (sizes[wanted]) return &*sizes[wanted];
  if (timeLeft <= Clock::duration::zero()) {
    for (int step = 1; step < int(N); ++step) {
      for (const int other : {wanted - step, wanted + step}) {
        if (other >= 0 && other < int(N) && sizes[other]) return &*sizes[other];
      }
    }
    if (faint) return nullptr;
  }
  const Clock::time_point start = Clock::now();
  sizes[wanted] = load();
  timeLeft -= Clock::now() - start;
  return &*sizes[wanted];
}

const Patch* Textures::Of(Sprite sprite, float magnification, bool silhouette, bool faint) {
  const SpriteData& data = *sprite.data;
  const float pixelsWide = data.frame.Width() * magnification;
  const bool closeUp = data.closeUp.length > 0 && pixelsWide > kMostStretch * data.normal.width;
  int halvings = 0;
  float stretch = pixelsWide / (closeUp ? data.closeUp : data.normal).width;
  for (; stretch < kLeastStretch && halvings < kHalvings; stretch *= 2) ++halvings;

  if (data.id >= sprites.size()) sprites.resize(data.id + 1);
  std::unique_ptr<SpriteSizes>& sizes = sprites[data.id][silhouette];
  if (!sizes) sizes = std::make_unique<SpriteSizes>();
  const int wanted = (closeUp ? 0 : kHalvings + 1) + halvings;
  const Wanted picture{&data, closeUp, silhouette, halvings, &(*sizes)[wanted]};
  static const Patch kStandIn;
  if (listing && !*picture.size) {
    if (std::ranges::none_of(listed, [&](const Wanted& other) { return other.size == picture.size; }))
      listed.push_back(picture);
    return &kStandIn;
  }
  const auto isThis = [&](const auto& other) { return other->wanted.size == picture.size; };
  if (std::ranges::any_of(unpacking, isThis)) return &kStandIn;
  // Once one picture is unpacked beside the frame, the frame is drawn again anyway, so the rest go there too,
  // as long as what is held there stays within bounds.
  const int64_t bytes = BytesOf(picture);
  if (loading == Loading::Spread && !firstFrame && (bytes >= kUnpackedBeside || !unpacking.empty()) &&
      (unpacking.empty() || unpackingBytes + bytes <= kMostUnpackedAhead) &&
      MustLoad(*sizes, wanted, faint)) {
    unpacking.push_back(std::make_unique<Unpacking>(picture, Pool()));
    unpackingBytes += bytes;
    ++unpackedCount;
    return &kStandIn;
  }
  return Choose(*sizes, wanted, faint, [&] { return Load(picture); });
}

// Letters are drawn at a few sizes only, so that text which grows does not make new ones every frame.
const GlyphPatch* Textures::Of(char32_t letter, float pixelsPerEm, float outline, bool faint) {
  const float steps = std::log2(kLargestGlyph / pixelsPerEm) * kGlyphSizesPerDoubling;
  const int step = int(std::clamp(steps, 0.f, kGlyphSizes - 1.f));
  GlyphSizes& sizes =
      glyphs[uint64_t(letter) << 32 | std::bit_cast<uint32_t>(std::round(outline * kLargestGlyph))];
  const int pixels = int(std::round(kLargestGlyph / std::exp2(step / kGlyphSizesPerDoubling)));
  static const GlyphPatch kBlank;
  if (std::ranges::find(lettered, &sizes[step]) != lettered.end()) return &kBlank;
  if (loading == Loading::Spread && !firstFrame && MustLoad(sizes, step, faint)) {
    if (!lettering) lettering = std::make_unique<Lettering>();
    lettering->Ask({letter, pixels, outline, &sizes[step], {}});
    lettered.push_back(&sizes[step]);
    return &kBlank;
  }
  return Choose(sizes, step, faint, [&] { return Load(letter, pixels, outline); });
}

Patch Textures::White() {
  if (!white) white = Place(Image({1, 1}, {255, 255, 255, 255}), false);
  return *white;
}

const LayerRoom& Textures::Layers(bool onPage) {
  if (layers.canvas == platform::kNoTexture) layers = {gpu.CreateTexture(kLayerRoom, true), kLayerRoom};
  if (!onPage || std::exchange(askedForRoom, true)) return layers;
  if (pages.empty()) pages.push_back(std::make_unique<Page>(gpu, kSmallPage));
  // With a texel to spare all round, which filtering may reach.
  if (const std::optional<Room> room = pages[0]->Reserve(kLayerRoom + 2)) {
    layers.page = room->texture;
    layers.corner = room->corner + 1;
    layers.pageSize = room->textureSize;
  }
  return layers;
}

Textures::Unpackers& Textures::Pool() {
  if (!unpackers) unpackers = std::make_unique<Unpackers>();
  return *unpackers;
}

bool Textures::HasMainPage() const { return !pages.empty() && pages[0]->size == kMainPage; }

void Textures::Release() {
  unpacking.clear();  // Waits for them, and throws them away.
  unpackingBytes = 0;
  if (!lettered.empty()) lettering->TakeAll();
  lettered.clear();
  // Behind the curtain, so that its typeface is open by the time that play begins.
  if (loading == Loading::Spread && !lettering) lettering = std::make_unique<Lettering>();
  const bool hasMainPage = HasMainPage();
  pages.resize(hasMainPage ? 1 : 0);
  std::vector<platform::TextureId> kept;
  if (hasMainPage) kept.push_back(pages[0]->texture);
  if (layers.canvas != platform::kNoTexture) kept.push_back(layers.canvas);
  gpu.ReleaseTextures(kept);
  layers.page = platform::kNoTexture;
  askedForRoom = false;
  if (!hasMainPage) {
    pages.push_back(std::make_unique<Page>(gpu, kMainPage));
    Layers(false);  // Made here, behind the curtain, since a texture made in play is felt.
  }
  pages[0]->Empty();
  sprites.clear();
  glyphs.clear();
  white.reset();
}

// Touches nothing but its arguments, so that pictures can be unpacked side by side.
void Textures::Unpack(const Wanted& wanted, Image& scratch, Unpacked& out) {
  scratch = wanted.data->LoadImage(wanted.closeUp, std::move(scratch));
  out.texels = Vec2(scratch.size) / float(1 << wanted.halvings);
  Image halved;
  for (int i = 0; i < wanted.halvings; ++i) halved = (i == 0 ? scratch : halved).Halved();
  Image& image = wanted.halvings > 0 ? halved : scratch;
  if (wanted.silhouette) {
    for (Pixel& pixel : image.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
  }
  out.soft = !wanted.data->cropped;
  out.opaque = !out.soft && IsOpaque(image);
  Pad(image, out.soft, out.padded);
}

Patch Textures::Load(const Wanted& wanted) {
  ++unpackedCount;
  Unpack(wanted, unpacked, ready);
  return Place(ready);
}

int64_t Textures::BytesOf(const Wanted& wanted) {
  const atlas::Picture& stored = wanted.closeUp ? wanted.data->closeUp : wanted.data->normal;
  return int64_t(stored.width) * stored.height * int64_t(sizeof(Pixel));
}

void Textures::TakeUnpacked() {
  if (!lettered.empty()) {
    const Clock::time_point start = Clock::now();
    for (const Lettering::Letter& done : lettering->TakeAll()) {
      *done.size = done.drawn ? Place(*done.drawn, done.pixelsPerEm)
                              : Load(done.letter, done.pixelsPerEm, done.outline);
    }
    lettered.clear();
    timeLeft -= Clock::now() - start;
  }
  unpackingBytes = 0;
  for (const std::unique_ptr<Unpacking>& done : std::exchange(unpacking, {})) {
    done->done.Wait();
    const Clock::time_point start = Clock::now();
    *done->wanted.size = Place(done->picture);
    timeLeft -= Clock::now() - start;
  }
}

void Textures::LoadListed(const std::function<void()>& meanwhile) {
  listing = false;
  std::vector<Wanted> wanted = std::exchange(listed, {});
  unpackedCount += int(wanted.size());
  // Unpacking is nearly all the work, and each picture's is its own, so the cores share it, while this thread
  // puts each picture on its page as soon as it is ready. The largest go first: they take longest, and pack
  // better. Only so much is unpacked ahead of the pages, besides what each thread unpacks into.
  const auto bytes = &Textures::BytesOf;
  std::ranges::sort(wanted, std::greater(), bytes);
  std::vector<Unpacked> pictures(wanted.size());
  std::vector<bool> unpacked(wanted.size());
  size_t next = 0, placed = 0;
  int64_t ahead = 0;  // Bytes unpacked or being unpacked, and not yet placed.
  std::mutex mutex;
  std::condition_variable changed;
  const auto unpack = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      // The picture that is wanted next always goes ahead, however large.
      changed.wait(lock,
                   [&] { return next == wanted.size() || next == placed || ahead < kMostUnpackedAhead; });
      if (next == wanted.size()) return;
      const size_t i = next++;
      ahead += bytes(wanted[i]);
      lock.unlock();
      try {
        // Each picture has a scratch of its own. Kept from one to the next, every thread's would grow to the
        // largest it met and stay so until the last picture: at a change of scene that was most of the peak.
        Image scratch;
        Unpack(wanted[i], scratch, pictures[i]);
      } catch (const std::exception& error) {
        LogError("Cannot unpack {}: {}", wanted[i].data->name, error.what());
        pictures[i] = {.padded = Image({3, 3}), .texels = {1, 1}};  // Clear, and a texel wide.
      }
      lock.lock();
      unpacked[i] = true;
      changed.notify_all();
    }
  };

  Handed unpackers;
  // However this ends, the unpackers are told to stop before they are waited for.
  const struct StopFirst {
    std::mutex& mutex;
    std::condition_variable& changed;
    size_t& next;
    size_t end;
    ~StopFirst() {
      const std::lock_guard lock(mutex);
      next = end;
      changed.notify_all();
    }
  } stopFirst{mutex, changed, next, wanted.size()};
  Unpackers& pool = Pool();
  for (size_t i = 0; i < std::min(pool.Count(), wanted.size()); ++i) unpackers.Run(pool, unpack);
  if (meanwhile) meanwhile();
  for (size_t i = 0; i < wanted.size(); ++i) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return bool(unpacked[i]); });
    lock.unlock();
    *wanted[i].size = Place(pictures[i]);
    pictures[i] = {};
    lock.lock();
    ahead -= bytes(wanted[i]);
    placed = i + 1;
    changed.notify_all();
  }
}

GlyphPatch Textures::Load(char32_t letter, int pixelsPerEm, float outline) {
  return Place(TheTypeface().Draw(letter, pixelsPerEm, StrokeOf(outline, pixelsPerEm)), pixelsPerEm);
}

GlyphPatch Textures::Place(const platform::GlyphImage& drawn, int pixelsPerEm) {
  const auto& [image, corner] = drawn;
  if (image.pixels.empty()) return {};
  const Rect pixels{corner - Vec2(0, image.size.y), corner + Vec2(image.size.x, 0)};
  return {Place(image, true), {pixels.min / float(pixelsPerEm), pixels.max / float(pixelsPerEm)}};
}

Patch Textures::Place(const Unpacked& sprite) {
  // Halving rounds up, which leaves part of a texel over at the right and the bottom.
  Patch patch = Put(sprite.padded, sprite.soft, sprite.opaque);
  const Vec2 used = sprite.texels / patch.texels;
  patch.uvOrigin = patch.Uv({0, 1 - used.y});
  patch.uvExtent *= used;
  patch.texels = sprite.texels;
  return patch;
}

Patch Textures::Place(const Image& image, bool soft) {
  Pad(image, soft, ready.padded);
  return Put(ready.padded, soft, !soft && IsOpaque(image));
}

Patch Textures::Put(const Image& padded, bool soft, bool opaque) {
  const auto [texture, whole, corner] = FindRoom(padded.size);
  gpu.Upload(texture, corner, padded);

  const Vec2 texels = padded.size - 2;
  return {.texture = texture,
          .uvOrigin = (Vec2(corner + 1) + Vec2(0, texels.y)) / Vec2(whole),
          .uvExtent = Vec2(texels.x, -texels.y) / Vec2(whole),
          .texels = texels,
          .soft = soft,
          .opaque = opaque};
}

Textures::Room Textures::FindRoom(Size size) {
  if (size.x * size.y > kLargestShared || size.x > kSmallPage.x || size.y > kSmallPage.y) {
    // In the middle of play a new texture would be felt, so spare room on the main page is the better place.
    const bool spare = !firstFrame && HasMainPage() && pages[0]->used + size.x * size.y < kRoomyUpTo;
    const std::optional<Room> room = spare ? pages[0]->Reserve(size) : std::nullopt;
    return room ? *room : Room{gpu.CreateTexture(size), size, {}};
  }
  for (size_t i = 0;; ++i) {
    if (i == pages.size()) {
      const Size overflow{kPageWidth, std::max(kOverflowHeight, size.y)};
      pages.push_back(std::make_unique<Page>(gpu, pages.empty() ? kSmallPage : overflow));
    }
    if (const std::optional<Room> room = pages[i]->Reserve(size)) return *room;
  }
}

}  // namespace nine
