/*
 * Gathers the ids of this installation and its user and posts them to the service as one JSON
 * report. The text is put together by hand from members that createKeyValueString escapes. The
 * chat id is read back from the key-value store, where setChatId put it, so it has to be set
 * before the report that should carry it.
 */
#include "core/analytics/id_helper.h"

#include "base/clock.h"
#include "base/json.h"
#include "base/text/split.h"
#include "core/api/api_request.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/storage/key_values.h"

namespace zorvic::IDHelper {
namespace {

constexpr const char* kChatIdKey = "carrot_id";

std::string trackIds() {
    const std::pair<const char*, std::string> ids[] = {
        {"idfv", getIDFV()},
        {"idfa", getIDFA()},
        {"appmetrica_device_id", getYandexMetricaDeviceID()},
        {"firebase_user_pseudo_id", getFirebaseUserPseudoID()},
        {"firebase_advertising_id", getFirebaseAdvertisingID()},
        {"gaid", getGAID()},
        {"oaid", getHOAID()},
        {"carrot_id", KeyValues::getString(kChatIdKey)},
        {"mytracker_instance_id", getMyTrackerID()},
        {"qv_user_id", getUserID()},
    };
    std::vector<std::string> members;
    for (const auto& [key, value] : ids) members.push_back(createKeyValueString(key, value));
    // Ids that are not known gave empty members; left in, they would put stray commas into the
    // JSON. With no ids at all the result is "{}".
    std::erase(members, "");
    return "{" + ZorvicStringUtils::join(members, ",") + "}";
}

}  // namespace

std::string getUserID() {
    return isSignedIn() ? std::to_string(currentUserId()) : "";
}

std::string createKeyValueString(const std::string& key, const std::string& value) {
    // Both sides are written as JSON strings, so even a numeric id is quoted: "qv_user_id":"42".
    return value.empty() ? "" : JsonValue(key).toString() + ":" + JsonValue(value).toString();
}

void setChatId(const std::string& id) {
    KeyValues::setString(kChatIdKey, id);
}

void sendIds() {
    // The report counts in microseconds, hence the factor of 1000.
    const int64_t microseconds = Clock::nowMilliseconds() * 1000;
    const std::string report = R"({"timestamp":)" + std::to_string(microseconds) +
                               R"(,"event_name":"ids_captured","track_ids":)" + trackIds() + "}";
    // A request with a body goes out as a POST. No handler is given, so a failed report goes
    // unnoticed.
    fetch(ApiRequest("/api2/user/track").body(report));
}

}  // namespace zorvic::IDHelper
