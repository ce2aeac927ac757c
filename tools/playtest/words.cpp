/*
 * Splits a command line into words by moving a view along it, and turns them into text, numbers
 * and points. Every reader goes through Word or Rest, which complain when nothing is left. The
 * view is kept trimmed at both ends, so being empty means exactly that no word remains.
 */
#include "playtest/words.h"

#include <charconv>
#include <utility>

#include "playtest/failure.h"

namespace nine::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kLargest = 1'000'000;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? ""
                                         : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

// Only a view is kept, so the caller's line must outlive this object.
Words::Words(std::string_view line) : rest(Trimmed(line)) {}

std::string Words::Word(std::string_view what) {
  if (Empty()) throw Failure("expected {}", what);
  const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
  rest = Trimmed(rest.substr(word.size()));
  return word;
}

std::string Words::Rest(std::string_view what) {
  if (Empty()) throw Failure("expected {}", what);
  return std::string(std::exchange(rest, {}));
}

bool Words::Either(std::string_view yes, std::string_view no) {
  const std::string what = fmt::format("{} or {}", yes, no);
  const std::string word = Word(what);
  if (word != yes && word != no) throw Failure("expected {}, not \"{}\"", what, word);
  return word == yes;
}

template <class T>
T Words::Number(std::string_view what, T least, T most) {
  const std::string word = Word(what);
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // All of the word must be used: "12px" stops at the p and is refused. A float "nan" parses, but
  // fails both comparisons.
  if (error == std::errc() && end == word.data() + word.size() && number >= least && number <= most)
    return number;
  throw Failure("expected {}, not \"{}\"", what, word);
}

int Words::Count(std::string_view what) { return Number(what, 0, kLargest); }

// The type is spelled out because the int limits would otherwise make this read a whole number.
float Words::Seconds() { return Number<float>("a number of seconds", 0, kLargest); }

Vec2 Words::Point() {
  const float x = Number<float>("an X in pixels", -kLargest, kLargest);
  return {x, Number<float>("a Y in pixels", -kLargest, kLargest)};
}

void Words::ExpectAtMost(int count) const {
  // Counting on a copy leaves the caller's words in place. With "a b c" and a count of 2, the
  // complaint names "c".
  Words surplus = *this;
  for (; count > 0 && !surplus.Empty(); --count) surplus.Word("a word");
  if (!surplus.Empty()) throw Failure("did not expect \"{}\"", surplus.rest);
}

}  // namespace nine::playtest
