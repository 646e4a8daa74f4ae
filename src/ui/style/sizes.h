#pragma once

// Design points and the standard dimensions, in pixels of the screen as it is now. UI thread.

#include "engine/scene/geometry.h"

namespace zorvic {

// Design points by the usual rule: width factor x points x 1.2. A phone is 640 of them wide.
float dp(float points);
Size dp(float width, float height);
// Width factor x points, without the 1.2.
float plainDp(float points);
// That many default indents.
float indent(float count = 1);

float visibleWidth();
float visibleHeight();

namespace QVSizes {
float getDefaultCornerRadius();
float getDefaultIndent();
float getDefaultBtnHeight();
float getDefaultSettingPanelHeight();
Size getDefaultTopPanelSize();
}  // namespace QVSizes

}  // namespace zorvic
