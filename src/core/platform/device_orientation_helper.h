#pragma once

// Allows, forces and follows the turning of the screen. UI thread, except where noted.

namespace zorvic::DeviceOrientationHelper {

void setLandscapeSupport(bool supported);
// What was last asked for.
bool isLandscapeSupport();
void setPortraitOrientation();
void setLandscapeOrientation();
bool isLandscapeNow();

// The view has a new size in pixels: the screens are laid out again on the UI thread. Any thread.
void updateOrientation(int width, int height);

}  // namespace zorvic::DeviceOrientationHelper
