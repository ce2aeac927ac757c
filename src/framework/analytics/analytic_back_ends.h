// The back-ends that the TrackingManager fans events out to.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "services/analytics_service.h"

namespace nine::inline Quorvel {

class IAnalytic : public Object {
 public:
  virtual void Init() = 0;
  virtual void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) = 0;

  bool initSuccess = false;
};

// Named events. They are dropped until the remote service's check has succeeded.
class ServiceAnalytics final : public IAnalytic {
 public:
  void Init() override;
  void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) override;

 private:
  void OnDependenciesChecked();
};

// Attribution events: the name is a token, and an event with parameters is not one of them.
class AttributionAnalytics final : public IAnalytic {
 public:
  void Init() override;
  void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) override;
};

}  // namespace nine::inline Quorvel
