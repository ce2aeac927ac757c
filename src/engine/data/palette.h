// The game's colours. Content files use the same names: "color": "gold".
#pragma once

#include "platform/geometry.h"

namespace nine::palette {

// Takes Color's own default value, so a change to that default changes this colour, and kClear
// with it.
inline constexpr Color kWhite{};
inline constexpr Color kBlack = Color::Hex(0x000000);
// Has the red, green and blue of kWhite, so a per-channel blend between the two changes the alpha
// alone.
inline constexpr Color kClear = kWhite.WithAlpha(0);
inline constexpr Color kInk = Color::Hex(0x2b1b3d);
inline constexpr Color kCream = Color::Hex(0xfff4e0);
inline constexpr Color kGrape = Color::Hex(0x6c4ab6);
inline constexpr Color kBerry = Color::Hex(0xff6f9c);
inline constexpr Color kDanger = Color::Hex(0xff5d6c);
inline constexpr Color kOrange = Color::Hex(0xff9f1c);
inline constexpr Color kGold = Color::Hex(0xffd23f);
inline constexpr Color kGo = Color::Hex(0x5fd04b);
inline constexpr Color kTeal = Color::Hex(0x2ec4b6);
inline constexpr Color kSky = Color::Hex(0x57c7ff);

}  // namespace nine::palette
