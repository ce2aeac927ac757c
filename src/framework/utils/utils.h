// Small operations on lists and numbers that the whole game uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/base/random.h"

namespace nine {

// For a list or an index that comes from a save or a remote record.
template <class List, class Entry = std::ranges::range_value_t<List>>
Entry EntryOr(const List& list, int index, std::type_identity_t<Entry> fallback = {}) {
  return index >= 0 && index < std::ssize(list) ? list[size_t(index)] : fallback;
}

// Stops at the limits of int instead of wrapping.
constexpr int SaturateToInt(int64_t value) {
  return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace Utils {

// A uniformly random entry, or a default one if there are none.
template <class List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
  if (std::empty(list)) return {};
  return *std::next(std::begin(list), Random().Range(0, int(std::size(list))));
}

template <class T>
T GetRandom(std::initializer_list<T> list) {
  return GetRandom<std::initializer_list<T>>(list);
}

}  // namespace Utils

namespace APIExtention {

// Without its carriage returns.
inline std::string CorrectString(std::string input) {
  std::erase(input, '\r');
  return input;
}

// Every entry leaves its place. For a fair shuffle, use Random().Shuffle.
template <class List>
void Shuffle(List& list) {
  for (int last = int(std::size(list)) - 1; last > 0; --last)
    std::swap(list[last], list[Random().Range(0, last)]);
}

}  // namespace APIExtention
}  // namespace nine
