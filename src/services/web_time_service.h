// A time service. Its answer is a JSON object whose text field "datetime" begins with the date and time.
#pragma once

#include <optional>

#include "platform/http.h"

namespace nine {

class WebTimeService {
 public:
  virtual ~WebTimeService() = default;

  virtual void Request() = 0;
  // Nothing while the request is under way.
  virtual std::optional<platform::HttpResponse> Poll() = 0;
};

// The built-in provider: the address in the settings, or else the device's clock.
class BuiltInWebTime final : public WebTimeService {
 public:
  void Request() override;
  std::optional<platform::HttpResponse> Poll() override;

 private:
  std::optional<platform::HttpRequest> request;  // None when the clock is the source.
};

// This run's provider.
WebTimeService& WebTime();

}  // namespace nine
