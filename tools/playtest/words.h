// The words of one command, taken from left to right. A word that is absent or malformed throws a Failure.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace nine::playtest {

class Words {
 public:
  explicit Words(std::string_view line);

  bool Empty() const { return rest.empty(); }
  // `what` names the word in the complaint.
  std::string Word(std::string_view what);
  // All that is left, spaces included.
  std::string Rest(std::string_view what);
  // Whether it is `yes` rather than `no`.
  bool Either(std::string_view yes, std::string_view no);
  int Count(std::string_view what);
  float Seconds();
  Vec2 Point();
  // Takes none of them.
  void ExpectAtMost(int count) const;

 private:
  template <class T>
  T Number(std::string_view what, T least, T most);

  std::string_view rest;
};

}  // namespace nine::playtest
