/*
 * Answers questions about the device and asks small services of it, each by a call to a Java
 * method. Nothing is cached, so every query crosses to Java again. Most calls go to the activity;
 * the clipboard and the notification settings have classes of their own.
 */
#include "core/platform/device.h"

#include "core/platform/java_classes.h"

namespace zorvic {
namespace {

// Shared by the text getters. The method is found by name at run time, so a misspelt one is not
// caught when this is compiled.
std::string askActivity(const char* method) {
    return Java::call<std::string>(Java::kActivity, method);
}

}  // namespace

std::string DeviceInfo::getApplicationBundleID() {
    return askActivity("getApplicationBundleID");
}

std::string DeviceInfo::getApplicationVersion() {
    return askActivity("getApplicationVersion");
}

std::string DeviceInfo::getOSVersion() {
    return askActivity("getOSVersion");
}

std::string DeviceInfo::getLanguageInfo() {
    return askActivity("getLanguageInfo");
}

std::string DeviceInfo::getDeviceManufacturer() {
    return askActivity("getDeviceManufacturer");
}

bool ScreenSizeManager::isTablet() {
    return Java::call<bool>(Java::kActivity, "isTablet");
}

void ActivityHelper::showHomescreen() {
    Java::call(Java::kActivity, "showHomescreen");
}

void ClipboardHelper::copyText(const std::string& text) {
    Java::call(Java::kClipboard, "copyText", text);
}

void SleepHelper::enableSleep() {
    Java::call(Java::kActivity, "enableSleep");
}

void SleepHelper::disableSleep() {
    Java::call(Java::kActivity, "disableSleep");
}

// The callback is not handed on, so a caller must not wait for it before continuing.
void EnableNotificationsHelper::showNativePopup(const std::function<void(bool)>& /*onAnswer*/) {
    Java::call(Java::kActivity, "requestNotifications");
}

void EnableNotificationsHelper::openNotificationSystemSettings() {
    Java::call(Java::kOpenApp, "openNotificationSystemSettings");
}

}  // namespace zorvic
