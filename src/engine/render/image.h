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
    static constexpr int kChannels = 4;
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // Transparent.
    static Image blank(int width, int height);
    // PNG or JPEG. A damaged or absurdly large picture gives nothing.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> read(const std::string& path);
    // The size alone, with no pixels.
    static std::optional<Image> decodePngSize(std::string_view bytes);
    std::string encodePng() const;
    // y counts from the top.
    Color at(int x, int y) const;

    // To and from the form that OpenGL holds. The first says whether every pixel is opaque.
    bool premultiply();
    void unpremultiply();
};

}  // namespace zorvic
