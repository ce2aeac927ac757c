// The analytics and attribution services. Nothing waits for them or reads an answer.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/names.h"

namespace nine {

struct AdRevenue;

// A named text or number. Anything else goes as its text: an enum by its member's name.
struct AnalyticParameter {
  template <class T>
  AnalyticParameter(std::string_view name, const T& given) : name(name) {
    if constexpr (std::is_enum_v<T>) {
      value = std::string(NameOf(given));
    } else if constexpr (std::same_as<T, bool>) {
      value = given ? "True" : "False";
    } else if constexpr (std::integral<T>) {
      value = int64_t(given);
    } else if constexpr (std::floating_point<T>) {
      value = double(given);
    } else {
      value = std::string(given);
    }
  }
  bool operator==(const AnalyticParameter&) const = default;

  std::string name;
  std::variant<std::string, int64_t, double> value;
};

using AnalyticParameters = std::vector<AnalyticParameter>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Events are dropped until this has been called.
  virtual void EnableCollection() = 0;
  virtual void LogEvent(std::string_view name, const AnalyticParameters& parameters) = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // Events are dropped until this has been called.
  virtual void Start(const std::string& appToken, const std::string& environment) = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackAdRevenue(std::string_view source, const AdRevenue& revenue,
                              std::string_view placement) = 0;
};

// This run's providers.
AnalyticsService& Analytics();
AttributionService& Attribution();

}  // namespace nine
