#pragma once

// Where the app's files are. The host sets the two folders before the app starts; from then on any thread may ask.
// Reading and writing is base/files.h.

#include <optional>
#include <string>
#include <vector>

namespace zorvic::Paths {

void setFolders(const std::string& resources, const std::string& writable);
// Each ends with a slash.
std::string writable();
std::string resources();

// Subfolders of the resources that are searched, in order, before the resources themselves.
void setSearchFolders(std::vector<std::string> folders);
// The full path of a resource, or of a file given by its full path; empty when there is none.
std::string find(const std::string& name);
std::optional<std::string> readResource(const std::string& name);

}  // namespace zorvic::Paths
