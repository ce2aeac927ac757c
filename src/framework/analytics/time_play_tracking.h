// Sums the game time played in each mode, across runs, and reports it in whole minutes.
#pragma once

#include <optional>

#include "framework/singletons/singleton.h"

namespace nine::inline Quorvel {

class TimePlayTracking final : public SceneSingleton<TimePlayTracking> {
 public:
  void StartCountingPlayMode() { timePlayStart = Time().Now(); }
  // Adds the period to the current mode's total. Does nothing unless counting.
  void StopCountingPlayMode();

 private:
  std::optional<double> timePlayStart;  // None while not counting.
};

}  // namespace nine::inline Quorvel
