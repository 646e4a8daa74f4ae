/*
 * Wraps POSIX calls and std::filesystem so that a failure comes back as false, nullopt or a
 * shorter list. New content goes to a uniquely named sibling first and reaches its path only by a
 * rename, and the listing hides such siblings by their prefix. The one piece of shared state is
 * the atomic counter behind the temporary names.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace zorvic::files {
namespace {

namespace fs = std::filesystem;

// Engine::start removes the files of this name that a kill has left.
constexpr std::string_view kTemporaryPrefix = ".writing-";

// The system may take part of the bytes, so each round drops what was taken: of 10 bytes with 4
// written, 6 are left for the next call.
bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // A signal that came before any byte was written is no failure, so the same bytes are
        // tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

std::string temporaryName() {
    // The process number tells processes apart and the counter tells threads apart, so two writers
    // of one path never share a temporary file.
    static std::atomic<unsigned> counter;
    return std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

std::optional<std::string> read(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string content;
    // Only a hint that spares regrowth: the size may be unknown or change meanwhile, and the loop
    // reads to the end regardless.
    content.reserve(size(path).value_or(0));
    char chunk[32768];
    ssize_t count = 0;
    while ((count = ::read(file, chunk, sizeof chunk)) != 0) {
        if (count > 0) {
            content.append(chunk, count);
        } else if (errno != EINTR) {
            break;
        }
    }
    close(file);
    // A real error leaves the loop with a negative count, and what was read until then is dropped
    // so that part of a file never passes for the whole.
    if (count < 0) return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content, Access access) {
    const fs::path folder = fs::path(path).parent_path();
    createDirectories(folder);
    // In the same folder, because a rename cannot cross file systems.
    const std::string temporary = folder / temporaryName();
    const int file =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, content);
    // `close` comes first so that the descriptor is released even after a failed write; its own
    // error counts as a failed write too.
    if (close(file) == 0 && written && rename(temporary, path)) return true;
    remove(temporary);
    return false;
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<int64_t> size(const std::string& path) {
    std::error_code error;
    const auto bytes = fs::file_size(path, error);
    if (error) return std::nullopt;
    return static_cast<int64_t>(bytes);
}

std::vector<std::string> list(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!name.starts_with(kTemporaryPrefix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

bool createDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that was there already, so the outcome is
    // looked up instead.
    return isDirectory(path);
}

bool rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool removeTree(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here, so removing it reports success.
    fs::remove_all(path, error);
    return !error;
}

}  // namespace zorvic::files
