// The log, on standard error. An error means a fault in our code or content, and fails any playtest that
// meets it; trouble from outside that the game copes with (no network, a bad download) is a warning.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace nine {

enum class LogLevel { Debug, Info, Warning, Error };

// Safe from any thread.
void Log(LogLevel level, std::string_view message);

// Messages below `level` are not printed. The default is Info.
void SetLogLevel(LogLevel level);

// Hears every message, printed or not, for as long as it lives. `hear` must not log.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void Log(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> hear;
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace nine
