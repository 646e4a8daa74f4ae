#pragma once

#include <string>

#include "base/json.h"

namespace zorvic {

// The analytics side of the study plan's A/B test: for learners of the group "new", one event of each kind on every day
// that they are active. The group and the counters belong to the device, not to the account. UI thread.
class NewPlan2021_03Manager {
public:
    static NewPlan2021_03Manager* getInstance();
    void initManager();

    // For a new account; does nothing once a group is known.
    void requestTestGroup();
    bool isNeedSendEvent() const { return _testGroup == "new"; }
    // Counts today if it has not been counted: 1 on the first active day, 2 on the next active one.
    int getCurrentDayNumber();
    // 1 to 3.
    int getUserLevel() const;

    // The plan's main screen was shown.
    void sendFirstEvent() { sendEvent("first"); }
    // The learner did some work in an exercise.
    void sendSecondEvent() { sendEvent("second"); }

private:
    NewPlan2021_03Manager() { initManager(); }
    void onRequestTestGroupCompleted(Json reply);
    void sendEvent(const std::string& kind);

    std::string _testGroup;
};

}  // namespace zorvic
