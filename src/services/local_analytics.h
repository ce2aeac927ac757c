// The built-in analytics and attribution providers: lines of JSON in the data folder. Nothing leaves the
// machine.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/signal.h"
#include "services/analytics_service.h"

namespace nine {

// A file of events, one a line. When it is full it becomes NAME.old, replacing the one before.
class EventJournal {
 public:
  static constexpr uint64_t kMaxBytes = 256 * 1024;

  explicit EventJournal(std::string_view fileName);

  void Open() { open = true; }
  // Does nothing until it has been opened.
  void Write(std::string_view event, const AnalyticParameters& parameters);

  Signal<std::string_view, const AnalyticParameters&> written;

 private:
  std::string path;
  uint64_t size;
  bool open = false;
};

class LocalAnalytics final : public AnalyticsService {
 public:
  void EnableCollection() override { journal.Open(); }
  void LogEvent(std::string_view name, const AnalyticParameters& parameters) override {
    journal.Write(name, parameters);
  }

  EventJournal journal{"analytics.jsonl"};
};

class LocalAttribution final : public AttributionService {
 public:
  void Start(const std::string&, const std::string&) override { journal.Open(); }
  void TrackEvent(std::string_view token) override { journal.Write(token, {}); }
  void TrackAdRevenue(std::string_view source, const AdRevenue& revenue, std::string_view placement) override;

  EventJournal journal{"attribution.jsonl"};
};

}  // namespace nine
