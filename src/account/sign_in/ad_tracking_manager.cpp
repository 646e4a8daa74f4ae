/*
 * Keeps the advertisement id in the key-value storage, encoding it on the way in and returning it
 * as stored.
 */
#include "account/sign_in/ad_tracking_manager.h"

#include "base/url.h"
#include "engine/storage/key_values.h"

namespace zorvic::AdTrackingManager {

constexpr const char* kSetting = "tid_key";

std::string getTID() {
    return KeyValues::getString(kSetting);
}

void setTID(const std::string& id) {
    KeyValues::setString(kSetting, percentEncode(id));
}

}  // namespace zorvic::AdTrackingManager
