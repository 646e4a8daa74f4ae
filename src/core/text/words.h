#pragma once

// Counts, dates and durations in the words of the current interface language. UI thread.

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/dates.h"

namespace zorvic::ZorvicStringUtils {

// The forms for one, a few and many.
std::string getStringForPlural(int count, const std::vector<std::string>& forms);

// 0 is January; empty beyond December.
std::string getMonthName(int month);
// In the device's time zone.
void getDate(int64_t timestamp, std::string& day, std::string& month, std::string& year);
// "5 January 2021".
std::string getFullDate(int64_t timestamp);
// Empty when the text does not match the strptime format.
std::string getFullDate(const std::string& text, const std::string& format);
// Hours and minutes, each with its word.
std::string getTime(int64_t seconds);

}  // namespace zorvic::ZorvicStringUtils
