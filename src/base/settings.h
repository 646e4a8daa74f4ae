#pragma once

#include <string>
#include <vector>

namespace zorvic {

// Where the service is. The values start as the build settings of cmake/settings.cmake; a host may change them before
// the app starts, and from then on any thread may read them. The other build settings are in "build_settings.h".
struct Settings {
    std::string baseUrl;
    std::vector<std::string> ownHosts;
};

Settings& settings();

}  // namespace zorvic
