// What the player is doing this frame: pointers, keys and typed text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"

namespace nine {

// A press and a release within one frame show as both `down` and `up`, and not as `held`.
struct ButtonState {
  bool down = false;  // Pressed this frame.
  bool held = false;
  bool up = false;  // Released this frame.
};

// The mouse, or one finger.
struct Pointer : ButtonState {
  int id = kMousePointer;
  Vec2 position;            // Window pixels from the top left corner, y down.
  bool overWidget = false;  // A widget lies under it, or has taken it.
};

class InputState {
 public:
  // The primary pointer is the one that pressed while no other was down. Between presses it is the mouse.
  const Pointer& Primary() const { return primary; }
  bool PointerDown() const { return primary.down; }
  bool PointerHeld() const { return primary.held; }
  bool PointerUp() const { return primary.up; }
  Vec2 PointerPosition() const { return primary.position; }
  bool PointerOverWidget() const { return primary.overWidget; }
  // Every pointer that is held or was released this frame, oldest first.
  std::span<const Pointer> Pointers() const { return pointers; }

  bool KeyDown(Key key) const { return keys[int(key)].down; }
  bool KeyHeld(Key key) const { return keys[int(key)].held; }
  bool KeyUp(Key key) const { return keys[int(key)].up; }
  // From -1 to 1, on the arrows and WASD: "Horizontal" grows to the right and "Vertical" upwards.
  float Axis(std::string_view name) const;
  // UTF-8, this frame's.
  const std::string& TypedText() const { return typedText; }

  bool Focused() const { return focused; }

  // For the UI: this frame's events in order, hidden or not. Losing the focus ends every press with a
  // release.
  std::span<const Event> Events() const { return events; }
  // For the UI, which says so anew each frame.
  void MarkOverWidget(int pointerId);

  // While hidden, as beneath a full-screen advert, game code sees everything let go and nothing pressed. A
  // press that began in that time stays unseen to its end.
  void SetHidden(bool hide) { hidden = hide; }
  bool Hidden() const { return hidden; }

  // For the frame loop: events wait from Feed until the next BeginFrame.
  void Feed(Event event);
  void BeginFrame();

 private:
  void ForgetLastFrame();
  void Apply(const PointerEvent& event);
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event) { typedText += event.text; }
  void Apply(const auto&) {}
  void LetGo();
  void Track(const PointerEvent& event);
  void FeedReleases();

  std::vector<Event> waiting;
  std::vector<Event> events;
  // Whether game code has seen them pressed or not.
  std::vector<PointerEvent> reallyHeldPointers;
  std::array<bool, kKeyCount> reallyHeldKeys{};

  Pointer primary;
  std::vector<Pointer> pointers;
  std::array<ButtonState, kKeyCount> keys;
  std::string typedText;
  bool focused = true;
  bool hidden = false;
};

// The running world's input.
InputState& Input();

}  // namespace nine
