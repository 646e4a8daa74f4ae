/*
 * Derives the interface scale and a screen shape class from the visible size, afresh at each call.
 */
#include "core/screen/screen_scale.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace zorvic {

float ScreenScale::getScaleKofWidth() {
    constexpr float kPhoneDesignWidth = 640;
    constexpr float kTabletDesignWidth = 768;
    constexpr float kDesignScale = 0.83333F;
    constexpr double kTabletShare = 0.725;

    const Size size = Stage::visibleSize();
    const float shorterSide = std::min(size.width, size.height);
    // A phone 1080 wide gives 1080 / 640 * 0.83333, about 1.41; a tablet 1536 wide gives 2 * 0.725
    // * 0.83333, about 1.21.
    if (!ScreenSizeManager::isTablet()) return shorterSide / kPhoneDesignWidth * kDesignScale;
    return static_cast<float>(shorterSide / kTabletDesignWidth * kTabletShare * kDesignScale);
}

int ScreenAspectRatioHelper::getScreenAspectRatio() {
    constexpr float kUpperBounds[] = {1.4F, 1.56F, 1.65F, 1.7F};
    const Size size = Stage::visibleSize();
    const float ratio = std::max(size.width, size.height) / std::min(size.width, size.height);
    // The class is the number of bounds exceeded: 1.6 passes 1.4 and 1.56, which makes 2.
    return static_cast<int>(std::ranges::count_if(kUpperBounds, [ratio](float bound) { return ratio > bound; }));
}

}  // namespace zorvic
