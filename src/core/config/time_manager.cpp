/*
 * Asks the service for the time and then carries it forward by the device's uptime, so changing
 * the device's date does not move it. The same reply brings the address prefixes and the version
 * under review, which are kept even when its time is unusable.
 */
#include "core/config/time_manager.h"

#include <utility>

#include "base/clock.h"
#include "build_settings.h"
#include "core/platform/device.h"

namespace zorvic {

int64_t SystemUptimeHelper::getSystemUptime() {
    return static_cast<int64_t>(Clock::steady());
}

TimeManager* TimeManager::getInstance() {
    static auto* instance = new TimeManager;
    return instance;
}

std::string TimeManager::defaultStaticUrlPrefix() {
    const std::string prefix = ZORVIC_STATIC_PREFIX;
    // A prefix set in the build wins; without one, static files come from the base address.
    return prefix.empty() ? BaseUrlHelper::getBaseUrl() : prefix;
}

void TimeManager::requestTime(OnDone onSuccess, OnError onError) {
    // This also probes the connection, and a service that tells the time is reachable whatever its status.
    fetch(ApiRequest("/api/server.php").forAnyAccount(),
          [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](const HttpResponse& response) {
              // takeReply runs only for a successful response, so a failed one changes no setting.
              const bool toldTime = response.succeeded && takeReply(JsonValue::parseOrNull(response.body));
              callIfSet(toldTime ? onSuccess : onError);
          });
}

bool TimeManager::takeReply(Json reply) {
    if (std::string version; reply.read("review_ver", version)) {
        isReviewVersion = version == DeviceInfo::getApplicationVersion();
    }
    reply.read("static-url-prefix", staticUrlPrefix);
    reply.read("media-url-prefix", mediaUrlPrefix);
    reply.read("client_ip", clientIp);

    const int64_t timestamp = reply["timestamp"].asInt64(-1);
    // A missing time reads as -1 and fails here, as does one above 4294967295; the last good time
    // then stays.
    if (!std::in_range<uint32_t>(timestamp)) return false;
    _serverTimestamp = timestamp;
    // Belongs with the timestamp: getCurrentTime measures from this pair, so both must be set
    // together.
    _uptimeAtReceipt = SystemUptimeHelper::getSystemUptime();
    return true;
}

int64_t TimeManager::getCurrentTime() const {
    if (_serverTimestamp == 0) return Clock::now();
    // A timestamp of 1000 received at uptime 50 gives 1030 at uptime 80.
    return _serverTimestamp + SystemUptimeHelper::getSystemUptime() - _uptimeAtReceipt;
}

}  // namespace zorvic
