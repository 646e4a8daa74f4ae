/*
 * Builds the one Settings object from build macros on the first call and hands out that same
 * object afterwards.
 */
#include "base/settings.h"

#include <sstream>

#include "build_settings.h"

namespace zorvic {

Settings& settings() {
    static Settings* const current = [] {
        auto* initial = new Settings{.baseUrl = ZORVIC_BASE_URL};
        std::istringstream hosts(ZORVIC_OWN_HOSTS);
        for (std::string host; std::getline(hosts, host, ',');) {
            // Empty pieces are skipped: "a,,b" gives two hosts.
            if (!host.empty()) initial->ownHosts.push_back(host);
        }
        return initial;
    }();
    return *current;
}

}  // namespace zorvic
