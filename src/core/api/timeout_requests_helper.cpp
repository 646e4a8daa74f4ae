/*
 * Remembers when each key was last started, in memory only. Asking does not mark a start: a caller
 * that goes ahead calls requestInited itself.
 */
#include "core/api/timeout_requests_helper.h"

#include <map>

#include "base/clock.h"

namespace zorvic::TimeoutRequestsHelper {
namespace {

std::map<std::string, int64_t> startTimes;

}  // namespace

bool canInitRequest(const std::string& key, int seconds) {
    const auto started = startTimes.find(key);
    // An unknown key may start at once. With 60 seconds and a start at 1000, 1060 is still too
    // soon and 1061 is not.
    return started == startTimes.end() || Clock::now() > started->second + seconds;
}

void requestInited(const std::string& key) {
    startTimes[key] = Clock::now();
}

void resetTimeout(const std::string& key) {
    startTimes.erase(key);
}

void reset() {
    startTimes.clear();
}

}  // namespace zorvic::TimeoutRequestsHelper
