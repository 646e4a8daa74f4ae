/*
 * Forwards each call over the Java bridge and keeps nothing itself: with no host set, or when the
 * call fails there, texts come back empty and openURL gives false.
 */
#include "engine/platform/device.h"

#include "engine/platform/java_bridge.h"

namespace zorvic::Device {

std::string getLanguageCode() {
    return Java::call<std::string>(Java::kEngineHelper, "getLanguageCode");
}

std::string getModel() {
    return Java::call<std::string>(Java::kEngineHelper, "getModel");
}

bool openURL(const std::string& url) {
    return Java::call<bool>(Java::kEngineHelper, "openURL", url);
}

void showMessageBox(const std::string& text, const std::string& title) {
    Java::call(Java::kEngineHelper, "showMessageBox", text, title);
}

}  // namespace zorvic::Device
