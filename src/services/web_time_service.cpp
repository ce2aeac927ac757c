/*
 * Answers with the time from a web address, or from the device's clock when no request was made.
 * The clock's answer has the same JSON shape, so a caller can read both in one way.
 */
#include "services/web_time_service.h"

#include "engine/device/device.h"
#include "engine/time/clock.h"
#include "services/provider.h"
#include "services/service_settings.h"

namespace nine {

WebTimeService& WebTime() { return ProviderOf<WebTimeService, BuiltInWebTime>(); }

void BuiltInWebTime::Request() {
  const std::string& address = OutsideSettings().webTimeAddress;
  if (!address.empty() || IsOffline()) request = Fetch(address, {.bytes = 16 * 1024});
}

std::optional<platform::HttpResponse> BuiltInWebTime::Poll() {
  if (!request)
    return platform::HttpResponse{.body = R"({"datetime":")" + Time().Date().ToString() + R"("})"};
  if (!request->Done()) return std::nullopt;
  return request->Response();
}

}  // namespace nine
