/*
 * Keeps the date as a pair, a known moment and the run's real time when it was learned, and
 * answers by adding the seconds elapsed since. The pair starts from the device's date, and
 * FetchTime replaces it when a readable answer comes. After a failed request or an unreadable
 * answer the first pair stays in use.
 */
#include "framework/ads/world_time_api.h"

#include "framework/utils/json_record.h"
#include "platform/log.h"
#include "services/web_time_service.h"

namespace nine::inline Quorvel {
namespace {

// Fractions of a second and the zone's offset are dropped.
std::optional<DateTime> ParseAnswer(std::string_view json) {
  std::string text;
  ReadJsonObject(json, [&](RecordFields& fields) { fields.Field("datetime", text); });
  return DateTime::Parse(text.substr(0, std::string_view("YYYY-MM-DDTHH:MM:SS").size()));
}

}  // namespace

void WorldTimeAPI::OnCreate() {
  if (CheckInstance()) SetCurrentDateTime(Time().Date());
}

DateTime WorldTimeAPI::GetCurrentDateTime() const {
  // The cast drops the fraction: 90.7 seconds after the known moment adds 90.
  return knownDateTime.PlusSeconds(int64_t(Time().RealNow() - knownAt));
}

void WorldTimeAPI::SetCurrentDateTime(DateTime now) {
  knownDateTime = now;
  knownAt = Time().RealNow();
}

Routine WorldTimeAPI::FetchTime() {
  LogDebug("getting real datetime...");
  WebTime().Request();
  std::optional<platform::HttpResponse> response;
  while (!response) {
    co_await NextFrame();
    response = WebTime().Poll();
  }

  const std::optional<DateTime> now = response->Ok() ? ParseAnswer(response->body) : std::nullopt;
  if (!now) {
    LogWarning("Error: {}",
               response->Ok() ? "the time service's answer holds no date and time" : response->error);
    co_return;
  }
  // Both halves of the pair must change together, or the elapsed time would be counted from the
  // wrong moment.
  SetCurrentDateTime(*now);
  isTimeLoaded = true;
  LogDebug("Success.");
}

}  // namespace nine::inline Quorvel
