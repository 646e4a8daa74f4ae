#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace zorvic {

enum class GoalType { Video, Grammar, Audio, Training, Test };

// What was finished in one day or one week.
struct ActivityResult {
    int video = 0;
    int grammar = 0;
    int audio = 0;
    int training = 0;
    int test = 0;
    // 0 is Sunday. A week has neither of these.
    int weekDay = -1;
    int dayNumber = -1;

    int count(GoalType type) const;
    void addCounts(const ActivityResult& other);
    bool operator==(const ActivityResult&) const = default;
};

// A moment as the statistics see it. Days change at 05:00 UTC on every device, so that two devices agree on a day's
// number; the calendar fields are local.
struct ActivityDate {
    static ActivityDate at(int64_t unixTime);

    int dayNumber;
    int weekNumber;
    int weekDay;
    int monthDay;
    int month;
    int year;
};

// A learner's statistics document: under each day's number, the lists of what was finished. A plain value.
class ActivityStatistics {
public:
    // Whatever is no JSON object gives an empty document.
    explicit ActivityStatistics(std::string_view text);
    std::string toString() const { return _days.toString(); }

    void add(GoalType type, const std::string& id, const ActivityDate& date);
    // Takes the days that only the other copy has and, list by list, the longer one.
    void merge(Json otherDays);

    // From the first recorded day to today, without gaps.
    std::vector<ActivityResult> byDay(const ActivityDate& today) const;
    std::vector<ActivityResult> currentWeekByDay(const ActivityDate& today) const;
    // Monday to Sunday; the last is the current week.
    std::vector<ActivityResult> byWeek(const ActivityDate& today) const;

private:
    JsonValue _days;
};

}  // namespace zorvic
