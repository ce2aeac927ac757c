/*
 * Finds a key by its name, with a linear search through a table whose positions are the values of
 * Key.
 */
#include "platform/events.h"

#include <algorithm>

namespace nine {
namespace {

// Keep the order of the enum: the assertion below checks the number of names, not their places.
constexpr std::string_view kKeyNames[] = {
    "a",    "b",     "c",  "d",    "e",     "f",     "g",      "h",         "i",      "j",   "k",    "l",
    "m",    "n",     "o",  "p",    "q",     "r",     "s",      "t",         "u",      "v",   "w",    "x",
    "y",    "z",     "0",  "1",    "2",     "3",     "4",      "5",         "6",      "7",   "8",    "9",
    "left", "right", "up", "down", "space", "enter", "escape", "backspace", "delete", "tab", "home", "end"};
static_assert(std::size(kKeyNames) == kKeyCount);

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  for (int key = 0; key < kKeyCount; ++key) {
    // Lower is applied to the given name alone, so the table must stay in lower case.
    if (std::ranges::equal(name, kKeyNames[key], {}, Lower)) return Key(key);
  }
  return std::nullopt;
}

}  // namespace nine
