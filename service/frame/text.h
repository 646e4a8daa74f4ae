// Text helpers of the service: splitting, numbers, URL and HTML escaping, dates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic::service {

using Fields = std::map<std::string, std::string, std::less<>>;

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// The pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
std::string lowerAscii(std::string_view text);
/// Lowers Latin and Russian letters.
std::string lowerText(std::string_view text);
/// Nothing unless the whole text is a decimal integer.
std::optional<int64_t> parseInteger(std::string_view text);

std::string percentEncoded(std::string_view text);
/// Reads "a=1&b=2", as in a query or a form body, into `fields`; a name that is already there keeps its value.
void parseForm(std::string_view form, Fields& fields);
std::string htmlEscaped(std::string_view text);

/// The number of a learner's day, which ends at 05:00 UTC.
constexpr int64_t studyDay(int64_t timestamp) {
    return (timestamp - 5 * kSecondsPerHour) / kSecondsPerDay;
}
/// "2024-03-01 18:30:00" in UTC+3, the zone in which the service writes every date.
std::string dateTimeText(int64_t timestamp);

}  // namespace zorvic::service
