/*
 * Plays the game from outside by feeding it input events and stepping it in frames of one fixed
 * length. Waiting is counted in these frames and not in real time, and each input method steps at
 * least one frame after its event so that the game can react. Sounds, analytics events and logged
 * errors are collected through listeners as the game runs. Pictures are drawn only on request, by
 * a Studio that is built for the first one and dropped on a resize.
 */
#include "playtest/driver.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_mixer.h"
#include "engine/camera/view.h"
#include "engine/data/assets.h"
#include "engine/render/graphics.h"
#include "engine/ui/survey.h"
#include "engine/ui/ui_system.h"
#include "platform/window.h"
#include "playtest/sight.h"
#include "services/device_id.h"
#include "services/local_analytics.h"

namespace nine::playtest {
namespace {

constexpr int kMostFilmFrames = 144;
constexpr int kWidestFilm = 2600;  // Pixels. The frames are halved until a row fits.
constexpr int kFilmGap = 4;

void Save(const platform::Image& picture, const std::string& file) {
  if (!platform::SavePng(picture, file)) throw Failure("{} could not be written", file);
}

// One that can be tapped where it is wins over one that must be scrolled to first: pages of a shop name their
// cells alike, and the page in view is the one meant.
std::optional<Vec2> Reach(std::string_view widget) {
  if (const std::optional<Vec2> pixel = FindButton(widget)) return pixel;
  for (const Ref<Control>& control : ControlsNamed(widget)) {
    if (!IsShown(*control->node)) continue;
    ScrollIntoView(*control->node);
    // Scrolling may not have been enough, so the pixel is asked for again and the next control of
    // that name gets its turn.
    if (const std::optional<Vec2> pixel = TapPixel(*control)) return pixel;
  }
  return std::nullopt;
}

// Judges by the first control of that name that is running and shown. If something else lies at
// its centre, that is the cover; otherwise the control must be out of view.
std::string WhyOutOfReach(std::string_view widget) {
  const std::vector<Ref<Control>> named = ControlsNamed(widget);
  if (named.empty()) return "there is no such widget";
  for (const Ref<Control>& control : named) {
    if (!control->IsRunning() || !IsShown(*control->node)) continue;
    if (!control->IsInteractable()) return "it is disabled";
    const Ref<Widget> cover = PerRun<UiSystem>().WidgetAt(control->GetBox().CanvasArea().Centre());
    return cover && cover.Get() != control.Get() ? "it is covered by " + cover->node->Path()
                                                 : "it is off the screen";
  }
  return "it is hidden";
}

}  // namespace

// The order of the members matters: each is built from the one before it, and they are destroyed
// in reverse.
struct Driver::Studio {
  platform::Window window{{.size = Size(WindowSize()), .offscreen = true}};
  platform::Gpu gpu{window};
  Graphics graphics{gpu};
};

// To the nearest frame, so less than half a frame gives none.
int FramesIn(float seconds) { return int(std::lround(seconds / kFrameSeconds)); }

Driver::Driver(const Setup& setup)
    : logListener([this](LogLevel level, std::string_view message) { Hear(level, message); }),
      dice(~setup.seed),
      game(GameSetupFor(setup)) {
  if (!setup.scene.empty() && !game.Open(setup.scene))
    throw Failure("the scene \"{}\" did not open", setup.scene);
}

Driver::~Driver() = default;

GameSetup Driver::GameSetupFor(const Setup& setup) {
  return {.seed = setup.seed,
          .windowSize = setup.size,
          .device = {.dataFolder = setup.dataFolder,
                     .offline = setup.offline,
                     .files = setup.files,
                     .haptics = &haptics,
                     .links = &links},
          .startDate = setup.date,
          .assetFolders = {platform::ProgramFolder() + "/test-assets"},
          .prepare = [&](World& world) { Prepare(world, setup); }};
}

void Driver::Prepare(World& world, const Setup& setup) {
  if (!setup.deviceId.empty())
    world.Provide<DeviceIdentity>(std::make_unique<DeviceIdentity>(setup.deviceId));
  Audio().played.Connect(this, [this](std::string_view name) { sounds.emplace_back(name); });
  PerRun<LocalAnalytics>().journal.written.Connect(
      this, [this](std::string_view name, const AnalyticParameters&) { events.emplace_back(name); });
  // Runs last, when the listeners above are already connected.
  if (setup.prepare) setup.prepare(world);
}

void Driver::Frame() {
  frameBegan.Emit();
  game.Step(kFrameSeconds);
  frameEnded.Emit();
}

void Driver::Step(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

// Looks before the first frame and again after the last: a limit of 3 frames means up to 4 looks,
// and 0 seconds means one look with no frame stepped.
bool Driver::StepUntil(const std::function<bool()>& done, float seconds) {
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view screen, float seconds) {
  if (StepUntil([screen] { return IsOpen(screen); }, seconds)) return;
  throw Failure("{} did not open within {} s; open are [{}]", screen, seconds,
                fmt::join(OpenScreens(), ", "));
}

void Driver::Send(const Event& event) {
  if (const auto* pointer = std::get_if<PointerEvent>(&event))
    pointerPositions[pointer->id] = pointer->position;
  game.Feed(event);
}

void Driver::Down(Vec2 position, int pointer) {
  Send(PointerEvent{PointerAction::Down, position, pointer});
  Frame();
}

void Driver::Move(Vec2 position, int pointer) {
  Send(PointerEvent{PointerAction::Move, position, pointer});
  Frame();
}

void Driver::Up(int pointer) {
  Send(PointerEvent{PointerAction::Up, pointerPositions[pointer], pointer});
  Frame();
}

// Takes two frames, one for each half, so the game sees the press before the release.
void Driver::TapAt(Vec2 position) {
  Down(position);
  Up();
}

void Driver::Tap(std::string_view widget) { TapWhenReady(widget, 0); }

void Driver::TapWhenReady(std::string_view widget, float seconds) {
  std::optional<Vec2> pixel;
  // The look that succeeds also sets `pixel`. No frame passes between it and the tap, so the
  // position still holds.
  if (!StepUntil([&] { return (pixel = Reach(widget)).has_value(); }, seconds)) {
    throw Failure("\"{}\" cannot be tapped: {}", widget, WhyOutOfReach(widget));
  }
  TapAt(*pixel);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  // At least one move, so that even a drag of 0 seconds arrives. Over 4 frames from 0 to 100 the
  // pointer goes to 25, 50, 75 and 100.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) Move(from + (to - from) * (float(frame) / float(frames)));
  Up();
}

void Driver::Press(Key key, float seconds) {
  Send(KeyEvent{key, true});
  Step(std::max(seconds, kFrameSeconds));
  Send(KeyEvent{key, false});
  Frame();
}

void Driver::Type(std::string text) {
  Send(TextEvent{std::move(text)});
  Frame();
}

void Driver::Focus(bool focused) {
  Send(FocusEvent{focused});
  Frame();
}

void Driver::Resize(Size size) {
  // Its window was made in the old size; the next picture builds a new one.
  studio.reset();
  Send(ResizeEvent{size});
  Frame();
}

platform::Image Driver::Picture() {
  if (!studio) studio = std::make_unique<Studio>();
  // Updated only here, so the count is that of the latest picture and not of the latest frame.
  drawCalls = studio->graphics.Draw();
  return studio->graphics.Capture();
}

void Driver::Shot(const std::string& pngFile) { Save(Picture(), pngFile); }

void Driver::Film(const std::string& pngFile, int frames, float secondsApart) {
  if (frames < 1 || frames > kMostFilmFrames) throw Failure("a film has 1 to {} frames", kMostFilmFrames);
  // As square as it gets: 7 frames make 3 columns and 3 rows, 10 make 4 columns and 3 rows.
  const int columns = int(std::ceil(std::sqrt(frames)));
  const int rows = (frames + columns - 1) / columns;

  platform::Image sheet;
  for (int i = 0; i < frames; ++i) {
    // The first picture shows the present moment, so n pictures span n - 1 intervals.
    if (i > 0) Step(secondsApart);
    // With 4 columns a frame 1280 wide would need 5120 pixels, so it is halved once to 640 and the
    // row takes 2560.
    platform::Image frame = Picture();
    while (frame.size.x * columns > kWidestFilm) frame = frame.Halved();
    const Size cell = frame.size + kFilmGap;
    // Gaps lie only between cells, hence one less than the number of cells each way.
    if (i == 0) sheet = platform::Image(cell * Size(columns, rows) - kFilmGap, {.a = 255});
    sheet.Paste(frame, cell * Size(i % columns, i / columns));
  }
  Save(sheet, pngFile);
}

std::vector<std::string> Driver::Errors() const {
  // The copy is made under the lock, since Hear may add to the list as soon as it is released.
  const std::scoped_lock lock(errorsMutex);
  return errors;
}

const std::vector<std::string>& Driver::Missing() const { return Assets().Missing(); }

void Driver::Hear(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(errorsMutex);
  if (level == LogLevel::Error) errors.emplace_back(message);
}

// Opens nothing: the address is noted and the game is told that it worked.
bool Driver::LinkLog::Launch(const std::string& address) {
  opened.push_back(address);
  return true;
}

}  // namespace nine::playtest
