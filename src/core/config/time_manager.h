#pragma once

#include <cstdint>
#include <string>

#include "core/api/api_request.h"

namespace zorvic {

namespace SystemUptimeHelper {
// Whole seconds of a clock that the learner cannot set.
int64_t getSystemUptime();
}  // namespace SystemUptimeHelper

// The service's clock, and the few settings that come with it. Nothing is stored. UI thread.
class TimeManager {
public:
    static TimeManager* getInstance();

    void requestTime(OnDone onSuccess = {}, OnError onError = {});
    // Unix time by the service's clock; by the device's until the service has answered.
    int64_t getCurrentTime() const;

    // Without a closing slash.
    std::string staticUrlPrefix = defaultStaticUrlPrefix();
    std::string mediaUrlPrefix;
    // Whether a store is reviewing the running version.
    bool isReviewVersion = false;
    std::string clientIp;

private:
    static std::string defaultStaticUrlPrefix();
    // Whether the reply told the time.
    bool takeReply(Json reply);

    int64_t _serverTimestamp = 0;
    int64_t _uptimeAtReceipt = 0;
};

}  // namespace zorvic
