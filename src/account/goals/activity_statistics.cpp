/*
 * Keeps a learner's activity as a JSON document and turns it into counts. The document maps day
 * numbers to lists, and the length of a list is its count. Adding and merging change the document,
 * while reading first makes a gapless run of days up to today, from which the weeks are cut or
 * summed. One table ties each kind of activity to its list's key and its counter, and both sides
 * go through it.
 */
#include "account/goals/activity_statistics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <map>

namespace zorvic {
namespace {

constexpr int kSecondsInDay = 86400;
constexpr int kDaysInWeek = 7;
constexpr int kDayStartSeconds = 5 * 3600;
constexpr int kMonday = 1;

struct Activity {
    const char* listKey;
    int ActivityResult::*count;
};

// In the order of GoalType.
constexpr std::array<Activity, 5> kActivities = {{
    {"viriruvuruzFinishedIDs", &ActivityResult::video},
    {"grammarFinishedIDs", &ActivityResult::grammar},
    {"audiozorvicFinishedIDs", &ActivityResult::audio},
    {"trainingWordFinished", &ActivityResult::training},
    {"testWordFinished", &ActivityResult::test},
}};

const Activity& activityOf(GoalType type) {
    return kActivities[static_cast<int>(type)];
}

// 0 for a name that is no plain number.
int dayNumberOf(const std::string& name) {
    int number = 0;
    const char* end = name.data() + name.size();
    // The whole name must be read: "12a" stops before the end and gives 0. A number too large for
    // an int is read to the end but leaves the initial 0.
    return std::from_chars(name.data(), end, number).ptr == end ? number : 0;
}

// % keeps the sign of a negative sum, so 7 is added and the remainder taken again: three days
// before Monday, (1 - 3) % 7 is -2, which becomes 5, a Friday.
int weekDayAfter(int weekDay, int days) {
    return ((weekDay + days) % kDaysInWeek + kDaysInWeek) % kDaysInWeek;
}

// The longer list replaces the shorter one whole and an equal one stays, so merging the same copy
// twice changes nothing.
void mergeDayList(JsonValue& day, Json otherDay, const char* key) {
    const Json other = otherDay[key];
    if (other.isArray() && (!day[key].isArray() || day[key].size() < other.size())) day.set(key, JsonValue(other));
}

}  // namespace

int ActivityResult::count(GoalType type) const {
    return this->*activityOf(type).count;
}

void ActivityResult::addCounts(const ActivityResult& other) {
    for (const Activity& activity : kActivities) this->*activity.count += other.*activity.count;
}

ActivityDate ActivityDate::at(int64_t unixTime) {
    // 04:00 UTC on 2 January 1970 still falls in day 0, and 05:00 starts day 1.
    const std::time_t shifted = unixTime - kDayStartSeconds;
    std::tm local{};
    localtime_r(&shifted, &local);
    return {.dayNumber = static_cast<int>(shifted / kSecondsInDay),
            .weekNumber = static_cast<int>(shifted / (kSecondsInDay * kDaysInWeek)),
            .weekDay = local.tm_wday,
            .monthDay = local.tm_mday,
            .month = local.tm_mon + 1,
            .year = local.tm_year + 1900};
}

ActivityStatistics::ActivityStatistics(std::string_view text) : _days(JsonValue::parseOrNull(text)) {
    if (!_days.view().isObject()) _days = JsonValue::object();
}

void ActivityStatistics::add(GoalType type, const std::string& id, const ActivityDate& date) {
    const auto memberOf = [](JsonValue& object, const std::string& name) -> JsonValue& {
        JsonValue* member = object.find(name);
        return member ? *member : object.set(name, {});
    };
    JsonValue& day = memberOf(_days, std::to_string(date.dayNumber));
    // Trainings and tests are stored as bare marks, which still count through the list's length.
    // An id finished again is pushed again and counts again.
    const bool hasIds = type != GoalType::Training && type != GoalType::Test;
    memberOf(day, activityOf(type).listKey).push(hasIds ? id : "1");

    const std::pair<const char*, int> calendar[] = {
        {"weekDay", date.weekDay}, {"monthDay", date.monthDay}, {"month", date.month}, {"year", date.year}};
    for (const auto& [name, value] : calendar) {
        // Set by the day's first activity and then left, so a later one in another time zone does
        // not change the weekday.
        if (!day[name].isInt()) day.set(name, value);
    }
}

void ActivityStatistics::merge(Json otherDays) {
    for (const auto& [name, otherDay] : otherDays.members()) {
        if (!otherDay.view().isObject()) continue;
        if (!_days[name].isObject()) {
            _days.set(name, otherDay);
            continue;
        }
        for (const Activity& activity : kActivities) mergeDayList(*_days.find(name), otherDay, activity.listKey);
    }
}

std::vector<ActivityResult> ActivityStatistics::byDay(const ActivityDate& today) const {
    std::map<int, ActivityResult> recorded;
    for (const auto& [name, day] : _days.view().members()) {
        const int number = dayNumberOf(name);
        if (number <= 0 || number > today.dayNumber || !day.view().isObject()) continue;
        ActivityResult& result = recorded[number];
        for (const Activity& activity : kActivities) result.*activity.count += day[activity.listKey].elements().size();
        day.view().read("weekDay", result.weekDay);
    }
    // Leaves a recorded today as it is and otherwise adds an idle one, so the map is not empty
    // below and the run ends with today.
    recorded.try_emplace(today.dayNumber, ActivityResult{.weekDay = today.weekDay});

    const auto& [firstDay, first] = *recorded.begin();
    const bool knowsWeekDay = first.weekDay >= 0 && first.weekDay < kDaysInWeek;
    // Without a usable weekday the first day's is counted back from today: if today is day 105, a
    // Wednesday, day 100 gives 3 - 5 = -2, which wraps to 5, a Friday.
    const int firstWeekDay = knowsWeekDay ? first.weekDay : weekDayAfter(today.weekDay, firstDay - today.dayNumber);
    std::vector<ActivityResult> days;
    for (int number = firstDay; number <= today.dayNumber; ++number) {
        const ActivityResult idle{.weekDay = weekDayAfter(firstWeekDay, number - firstDay)};
        days.emplace_back(recorded.contains(number) ? recorded.at(number) : idle).dayNumber = number;
    }
    return days;
}

std::vector<ActivityResult> ActivityStatistics::currentWeekByDay(const ActivityDate& today) const {
    const std::vector<ActivityResult> days = byDay(today);
    // There is always a last day to start from, as byDay ends with today. A history that began
    // after Monday gives a shorter week.
    auto first = days.end() - 1;
    while (first != days.begin() && first->weekDay != kMonday) --first;
    return {first, days.end()};
}

std::vector<ActivityResult> ActivityStatistics::byWeek(const ActivityDate& today) const {
    std::vector<ActivityResult> weeks;
    for (const ActivityResult& day : byDay(today)) {
        // The first week may be partial: a history from a Thursday to the next Tuesday gives two
        // entries, of four days and two.
        if (weeks.empty() || day.weekDay == kMonday) weeks.emplace_back();
        weeks.back().addCounts(day);
    }
    return weeks;
}

}  // namespace zorvic
