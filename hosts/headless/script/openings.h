#pragma once

// The ways to screens and popups that need an item or some history, kept in openings/: under a line "[NAME]" stand the
// commands that lead there in an app that has just started.

#include <map>
#include <string>
#include <vector>

namespace zorvic {

const std::map<std::string, std::vector<std::string>>& openings();

// The registered screens, then the other openings.
std::vector<std::string> screenAndPopupNames();
// Everything that `open` can show: those, and the showcase pages.
std::vector<std::string> galleryNames();

}  // namespace zorvic
