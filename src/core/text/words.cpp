/*
 * Puts counts, dates and durations into words, taking the translated ones from `tr`. The date
 * functions build on each other: text becomes a timestamp, the timestamp a calendar date, and that
 * the day, month name and year.
 */
#include "core/text/words.h"

#include <array>

#include "core/localization/tr.h"

namespace zorvic::ZorvicStringUtils {

std::string getStringForPlural(int count, const std::vector<std::string>& forms) {
    const size_t index = pluralFormIndex(currentLanguage(), count);
    // A list with too few forms gives an empty text instead of a read past its end.
    return index < forms.size() ? forms[index] : "";
}

std::string getMonthName(int month) {
    constexpr std::array kKeys = {"january", "february", "march",     "april",   "may",      "june",
                                  "july",    "august",   "september", "october", "november", "december"};
    return month >= 0 && month < std::ssize(kKeys) ? tr(kKeys[month]) : "";
}

void getDate(int64_t timestamp, std::string& day, std::string& month, std::string& year) {
    const std::tm calendar = localCalendar(timestamp);
    day = std::to_string(calendar.tm_mday);
    // `tm_mon` counts from 0, as `getMonthName` expects, while `tm_year` counts from 1900.
    month = getMonthName(calendar.tm_mon);
    year = std::to_string(calendar.tm_year + 1900LL);
}

std::string getFullDate(int64_t timestamp) {
    std::string day, month, year;
    getDate(timestamp, day, month, year);
    return day + " " + month + " " + year;
}

std::string getFullDate(const std::string& text, const std::string& format) {
    const int64_t timestamp = getTimestamp(text, format);
    return timestamp == -1 ? "" : getFullDate(timestamp);
}

std::string getTime(int64_t seconds) {
    // Left-over seconds are dropped: 3725 gives 1 hour and 2 minutes.
    return std::to_string(seconds / 3600) + " " + tr("hours") + " " + std::to_string(seconds % 3600 / 60) + " " +
           tr("minutes");
}

}  // namespace zorvic::ZorvicStringUtils
