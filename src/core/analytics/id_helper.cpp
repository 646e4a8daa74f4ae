#include "core/analytics/id_helper.h"

#include "base/clock.h"
#include "base/json.h"
#include "core/api/api_request.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/storage/key_values.h"

namespace zorvic::IDHelper {
namespace {

JsonValue trackIds() {
    const std::pair<const char*, std::string> ids[] = {
        {"idfv", getIDFV()},
        {"idfa", getIDFA()},
        {"appmetrica_device_id", getYandexMetricaDeviceID()},
        {"firebase_user_pseudo_id", getFirebaseUserPseudoID()},
        {"firebase_advertising_id", getFirebaseAdvertisingID()},
        {"gaid", getGAID()},
        {"oaid", getHOAID()},
        {"carrot_id", KeyValues::getString("carrot_id")},
        {"mytracker_instance_id", getMyTrackerID()},
        {"qv_user_id", getUserID()},
    };
    JsonValue known = JsonValue::object();
    for (const auto& [key, value] : ids) {
        if (!value.empty()) known.set(key, value);
    }
    return known;
}

}  // namespace

std::string getUserID() {
    return isSignedIn() ? std::to_string(currentUserId()) : "";
}

void sendIds() {
    const int64_t microseconds = Clock::nowMilliseconds() * 1000;
    const JsonValue report =
        JsonValue::object({{"timestamp", microseconds}, {"event_name", "ids_captured"}, {"track_ids", trackIds()}});
    fetch(ApiRequest("/api2/user/track").body(report.toString()));
}

}  // namespace zorvic::IDHelper
