#pragma once

#include <string>

#include "core/api/api_request.h"

namespace zorvic {

// The remote configuration, resolved for the running version. Until it arrives the built-in values hold. UI thread.
class ParametersManager {
public:
    // Finished items.
    struct GoalTarget {
        int day = 0;
        int week = 0;
    };

    static ParametersManager* getInstance();

    void requestParameters(OnDone onSuccess = {}, OnError onError = {});
    // A plain value as it is; of "param(platform,version,value);..." the value for the running version, or nothing.
    static std::string getParameterValue(const std::string& value);

    // In percent.
    int testCheckProbability = 10;
    int testIntervalWeeks = 3;
    GoalTarget videoGoal{2, 10};
    GoalTarget grammarGoal{2, 10};
    GoalTarget audioGoal{10, 50};
    GoalTarget trainWordsGoal{1, 7};

private:
    void onHttpRequestParameters(Json reply);
};

}  // namespace zorvic
