/*
 * Sends each message to a stderr logger and then to the listeners, all held in one journal that is
 * created at first use. One mutex covers both, so listeners hear messages in the order they are
 * logged.
 */
#include "platform/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace nine {
namespace {

struct Journal {
  Journal() { logger.set_pattern("%T.%e %^%l%$: %v"); }

  std::mutex mutex;
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::vector<LogListener*> listeners;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum Severity(LogLevel level) {
  // Indexed by LogLevel, so the order must match that enum.
  constexpr spdlog::level::level_enum kSeverities[] = {spdlog::level::debug, spdlog::level::info,
                                                       spdlog::level::warn, spdlog::level::err};
  return kSeverities[int(level)];
}

}  // namespace

// The level filter sits inside the logger, so listeners hear what it leaves out. The mutex is held
// during `hear` and is not recursive: logging from there would lock it twice.
void Log(LogLevel level, std::string_view message) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  journal.logger.log(Severity(level), message);
  for (LogListener* listener : journal.listeners) listener->hear(level, message);
}

void SetLogLevel(LogLevel level) { TheJournal().logger.set_level(Severity(level)); }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear(std::move(hear)) {
  const std::scoped_lock lock(TheJournal().mutex);
  TheJournal().listeners.push_back(this);
}

// Waits for a Log in progress, so `hear` is not called once this has the lock.
LogListener::~LogListener() {
  const std::scoped_lock lock(TheJournal().mutex);
  std::erase(TheJournal().listeners, this);
}

}  // namespace nine
