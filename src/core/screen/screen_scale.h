#pragma once

// What layouts need to know of the screen. UI thread.

#include "core/platform/device.h"

namespace zorvic {

namespace ScreenScale {
// The factor of every size in the interface. It follows the shorter side, so turning the device does not change it.
float getScaleKofWidth();
}  // namespace ScreenScale

// The platform lays the view out clear of cut-outs and system bars, so there is nothing to leave free.
namespace SafeAreaInsetsHelper {
constexpr float getTop() {
    return 0;
}
constexpr float getBottom() {
    return 0;
}
constexpr float getLeft() {
    return 0;
}
constexpr float getRight() {
    return 0;
}
}  // namespace SafeAreaInsetsHelper

namespace StatusBarHelper {
constexpr float getSystemStatusBarHeight() {
    return 0;
}
}  // namespace StatusBarHelper

namespace ScreenAspectRatioHelper {
// From 0 for the squarest screens (up to 1.4 : 1) to 4 for the tallest (above 1.7 : 1).
int getScreenAspectRatio();
}  // namespace ScreenAspectRatioHelper

}  // namespace zorvic
