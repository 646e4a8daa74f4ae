/*
 * Turns text into timestamps and timestamps into calendar fields in the device's time zone, splits
 * durations for display and picks plural forms.
 */
#include "base/text/dates.h"

#include "base/format.h"

namespace zorvic::ZorvicStringUtils {

int64_t getTimestamp(const std::string& text, const std::string& format) {
    // Fields that the format does not set stay zero; a zero tm_isdst makes mktime take the time as
    // standard time.
    std::tm calendar{};
    return strptime(text.c_str(), format.c_str(), &calendar) ? std::mktime(&calendar) : -1;
}

std::tm localCalendar(int64_t timestamp) {
    const std::time_t time = timestamp;
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

// 3725 seconds give 1, 2 and 5.
void convertSeconds(int& hours, int& minutes, int& seconds, int totalSeconds) {
    hours = totalSeconds / 3600;
    minutes = totalSeconds / 60 % 60;
    seconds = totalSeconds % 60;
}

std::string clockText(int totalSeconds, bool withHours) {
    int hours = 0, minutes = 0, seconds = 0;
    convertSeconds(hours, minutes, seconds, totalSeconds);
    return (withHours ? formatText("%02d:", hours) : "") + formatText("%02d:%02d", minutes, seconds);
}

size_t pluralFormIndex(std::string_view language, int count) {
    constexpr size_t kOne = 0, kFew = 1, kMany = 2;
    if (language == "en") return count == 1 ? kOne : kFew;
    const int lastTwo = count % 100;
    const int last = count % 10;
    // Tested before the last digit: 12 gives many although it ends in 2, while 22 gives a few and
    // 21 gives one.
    if (lastTwo >= 11 && lastTwo <= 19) return kMany;
    if (last >= 2 && last <= 4) return kFew;
    return last == 1 ? kOne : kMany;
}

}  // namespace zorvic::ZorvicStringUtils
