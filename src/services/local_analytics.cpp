/*
 * Keeps analytics and attribution events as lines of JSON in two journals of limited size. Both
 * providers hand their events to EventJournal::Write, which signals its listeners first and then
 * appends to the file, moving a full one aside. A journal that has not been opened neither signals
 * nor writes.
 */
#include "services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/time/clock.h"
#include "services/ad_service.h"
#include "services/provider.h"

namespace nine {
namespace {

std::string LineOf(std::string_view event, const AnalyticParameters& parameters) {
  nlohmann::ordered_json line = {{"time", Time().Date().ToString()}, {"event", event}};
  for (const AnalyticParameter& parameter : parameters) {
    // The first assignment creates "parameters", so an event without any has no such member.
    // Numbers stay numbers, and of two parameters with one name the last wins.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  // Without the replace handler, text that is not valid UTF-8 would make dump throw. The indent of
  // -1 keeps the event on one line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

AnalyticsService& Analytics() { return ProviderOf<AnalyticsService, LocalAnalytics>(); }

AttributionService& Attribution() { return ProviderOf<AttributionService, LocalAttribution>(); }

EventJournal::EventJournal(std::string_view fileName)
    : path(DataFolder() + "/" + std::string(fileName)), size(Files().SizeOf(path)) {}

// A line that the disk refuses is lost: no report is worth troubling the player for.
void EventJournal::Write(std::string_view event, const AnalyticParameters& parameters) {
  if (!open) return;
  written.Emit(event, parameters);

  const std::string line = LineOf(event, parameters);
  // The limit is 262144 bytes: at 262100 a line of 44 still fits, and one of 45 moves the file
  // aside.
  if (size + line.size() > kMaxBytes) {
    Files().Rename(path, path + ".old");
    // Asked again instead of set to zero: if the rename failed, the file is still full, and the
    // check below drops the line.
    size = Files().SizeOf(path);
  }
  if (size + line.size() <= kMaxBytes && !Files().Append(path, line)) size += line.size();
}

void LocalAttribution::TrackAdRevenue(std::string_view source, const AdRevenue& revenue,
                                      std::string_view placement) {
  journal.Write("ad_revenue", {{"source", source},
                               {"currency", "USD"},
                               {"revenue", revenue.dollars},
                               {"network", revenue.network},
                               {"ad_unit", revenue.unitId},
                               {"placement", placement}});
}

}  // namespace nine
