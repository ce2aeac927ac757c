// Numbers, durations and dates as text and back, the same in every locale. An unknown format throws
// std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/date_time.h"

namespace nine {

namespace AbbrevationUtility {

// Millions and thousands of millions are floored to "2M" and "1B"; anything smaller is written out.
std::string AbbreviateNumber(double number);

}  // namespace AbbrevationUtility

inline namespace DataSystem {
inline namespace Globalization {
namespace StringFormat {

enum class DateTimeFormat {
  OnlyDate,     // dd-MM-yyyy
  OnlyTime,     // HH:mm:ss
  DateAndTime,  // dd-MM-yyyy HH:mm:ss
};

std::string DateTimeToString(DateTime dateTime, DateTimeFormat format = DateTimeFormat::DateAndTime);
// Nothing unless the text has exactly that form. A time alone falls on 1 January 1970.
std::optional<DateTime> StringToDateTime(std::string_view text,
                                         DateTimeFormat format = DateTimeFormat::DateAndTime);

// `format` is "mm:ss" or "hh:mm:ss". The first number does not wrap: 3725 is "62:05".
std::string FormatTime(std::string_view format, int seconds);
// "hh:mm:ss" without the whole days.
std::string FormatTime22(int seconds);

template <class... Args>
std::string FormatNumber(fmt::format_string<Args...> format, Args&&... args) {
  return fmt::format(format, std::forward<Args>(args)...);
}

// Throws std::invalid_argument on a bad text.
float FloatFromString(std::string_view text);
// False, and 0, on a bad text.
bool TryFloatFromString(std::string_view text, float& result);

}  // namespace StringFormat
}  // namespace Globalization
}  // namespace DataSystem
}  // namespace nine
