// What the player and the window manager do, as plain values. The window makes them; so can a test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/geometry.h"

namespace nine {

// Keys go by their place on the keyboard, so W, A, S and D form a cross in every layout.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Tab, Home, End,
};
// clang-format on
inline constexpr int kKeyCount = int(Key::End) + 1;

// From "A", "7", "Left", "Escape" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

// The mouse is pointer 0. A finger takes the lowest free id from 1 up and keeps it until it lifts.
inline constexpr int kMousePointer = 0;

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 position;  // Window pixels from the top left corner, y down.
  int id = kMousePointer;
};

struct WheelEvent {
  Vec2 notches;  // Positive is to the right, and away from the player.
};

// A held key sends further downs, at the system's typing rate.
struct KeyEvent {
  Key key = Key::Space;
  bool down = true;
};

struct TextEvent {
  std::string text;  // UTF-8.
};

struct FocusEvent {
  bool focused = true;
};

struct ResizeEvent {
  Size pixels;
};

struct QuitEvent {};

using Event = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent, ResizeEvent, QuitEvent>;

}  // namespace nine
