/*
 * Checks that adding a second moves the printed date and the day count together, and that parsing
 * turns down malformed or impossible text.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace nine {
namespace {

TEST(DateTime, CountsAcrossMidnightsAndLeapDays) {
  // The second pair is read with a space but must print with a T. The third crosses 1970, where a
  // count rounded toward zero would put both sides on one day.
  const std::pair<const char*, const char*> secondsApart[] = {{"2024-02-28T23:59:59", "2024-02-29T00:00:00"},
                                                              {"2025-12-31 23:59:59", "2026-01-01T00:00:00"},
                                                              {"1969-12-31T23:59:59", "1970-01-01T00:00:00"}};
  for (const auto& [before, after] : secondsApart) {
    const DateTime evening = DateTime::Parse(before).value();
    EXPECT_EQ(evening.PlusSeconds(1).ToString(), after);
    EXPECT_EQ(evening.PlusSeconds(1).DayNumber(), evening.DayNumber() + 1);
  }
}

TEST(DateTime, RefusesWhatNoCalendarShows) {
  for (const char* text : {"", "2025-02-29T00:00:00", "2025-13-01T00:00:00", "2025-01-01T24:00:00",
                           "2025-01-01", "2025-01-01T00:00:00Z", "2025-01--1T00:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace nine
