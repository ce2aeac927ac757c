// The skin ids of the heroes who have something of their own in Tug of War.
#pragma once

namespace nine::tug_hero {

inline constexpr int kTaffy = 0;
inline constexpr int kBobbin = 1;
inline constexpr int kSmudge = 2;
inline constexpr int kRivet = 3;
inline constexpr int kBoulder = 4;
inline constexpr int kBreeze = 5;
inline constexpr int kVolta = 6;
inline constexpr int kHoot = 7;
inline constexpr int kBastion = 9;
inline constexpr int kZip = 10;

}  // namespace nine::tug_hero
