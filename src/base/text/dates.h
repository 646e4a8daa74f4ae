#pragma once

// Dates, durations and plurals as far as they need no interface text; core/text/words.h has the rest. Any thread.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

// Reads a date in the device's standard time by a strptime format; -1 when it does not match.
int64_t getTimestamp(const std::string& text, const std::string& format);
// In the device's time zone.
std::tm localCalendar(int64_t timestamp);
void convertSeconds(int& hours, int& minutes, int& seconds, int totalSeconds);
// "01:02:05", or "02:05" without the hours.
std::string clockText(int totalSeconds, bool withHours);

// Which form a noun takes after a count: 0 for one, 1 for a few, 2 for many. All languages but English follow Russian.
size_t pluralFormIndex(std::string_view language, int count);

}  // namespace zorvic::ZorvicStringUtils
