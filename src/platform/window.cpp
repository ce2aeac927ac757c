/*
 * Starts SDL's video, opens a window and turns SDL's events into the game's own. The constructor
 * sets hints before the video subsystem starts and attributes before the window exists, and throws
 * if either step fails. After that PollEvents drains SDL's queue through Translate, which hands
 * window events and fingers to helpers and drops what the game has no event for. Mouse and touch
 * positions both come out in pixels, scaled by PixelSize, and the finger slots carry over from one
 * poll to the next.
 */
#include "platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace nine::platform {
namespace {

constexpr Size kSmallestWindow{320, 180};

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End}};

// Letters and the digits 1 to 9 are mapped by offset, so Key must list them consecutively in SDL's
// order: SDL_SCANCODE_C is two past A and gives Key::A + 2. SDL puts 0 after 9, so that digit is
// in the table with the named keys.
std::optional<Key> KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
  for (const auto& [scancode, key] : kNamedKeys) {
    if (scancode == code) return key;
  }
  return std::nullopt;
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
  // A driver named by the hint was asked for, as StartVideo does when offscreen, so only an
  // unrequested one counts as a fallback.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(bool offscreen) {
  if (offscreen) {
    // Override priority beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody polls for the quit event that they would send.
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // A finger must not arrive a second time as the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
  }
  if (FellBackToInvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "There is no display to open a window on. Start the game from a desktop session, or set DISPLAY.");
  }
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen(options.offscreen) {
  StartVideo(offscreen);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Everything is drawn back to front.
  const Uint32 flags = offscreen ? SDL_WINDOW_OPENGL : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.size.x, options.size.y, flags);
  if (!window) {
    // The reason is copied out before shutting SDL down can change it. A destructor does not run
    // when its constructor throws, so the subsystem is released here.
    const std::string problem = fmt::format("The window could not be opened ({}).", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(problem);
  }
  if (!offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
}

// The window goes before the subsystem it belongs to.
Window::~Window() {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Minimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

// SDL expects straight alpha, but premultiplied does no harm to a picture whose only soft edge is dark ink.
void Window::SetIcon(Image icon) {
  // The surface borrows the icon's pixels and SDL_SetWindowIcon makes its own copy, so the surface
  // can be freed straight away.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                         icon.size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Window::ShowError(const std::string& title, const std::string& text) const {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (offscreen || driver == "offscreen" || driver == "dummy") return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window);
}

Size Window::PixelSize() const {
  Size pixels;
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  return pixels;
}

std::vector<Event> Window::PollEvents() {
  std::vector<Event> events;
  for (SDL_Event native; SDL_PollEvent(&native);) {
    if (std::optional<Event> event = Translate(native)) events.push_back(std::move(*event));
  }
  return events;
}

std::optional<Event> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseAt(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up,
                     event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return MouseAt(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return TranslateFinger(event, PointerAction::Down);
    case SDL_FINGERMOTION: return TranslateFinger(event, PointerAction::Move);
    case SDL_FINGERUP: return TranslateFinger(event, PointerAction::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats SDL_KEYDOWN, and the repeats pass on as further presses.
      if (const auto key = KeyAt(event.key.keysym.scancode)) return KeyEvent{*key, event.type == SDL_KEYDOWN};
      return std::nullopt;
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
  }
}

std::optional<Event> Window::TranslateWindowEvent(const SDL_Event& event) const {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    // The event itself carries points, so the size is asked for again in pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{PixelSize()};
    default: return std::nullopt;
  }
}

// A finger keeps its pointer number from down to up because slots are emptied, never erased. With
// fingers on 1 and 2, lifting the first leaves the second on 2, and the next to land takes 1.
PointerEvent Window::TranslateFinger(const SDL_Event& event, PointerAction action) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  auto slot = std::ranges::find(fingers, std::optional<int64_t>(touch.fingerId));
  if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<int64_t>());
  // Growing may move the vector's storage, so the iterator is taken anew from emplace.
  if (slot == fingers.end()) slot = fingers.emplace(slot);
  *slot = touch.fingerId;
  if (action == PointerAction::Up) slot->reset();
  // SDL gives a touch as fractions of the window: 0.5 across 1280 pixels is 640.
  return {action, Vec2(touch.x, touch.y) * Vec2(PixelSize()), 1 + int(slot - fingers.begin())};
}

// The mouse reports in points, which a high-density screen makes of several pixels each.
PointerEvent Window::MouseAt(PointerAction action, int x, int y) const {
  // With 1280 points and 2560 pixels across, an x of 100 becomes 100 * 2560 / 1280 = 200.
  Size points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  return {action, Vec2(x, y) * Vec2(PixelSize()) / Vec2(points)};
}

}  // namespace nine::platform
