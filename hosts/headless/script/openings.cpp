/*
 * Reads the opening scripts from their folder on first use and keeps them for the whole run. The
 * name lists join them with the registered screens and the showcase pages.
 */
#include "hosts/headless/script/openings.h"

#include <algorithm>
#include <fstream>

#include "base/files.h"
#include "hosts/headless/gallery/showcase.h"
#include "hosts/headless/script/app_access.h"
#include "hosts/headless/script/command.h"

namespace zorvic {

const std::map<std::string, std::vector<std::string>>& openings() {
    static const auto all = [] {
        std::map<std::string, std::vector<std::string>> found;
        for (const std::string& file : files::list(ZORVIC_OPENINGS_DIR)) {
            std::ifstream input(ZORVIC_OPENINGS_DIR "/" + file);
            std::vector<std::string>* lines = nullptr;
            for (std::string line; std::getline(input, line);) {
                if (line.starts_with('[')) {
                    // "[SHOP]" gives the name SHOP. The pointer stays valid because a std::map
                    // does not move its values, and a name met again gets its lines appended.
                    lines = &found[line.substr(1, line.find(']') - 1)];
                } else if (lines && !isBlank(line)) {
                    lines->push_back(line);
                }
            }
        }
        return found;
    }();
    return all;
}

std::vector<std::string> screenAndPopupNames() {
    std::vector<std::string> names;
    for (const int type : AppAccess::registeredScreens()) names.push_back(AppAccess::screenName(type));
    for (const auto& [name, lines] : openings()) {
        // A screen that also has an opening is listed once, in its place among the screens.
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> galleryNames() {
    std::vector<std::string> names = screenAndPopupNames();
    for (const auto& [name, fill] : Showcase::pages()) names.push_back(name);
    return names;
}

}  // namespace zorvic
