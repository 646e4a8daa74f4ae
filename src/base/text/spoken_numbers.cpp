/*
 * Finds runs of digits in a text and puts clock times into English words. Both finders share one
 * scan and differ in the separator it lets into a run; the time finder then drops the runs that
 * hold no colon. A time is worded by its minute: the full hour, up to half past, or counted back
 * from the next hour.
 */
#include "base/text/spoken_numbers.h"

#include <array>

#include "base/format.h"
#include "base/text/ascii.h"

namespace zorvic::ZorvicStringUtils {
namespace {

constexpr int kLargestNumber = 29;
constexpr int kMinutesInHour = 60;
constexpr int kHalfHour = 30;
constexpr int kQuarterHour = 15;
constexpr int kHoursOnDial = 12;

// Holds for 0 to 29: above twenty the word for the rest is added, so 21 gives "twenty one".
std::string numberWord(int number) {
    constexpr std::array kWords = {"zero",     "one",     "two",     "three",     "four",     "five",     "six",
                                   "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                                   "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    constexpr int kTwenty = 20;
    return number <= kTwenty ? kWords[number] : "twenty " + numberWord(number - kTwenty);
}

std::string minutesInWords(int minutes) {
    if (minutes == 1) return "one minute";
    if (minutes == kQuarterHour) return "quarter";
    if (minutes == kHalfHour) return "half";
    return numberWord(minutes) + " minutes";
}

std::vector<Span> findDigitRuns(std::string_view text, char separator) {
    std::vector<Span> runs;
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!open && ascii::isDigit(text[i])) runs.push_back({static_cast<int>(i), 0});
        // A separator continues a run but cannot start one: in ":7:15" the run starts at the 7 and
        // is 4 bytes long.
        open = ascii::isDigit(text[i]) || (open && text[i] == separator);
        if (open) ++runs.back().length;
    }
    return runs;
}

}  // namespace

std::vector<Span> findNumbers(std::string_view text) {
    return findDigitRuns(text, '.');
}

std::vector<Span> findTimes(std::string_view text) {
    std::vector<Span> runs = findDigitRuns(text, ':');
    std::erase_if(runs, [text](Span run) { return text.substr(run.start, run.length).find(':') == text.npos; });
    return runs;
}

std::string timeToWords(int hour, int minute) {
    // The check on the hour also keeps numberWord within its range.
    if (hour < 0 || hour > kLargestNumber || minute < 0 || minute >= kMinutesInHour) {
        return formatText("%d:%02d", hour, minute);
    }
    if (minute == 0) return numberWord(hour) + " o'clock";
    if (minute <= kHalfHour) return minutesInWords(minute) + " past " + numberWord(hour);
    // The next hour on a twelve-hour dial: 7:45 gives "quarter to eight" and 12:50 "ten minutes to
    // one".
    return minutesInWords(kMinutesInHour - minute) + " to " + numberWord(hour % kHoursOnDial + 1);
}

}  // namespace zorvic::ZorvicStringUtils
