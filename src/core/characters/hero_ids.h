// The heroes by skin id, for the rules that single one out.
#pragma once

namespace nine::hero_id {

inline constexpr int kTaffy = 0;
inline constexpr int kBobbin = 1;
inline constexpr int kSmudge = 2;
inline constexpr int kRivet = 3;
inline constexpr int kBoulder = 4;
inline constexpr int kBreeze = 5;
inline constexpr int kVolta = 6;
inline constexpr int kHoot = 7;
inline constexpr int kMochi = 8;
inline constexpr int kBastion = 9;
inline constexpr int kZip = 10;

}  // namespace nine::hero_id
