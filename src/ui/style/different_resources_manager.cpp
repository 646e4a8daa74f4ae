/*
 * Turns a picture's name into a path inside the folder for the widest class the screen reaches.
 * getTexture measures on first use and then reuses the static choice, while a direct call to
 * checkScreenResolution measures again.
 */
#include "ui/style/different_resources_manager.h"

#include <algorithm>

#include "ui/style/sizes.h"

namespace zorvic {
namespace {

// The least screen width of each class, which also names its folder.
constexpr int kClassWidths[] = {640, 750, 768, 1080, 1536};
constexpr int kClassCount = std::size(kClassWidths);

}  // namespace

void DifferentResourcesManager::checkScreenResolution() {
    // The widths ascend, so the count is also the class number: 800 reaches 640, 750 and 768,
    // giving 3, and getTexture reads index 2.
    const auto reached = std::ranges::count_if(kClassWidths, [](int width) { return visibleWidth() >= width; });
    // Below 640 the count is 0, which would read as undecided, so the smallest class is used.
    currScreenResolution = std::max(1, static_cast<int>(reached));
}

std::string DifferentResourcesManager::getTexture(const std::string& name) {
    if (currScreenResolution == 0) checkScreenResolution();
    const bool isKnown = currScreenResolution >= 1 && currScreenResolution <= kClassCount;
    return "differentResolution/" + std::to_string(kClassWidths[isKnown ? currScreenResolution - 1 : 0]) + "/" + name;
}

}  // namespace zorvic
