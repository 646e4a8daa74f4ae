#pragma once

#include <span>

#include "hosts/common/device_profile.h"

namespace zorvic {

// The window's command line.
struct DesktopOptions {
    static const char* const kHelp;

    DeviceProfile device;
    // Cached replies hold addresses with this port in them, so it had better stay the same from run to run.
    int port = 8642;
    bool demo = false;
    bool offline = false;
    bool help = false;
    std::string link;

    // Throws std::runtime_error at a mistake.
    static DesktopOptions parse(std::span<char* const> arguments);
};

}  // namespace zorvic
