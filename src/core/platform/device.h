#pragma once

// Facts and small services of the device. What the platform does not offer gives an empty text or false. UI thread.

#include <functional>
#include <string>

namespace zorvic {

namespace DeviceInfo {
std::string getApplicationBundleID();
std::string getApplicationVersion();
std::string getOSVersion();
std::string getLanguageInfo();
std::string getDeviceManufacturer();
}  // namespace DeviceInfo

namespace ScreenSizeManager {
bool isTablet();
}  // namespace ScreenSizeManager

namespace ActivityHelper {
// Sends the app to the background.
void showHomescreen();
}  // namespace ActivityHelper

namespace ClipboardHelper {
void copyText(const std::string& text);
}  // namespace ClipboardHelper

namespace SleepHelper {
void enableSleep();
// Keeps the screen awake.
void disableSleep();
}  // namespace SleepHelper

namespace EnableNotificationsHelper {
// The platform gives no answer, so the callback is never called.
void showNativePopup(const std::function<void(bool)>& onAnswer = {});
void openNotificationSystemSettings();
}  // namespace EnableNotificationsHelper

}  // namespace zorvic
