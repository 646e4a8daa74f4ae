#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/device_profile.h"

namespace zorvic {

struct DriveOptions {
    DeviceProfile device;
    uint64_t seed = 1;
    // Empty reads standard input.
    std::string script;
    std::string galleryFolder;
    // Only the gallery's entries whose names contain this.
    std::string galleryFilter;
    int monkeyEvents = 0;
    // A frame is drawn after so many commands.
    int drawEvery = 1;
    bool help = false;
    // Unix seconds; with 0 the rig chooses.
    int64_t startTime = 0;

    // Set only for the process that runs the app.
    bool isApp = false;
    bool offline = false;

    // Throws std::runtime_error at an unknown option.
    void parse(const std::vector<std::string>& arguments);
    // The arguments that give the app's process these options.
    std::vector<std::string> forApp() const;
};

}  // namespace zorvic
