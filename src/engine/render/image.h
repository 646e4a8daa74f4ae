#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"

namespace zorvic {

// A picture in memory: RGBA bytes with straight alpha, top row first. A plain value; any thread.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // PNG or JPEG. A damaged or absurdly large picture gives nothing.
    static std::optional<Image> decode(std::string_view bytes);
    std::string encodePng() const;
    // y counts from the top.
    Color at(int x, int y) const;
};

}  // namespace zorvic
