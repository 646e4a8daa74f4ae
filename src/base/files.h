#pragma once

// Whole files and folders, by full path. Any thread; nothing throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic::files {

enum class Access { Normal, OwnerOnly };

std::optional<std::string> read(const std::string& path);
// Writes a temporary file beside `path` and renames it, so that a failure or a kill leaves the old content. Missing
// folders are made.
bool write(const std::string& path, std::string_view content, Access access = Access::Normal);

// Whether a regular file is there.
bool exists(const std::string& path);
bool isDirectory(const std::string& path);
std::optional<int64_t> size(const std::string& path);
// The names in a folder, sorted, without the temporary files of `write`.
std::vector<std::string> list(const std::string& directory);

bool createDirectories(const std::string& path);
bool rename(const std::string& from, const std::string& to);
bool remove(const std::string& path);
bool removeTree(const std::string& path);

}  // namespace zorvic::files
