// The game's window and the events that reach it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/image.h"

struct SDL_Window;
union SDL_Event;

namespace nine::platform {

struct WindowOptions {
  std::string title;
  Size size{1280, 720};    // In the desktop's points; a high-density screen gives more pixels.
  bool offscreen = false;  // Needs no display. Its size is fixed: for another size, make another window.
};

class Window {
 public:
  // Throws std::runtime_error, worded for the player, when there is no display to open it on.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Native() const { return window; }
  // An offscreen window has no display to keep pace with, so it is drawn without vsync.
  bool Offscreen() const { return offscreen; }
  bool Minimised() const;
  // Of the display that the window is on, in frames a second; 0 where the display does not say.
  int RefreshRate() const;
  Size PixelSize() const;
  void SetIcon(Image icon);
  // Tells the player, in a box of its own over the window, why the game stops, and waits until it is closed.
  // Nothing on a driver that shows nothing, where there would be nobody to close it.
  void ShowError(const std::string& title, const std::string& text) const;

  // Everything that has happened since the last call, oldest first.
  std::vector<Event> PollEvents();

 private:
  std::optional<Event> Translate(const SDL_Event& event);
  std::optional<Event> TranslateWindowEvent(const SDL_Event& event) const;
  PointerEvent TranslateFinger(const SDL_Event& event, PointerAction action);
  PointerEvent MouseAt(PointerAction action, int x, int y) const;

  SDL_Window* window = nullptr;
  bool offscreen;
  std::vector<std::optional<int64_t>> fingers;  // The system's id for pointer 1, 2, ...; empty once lifted.
};

}  // namespace nine::platform
