/*
 * Passes orientation requests to a Java singleton and brings size changes back to the UI thread.
 * Only the landscape permission is remembered here; the current orientation is asked of Java each
 * time.
 */
#include "core/platform/device_orientation_helper.h"

#include "core/app_delegate.h"
#include "core/platform/java_classes.h"
#include "engine/actions/ui_thread.h"
#include "engine/scene/stage.h"

namespace zorvic::DeviceOrientationHelper {
namespace {

bool isSupportLandscape = false;

}  // namespace

void setLandscapeSupport(bool supported) {
    isSupportLandscape = supported;
    // Sent as the int 1 or 0, not as a bool.
    Java::callOnInstance(Java::kOrientation, "setLandscapeSupport", supported ? 1 : 0);
}

bool isLandscapeSupport() {
    return isSupportLandscape;
}

void setPortraitOrientation() {
    Java::callOnInstance(Java::kOrientation, "setPortraitOrientation");
}

void setLandscapeOrientation() {
    Java::callOnInstance(Java::kOrientation, "setLandscapeOrientation");
}

bool isLandscapeNow() {
    return Java::callOnInstance<bool>(Java::kOrientation, "isLandscapeNow");
}

void updateOrientation(int width, int height) {
    postToUiThread([size = Size{static_cast<float>(width), static_cast<float>(height)}] {
        // The stage takes the new size first, so that the layout that follows works with it.
        Stage::setVisibleSize(size);
        appDelegate().updateOrientation();
    });
}

}  // namespace zorvic::DeviceOrientationHelper
