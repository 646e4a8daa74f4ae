/*
 * Records what the learner finishes, judges it against the targets and exchanges the record with
 * the service. The current user's file is the working copy: a change reads it, alters it and
 * writes it back, and results are computed from it afresh. Uploads for an account wait until the
 * service's copy has been fetched and merged once; later ones post the file directly unless a
 * merge is asked for. Stored day and week numbers decide when popups and a new test goal are due.
 */
#include "account/goals/goal_manager.h"

#include <algorithm>

#include "base/clock.h"
#include "base/files.h"
#include "core/config/parameters_manager.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

constexpr const char* kStatisticsPath = "/api/common/json.php";

constexpr const char* kDayPopupKey = "goal_prev_day_number";
constexpr const char* kWeekPopupKey = "goal_prev_week_number";
constexpr const char* kTestGoalKey = "goal_test_for_current_week";
constexpr const char* kTestGoalDayKey = "goal_test_for_current_week_day_number";
constexpr int kWeeklyTestTarget = 1;
// Lower than any count, so a week without a test goal passes completesTargets with no test taken.
constexpr int kNoTestGoal = -1;

ActivityDate today() {
    return ActivityDate::at(Clock::now());
}

std::string statisticsFile() {
    return Paths::writable() + "user_stats" + std::to_string(currentUserId());
}

ActivityStatistics loadStatistics() {
    return ActivityStatistics(files::read(statisticsFile()).value_or(""));
}

void postStatistics() {
    fetch(ApiRequest(kStatisticsPath)
              .field("user_id", currentUserId())
              .field("json", loadStatistics().toString())
              .queued());
}

}  // namespace

GoalManager* GoalManager::getInstance() {
    // Not destroyed while the program runs, so the pointer that a pending request holds stays
    // valid.
    static auto* const instance = new GoalManager;
    return instance;
}

GoalManager::Achievement GoalManager::addGoal(GoalType type, const std::string& id) {
    ActivityStatistics statistics = loadStatistics();
    statistics.add(type, id, today());
    // Written before sending, because the upload takes its text from the file.
    flushData(statistics.toString());
    sendDataToServer(false);

    // The week goes first, so a finish that completes both periods is reported as the week's.
    if (completesTargets(getCurrentWeekResult(), type, GoalTimeType::Week)) return Achievement::WeekTargets;
    if (completesTargets(getCurrentDayResult(), type, GoalTimeType::Day)) return Achievement::DayTargets;
    return Achievement::None;
}

bool GoalManager::completesTargets(const Result& result, GoalType type, GoalTimeType period) const {
    const auto isMet = [&](GoalType goal) { return result.count(goal) >= getRecommendedValue(goal, period); };
    // The equality at the end picks out the finish that reaches the target: with 3 wanted, the
    // third can give true, but the fourth makes 4 and gives false, so the achievement is not
    // reported again.
    return isMet(GoalType::Video) && isMet(GoalType::Grammar) && isMet(GoalType::Audio) && isMet(GoalType::Training) &&
           (period == GoalTimeType::Day || isMet(GoalType::Test)) &&
           result.count(type) == getRecommendedValue(type, period);
}

void GoalManager::flushData(const std::string& text) {
    files::write(statisticsFile(), text);
}

void GoalManager::clear() {
    if (!isSignedIn()) files::remove(statisticsFile());
    // Makes the next upload of each account fetch and merge again.
    _mergedUsers.clear();
}

void GoalManager::sendDataToServer(bool mergeFirst) {
    if (!isSignedIn() || !files::exists(statisticsFile())) return;
    // A user enters the set only after a usable response, so a failed fetch posts nothing and the
    // next send tries the merge again.
    if (mergeFirst || !_mergedUsers.contains(currentUserId())) {
        requestDataFromServer(postStatistics);
    } else {
        postStatistics();
    }
}

void GoalManager::requestDataFromServer(const OnDone& onDone) {
    if (!isSignedIn()) return;
    fetch(ApiRequest(kStatisticsPath).param("user_id", currentUserId()).queued().forAnyAccount(),
          [this, onDone, userId = currentUserId()](const HttpResponse& response) {
              // The account may have changed while the request was under way, and the response
              // must not be merged into another learner's file.
              if (userId == currentUserId()) onHttpRequestDataFromServerCompleted(response, onDone);
          });
}

void GoalManager::onHttpRequestDataFromServerCompleted(const HttpResponse& response, const OnDone& onDone) {
    if (!response.isOk()) return;
    // For a learner without statistics the service sends nothing, or an empty array.
    const auto theirs = response.body.empty() ? JsonValue() : JsonValue::parse(response.body);
    if (!theirs) return;
    _mergedUsers.insert(currentUserId());
    if (theirs->view().isObject()) {
        // Loaded now and not when the request was made, so that activity finished in the meantime
        // is kept.
        ActivityStatistics statistics = loadStatistics();
        statistics.merge(*theirs);
        flushData(statistics.toString());
    }
    callIfSet(onDone);
}

std::vector<GoalManager::Result> GoalManager::getResultsByDay() const {
    return loadStatistics().byDay(today());
}

std::vector<GoalManager::Result> GoalManager::getCurrentWeekByDays() const {
    return loadStatistics().currentWeekByDay(today());
}

std::vector<GoalManager::Result> GoalManager::getResultsByWeek() const {
    return loadStatistics().byWeek(today());
}

int GoalManager::getRecommendedValue(GoalType type, GoalTimeType period) const {
    // Tests are answered first because the table below has no entry for them; their goal is the
    // same number for either period.
    if (type == GoalType::Test) return KeyValues::getInt(kTestGoalKey, kNoTestGoal);
    const ParametersManager* parameters = ParametersManager::getInstance();
    const ParametersManager::GoalTarget targets[] = {parameters->videoGoal, parameters->grammarGoal,
                                                     parameters->audioGoal, parameters->trainWordsGoal};
    const auto& target = targets[static_cast<int>(type)];
    return period == GoalTimeType::Day ? target.day : target.week;
}

// Asking uses the answer up: with 100 stored, day 101 gives true and stores 101, and further calls
// that day give false.
bool GoalManager::isNeedDayPopup() {
    if (KeyValues::getInt(kDayPopupKey) >= today().dayNumber) return false;
    KeyValues::setInt(kDayPopupKey, today().dayNumber);
    return true;
}

bool GoalManager::isNewWeek() const {
    return KeyValues::getInt(kWeekPopupKey) < today().weekNumber;
}

// Marks the week as seen, after which isNewWeek gives false. addPeriodicWeekGoalIfNeed therefore
// has to run before this, or it returns at once.
bool GoalManager::isNeedWeekPopup() {
    if (!isNewWeek()) return false;
    KeyValues::setInt(kWeekPopupKey, today().weekNumber);
    return true;
}

// A learner who has taken a test since the goal was set is left in peace for some weeks.
void GoalManager::addPeriodicWeekGoalIfNeed() {
    constexpr int kDaysInWeek = 7;
    if (!isNewWeek()) return;
    const int setOn = KeyValues::getInt(kTestGoalDayKey, -1);
    const int64_t restDays = int64_t{ParametersManager::getInstance()->testIntervalWeeks} * kDaysInWeek;
    const auto hasTestSince = [setOn](const Result& day) { return day.test > 0 && day.dayNumber >= setOn; };
    // The rest counts from the day the goal was set, not from the test. With two weeks of rest and
    // a goal set on day 100, a test on day 103 keeps new goals away through day 114, and from day
    // 115 one can be set.
    if (setOn != -1 && today().dayNumber - setOn <= restDays && std::ranges::any_of(getResultsByDay(), hasTestSince)) {
        KeyValues::setInt(kTestGoalKey, kNoTestGoal);
        return;
    }
    KeyValues::setInt(kTestGoalKey, kWeeklyTestTarget);
    KeyValues::setInt(kTestGoalDayKey, today().dayNumber);
}

}  // namespace zorvic
