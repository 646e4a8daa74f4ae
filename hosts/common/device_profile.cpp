/*
 * Reads the options that every host shares, one name and value at a time, into the profile's
 * fields.
 */
#include "hosts/common/device_profile.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "base/url.h"

namespace zorvic {
namespace {

Size parseSize(const std::string& text) {
    constexpr int kSmallest = 200, kLargest = 4096;
    int width = 0, height = 0, used = 0;
    // %n stores how many characters were read and does not count in the result, so text[used] must
    // be the closing null: "800x600px" fails.
    const bool whole = std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &used) == 2 && !text[used];
    if (!whole || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 200 to 4096.");
    }
    // The shorter side becomes the width, so "1280x720" gives 720 by 1280.
    return {std::min(width, height), std::max(width, height)};
}

}  // namespace

bool DeviceProfile::takeOption(std::string_view name, const std::string& value) {
    if (name == "--lang") {
        language = value;
    } else if (name == "--size") {
        size = parseSize(value);
    } else if (name == "--data") {
        if (value.empty()) throw std::runtime_error("--data takes a folder.");
        // Made absolute, so that a later change of the working folder does not move the data.
        dataFolder = std::filesystem::absolute(value);
    } else if (name == "--base-url") {
        if (!isWebUrl(value)) throw std::runtime_error("--base-url takes an http or https address.");
        baseUrl = value.substr(0, value.find_last_not_of('/') + 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace zorvic
