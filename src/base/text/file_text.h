#pragma once

// The text-file operations of Utils, on top of base/files.h. Any thread.

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace zorvic::Utils {

// All entries, "." and ".." included; none when there is no such folder.
inline std::vector<std::string> filesInDirectory(const std::string& path) {
    std::vector<std::string> names = files::list(path);
    if (files::isDirectory(path)) names.insert(names.begin(), {".", ".."});
    return names;
}

// On failure the file keeps its old content.
inline bool saveData(std::string_view data, const std::string& path) {
    return files::write(path, data);
}

}  // namespace zorvic::Utils
