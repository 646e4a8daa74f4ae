/*
 * Converts design points to pixels and derives the standard dimensions from them. Each call reads
 * the scale or the visible size afresh, so a caller that stores a result must ask again after the
 * screen changes.
 */
#include "ui/style/sizes.h"

#include "core/screen/screen_scale.h"
#include "engine/scene/stage.h"

namespace zorvic {

float plainDp(float points) {
    return ScreenScale::getScaleKofWidth() * points;
}

// With a width factor of 1.5, dp(10) is 18 while plainDp(10) is 15.
float dp(float points) {
    constexpr double kDesignFactor = 1.2;
    return static_cast<float>(plainDp(points) * kDesignFactor);
}

Size dp(float width, float height) {
    return {dp(width), dp(height)};
}
float indent(float count) {
    return count * QVSizes::getDefaultIndent();
}
float visibleWidth() {
    return Stage::visibleSize().width;
}
float visibleHeight() {
    return Stage::visibleSize().height;
}

float QVSizes::getDefaultCornerRadius() {
    return dp(10);
}
float QVSizes::getDefaultIndent() {
    return dp(10);
}
float QVSizes::getDefaultBtnHeight() {
    return dp(80);
}
float QVSizes::getDefaultSettingPanelHeight() {
    return dp(96);
}
Size QVSizes::getDefaultTopPanelSize() {
    return {visibleWidth(), dp(88)};
}

}  // namespace zorvic
