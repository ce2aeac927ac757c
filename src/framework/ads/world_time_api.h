// The date and time from the time service, which setting the device's clock during a run does not move.
#pragma once

#include "framework/singletons/singleton.h"

namespace nine::inline Quorvel {

class WorldTimeAPI final : public SceneSingleton<WorldTimeAPI> {
 public:
  // Whether the service has answered. Until it has, the time runs on from the device's.
  bool IsTimeLoaded() const { return isTimeLoaded; }
  DateTime GetCurrentDateTime() const;

 private:
  void OnCreate() override;
  void OnStart() override { FetchTime(); }

  Routine FetchTime();
  void SetCurrentDateTime(DateTime now);

  DateTime knownDateTime;
  double knownAt = 0;  // The run's real time at that moment.
  bool isTimeLoaded = false;
};

}  // namespace nine::inline Quorvel
