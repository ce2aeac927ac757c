/*
 * Converts between calendar fields, text and a single count of seconds. Parse checks the shape of
 * the text and leaves the values to From, while ToString formats what Split gives. Split and
 * DayNumber round down to whole days, so moments before 1970 work too.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

namespace nine {

namespace chrono = std::chrono;

std::optional<DateTime> DateTime::From(const Fields& fields) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  // The calendar types keep a month or day in a single byte, so larger numbers must be turned away
  // before the conversion.
  if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(fields.year) / fields.month / fields.day;
  // The 31st of April passes the ranges above and is stopped here.
  if (!date.ok()) return std::nullopt;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count();
  // For 1970-01-02 01:00:00 this is 1 * 86400 + 3600 = 90000.
  return DateTime{days * kSecondsPerDay + fields.hour * 3600 + fields.minute * 60 + fields.second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto fits = [](char c, char wanted) {
    return wanted == '0' ? c >= '0' && c <= '9' : c == wanted || (wanted == 'T' && c == ' ');
  };
  // A '0' in the pattern stands for any digit. Text of another length fails as well, so the fixed
  // offsets below stay inside it.
  if (!std::ranges::equal(text, std::string_view("0000-00-00T00:00:00"), fits)) return std::nullopt;

  const auto number = [text](size_t start, size_t digits) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, value);
    return value;
  };
  return From({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

DateTime::Fields DateTime::Split() const {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(DayNumber()))};
  // For -1 second the day is -1, which leaves -1 + 86400 = 86399, or 23:59:59.
  const int time = int(seconds - DayNumber() * kSecondsPerDay);
  return {
      int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), time / 3600, time / 60 % 60,
      time % 60};
}

std::string DateTime::ToString() const {
  const auto [year, month, day, hour, minute, second] = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

// Plain division would round -1 second up to day 0.
int DateTime::DayNumber() const { return int(chrono::floor<chrono::days>(chrono::seconds(seconds)).count()); }

DateTime platform::LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Two hours east of UTC the offset is 7200, so noon UTC becomes 14:00.
  return {now + local.tm_gmtoff};
}

}  // namespace nine
