#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace zorvic {

// The phone or tablet that a host plays, and the options that the window and the driver share.
struct DeviceProfile {
    std::string language = "ru";
    bool tablet = false;
    // In portrait; empty lets the host choose.
    Size size;
    std::string dataFolder;
    // Empty means the local service.
    std::string baseUrl;

    // Takes --lang, --size, --data or --base-url and says whether `name` is one of them. Throws std::runtime_error at
    // a bad value.
    bool takeOption(std::string_view name, const std::string& value);

    // The app's writable folder and the local service's, below the data folder.
    std::string appFolder() const { return dataFolder + "/app/"; }
    std::string serviceFolder() const { return dataFolder + "/service/"; }
};

}  // namespace zorvic
