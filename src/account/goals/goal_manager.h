#pragma once

#include <set>

#include "account/goals/activity_statistics.h"
#include "core/api/api_request.h"

namespace zorvic {

// Keeps each learner's activity statistics in a file, in step with the service's copy, and knows the daily and weekly
// targets. Every operation reads the current user's file anew. UI thread.
class GoalManager {
public:
    using GoalType = zorvic::GoalType;
    using Result = ActivityResult;
    enum class GoalTimeType { Day, Week };
    enum class Achievement { None = 0, DayTargets = 2, WeekTargets = 3 };

    static GoalManager* getInstance();

    // Records a finished item and uploads the statistics. Says whether this very item completed the targets.
    Achievement addGoal(GoalType type, const std::string& id = {});
    void flushData(const std::string& text);
    // Forgets what a guest has done. A signed-in learner's file stays: it may hold what the service has not got yet.
    void clear();

    // Neither does anything for a guest. An upload replaces the service's copy, so it also merges first for as long as
    // that copy has not been seen.
    void sendDataToServer(bool mergeFirst);
    void requestDataFromServer(const OnDone& onDone = {});

    std::vector<Result> getResultsByDay() const;
    std::vector<Result> getCurrentWeekByDays() const;
    std::vector<Result> getResultsByWeek() const;
    Result getCurrentDayResult() const { return getCurrentWeekByDays().back(); }
    Result getCurrentWeekResult() const { return getResultsByWeek().back(); }
    // For tests it is -1 in a week without a test goal.
    int getRecommendedValue(GoalType type, GoalTimeType period) const;

    // Each of these two is true once in its period.
    bool isNeedDayPopup();
    bool isNeedWeekPopup();
    bool isNewWeek() const;
    void addPeriodicWeekGoalIfNeed();

private:
    void onHttpRequestDataFromServerCompleted(const HttpResponse& response, const OnDone& onDone);
    bool completesTargets(const Result& result, GoalType type, GoalTimeType period) const;

    // The users whose copy on the service has been merged in this run.
    std::set<int> _mergedUsers;
};

}  // namespace zorvic
