// A date and time of day as a calendar and a wall clock show them, with no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nine {

struct DateTime {
  static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

  struct Fields {
    int year = 1970;
    int month = 1;  // From 1.
    int day = 1;    // From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  // Nothing for a moment that no calendar has, such as the 30th of February.
  static std::optional<DateTime> From(const Fields& fields);
  // From exactly "YYYY-MM-DDTHH:MM:SS"; a space may stand for the T.
  static std::optional<DateTime> Parse(std::string_view text);

  Fields Split() const;
  // As "YYYY-MM-DDTHH:MM:SS".
  std::string ToString() const;
  // Days since 1970-01-01; it changes at midnight.
  int DayNumber() const;
  DateTime PlusSeconds(int64_t count) const { return {seconds + count}; }
  auto operator<=>(const DateTime&) const = default;

  int64_t seconds = 0;  // Since 1970-01-01T00:00:00.
};

namespace platform {

// What the device's clock shows. Game code asks the world's clock instead, which a test can set.
DateTime LocalDateTime();

}  // namespace platform
}  // namespace nine
