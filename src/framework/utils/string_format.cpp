/*
 * Writes numbers, dates and durations as text and parses dates and floats back. Dates are handled
 * day first outside and year first inside, so parsing reorders the text and leaves its checking to
 * DateTime. Bad dates give an empty optional and bad floats give false or throw, depending on the
 * function called.
 */
#include "framework/utils/string_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace nine {

std::string AbbrevationUtility::AbbreviateNumber(double number) {
  constexpr std::pair<double, char> kSuffixes[] = {{1e9, 'B'}, {1e6, 'M'}};
  // The larger threshold comes first, or 2.5e9 would come out as "2500M" instead of "2B". Flooring
  // goes downwards for negative numbers too: -1.5 million is "-2M".
  for (const auto& [threshold, suffix] : kSuffixes) {
    if (std::abs(number) >= threshold) return fmt::format("{:.0f}{}", std::floor(number / threshold), suffix);
  }
  // Seven significant digits write 999999 in full and round 1234.5678 to "1234.568".
  return fmt::format("{:.7g}", number);
}

inline namespace DataSystem {
inline namespace Globalization {
namespace StringFormat {
namespace {

constexpr char kUnknownDateFormat[] = "Chưa code định dạng này";
constexpr char kUnknownTimeFormat[] = "Format không hợp lệ hoặc chưa code";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// "dd-MM-yyyy" as "yyyy-MM-dd", which DateTime then checks.
std::string YearFirst(std::string_view date) {
  // The length is checked first because `substr(6)` throws on a text shorter than six.
  // "25-12-2024" is cut into "2024", "-12-" and "25", which join as "2024-12-25".
  if (date.size() != 10) return "";
  return fmt::format("{}{}{}", date.substr(6), date.substr(2, 4), date.substr(0, 2));
}

}  // namespace

std::string DateTimeToString(DateTime dateTime, DateTimeFormat format) {
  const DateTime::Fields at = dateTime.Split();
  const std::string date = fmt::format("{:02}-{:02}-{:04}", at.day, at.month, at.year);
  const std::string time = fmt::format("{:02}:{:02}:{:02}", at.hour, at.minute, at.second);
  switch (format) {
    case DateTimeFormat::OnlyDate: return date;
    case DateTimeFormat::OnlyTime: return time;
    case DateTimeFormat::DateAndTime: return date + " " + time;
  }
  throw std::invalid_argument(kUnknownDateFormat);
}

std::optional<DateTime> StringToDateTime(std::string_view text, DateTimeFormat format) {
  switch (format) {
    case DateTimeFormat::OnlyDate: return DateTime::Parse(YearFirst(text) + " 00:00:00");
    case DateTimeFormat::OnlyTime: return DateTime::Parse("1970-01-01 " + std::string(text));
    case DateTimeFormat::DateAndTime: {
      const size_t space = text.find(' ');
      if (space == std::string_view::npos) return std::nullopt;
      // The time part keeps its leading space, which is the separator DateTime expects.
      return DateTime::Parse(YearFirst(text.substr(0, space)) + std::string(text.substr(space)));
    }
  }
  throw std::invalid_argument(kUnknownDateFormat);
}

// The longer form writes the hours and leaves the rest to "mm:ss": 3725 is 1 hour and 125 seconds,
// so "01:02:05".
std::string FormatTime(std::string_view format, int seconds) {
  if (format == "mm:ss") return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
  if (format == "hh:mm:ss")
    return fmt::format("{:02}:{}", seconds / kHour, FormatTime("mm:ss", seconds % kHour));
  throw std::invalid_argument(kUnknownTimeFormat);
}

std::string FormatTime22(int seconds) {
  // Whole days are dropped first: 90061 seconds leave 3661, which is "01:01:01".
  return FormatTime("hh:mm:ss", int(seconds % DateTime::kSecondsPerDay));
}

float FloatFromString(std::string_view text) {
  float result = 0;
  if (!TryFloatFromString(text, result))
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return result;
}

bool TryFloatFromString(std::string_view text, float& result) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, result);
  // The whole text must be used up. In "1.5x" the parser stops at the x having already stored 1.5,
  // so the result is put back to 0 below.
  const bool parsed = error == std::errc() && stop == end;
  if (!parsed) result = 0;
  return parsed;
}

}  // namespace StringFormat
}  // namespace Globalization
}  // namespace DataSystem
}  // namespace nine
