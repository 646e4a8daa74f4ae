/*
 * Takes the test group from storage or asks the service for it, and sends analytics events for one
 * group at most once per kind and day. Days are active days, numbered by a stored counter that
 * moves on when it is read on a new day. The event path checks the group first, then takes the day
 * number, then compares it with the last one sent.
 */
#include "account/plan/new_plan_2021_03_manager.h"

#include "account/plan/personal_plan_api_manager.h"
#include "base/clock.h"
#include "core/analytics/analytics_helper.h"
#include "engine/storage/key_values.h"

namespace zorvic {
namespace {

constexpr const char* kGroupKey = "newplan2021_03manager_test_group_key";
constexpr const char* kDaysCountedKey = "newplan2021_03_event_day_number";
constexpr const char* kLastDayKey = "newplan2021_03_prev_day_number";
constexpr int kSecondsInDay = 86400;

}  // namespace

NewPlan2021_03Manager* NewPlan2021_03Manager::getInstance() {
    static auto* const instance = new NewPlan2021_03Manager;
    return instance;
}

void NewPlan2021_03Manager::initManager() {
    _testGroup = KeyValues::getString(kGroupKey);
}

void NewPlan2021_03Manager::requestTestGroup() {
    if (!_testGroup.empty()) return;
    fetchJson(ApiRequest("/api/testing/get.php?test=new_plan_2021-03").forAnyAccount(),
              [this](Json reply) { onRequestTestGroupCompleted(reply); });
}

void NewPlan2021_03Manager::onRequestTestGroupCompleted(Json reply) {
    // Stored only when a group could be read, so that the next run starts with it and need not ask
    // again.
    if (reply.read("group", _testGroup)) KeyValues::setString(kGroupKey, _testGroup);
}

int NewPlan2021_03Manager::getCurrentDayNumber() {
    const int counted = KeyValues::getInt(kDaysCountedKey);
    const int today = static_cast<int>(Clock::now() / kSecondsInDay);
    // Days without activity add nothing: use on day 100 and next on day 103 gives 1 and 2. A clock
    // set back does not count a day twice, since the stored day is then the larger.
    if (KeyValues::getInt(kLastDayKey) >= today) return counted;
    KeyValues::setInt(kLastDayKey, today);
    KeyValues::setInt(kDaysCountedKey, counted + 1);
    return counted + 1;
}

int NewPlan2021_03Manager::getUserLevel() const {
    const int level = PersonalPlanAPIManager::getInstance()->planConfig.level;
    if (level == 3) return 2;
    return level == 4 || level == 5 ? 3 : 1;
}

void NewPlan2021_03Manager::sendEvent(const std::string& kind) {
    if (!isNeedSendEvent()) return;
    const int day = getCurrentDayNumber();
    const std::string lastSentKey = "newplan2021_03_" + kind + "_event_day_number";
    // Each kind has its own key, so "first" and "second" can both go out on the same day.
    if (KeyValues::getInt(lastSentKey) >= day) return;
    AnalyticsHelper::sendExponeaEvent(
        "newplan2021_03",
        {{"user_level", std::to_string(getUserLevel())}, {"type", kind}, {"day", std::to_string(day)}});
    KeyValues::setInt(lastSentKey, day);
}

}  // namespace zorvic
