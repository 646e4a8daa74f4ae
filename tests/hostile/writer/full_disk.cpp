/*
 * Makes writes, new files or renames fail in this process as on a full disk. FullDisk moves the
 * folder's content to a small tmpfs and fills what is left, limits the size of files where no
 * tmpfs can be mounted, or only sets the flag that rename() at the end obeys. The destructor
 * copies the tmpfs content back, so the object must be destroyed before the process exits.
 */
#include "hostile/writer/full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace zorvic {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kLargestFile = 16;
constexpr const char* kRoom = "size=4m";
constexpr const char* kRoomForFewFiles = "size=4m,nr_inodes=1024";

bool refuseRenames = false;

bool put(const char* path, const std::string& text) {
    return static_cast<bool>(std::ofstream(path) << text << std::flush);
}

bool mountSmallDisk(const std::string& place, const char* options) {
    // Read before unshare(), after which the ids are unmapped. "0 1000 1" makes user 1000 user 0
    // inside the namespace.
    const std::string user = "0 " + std::to_string(getuid()) + " 1", group = "0 " + std::to_string(getgid()) + " 1";
    // The kernel accepts an unprivileged gid_map only once setgroups is denied.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && put("/proc/self/setgroups", "deny") &&
           put("/proc/self/uid_map", user) && put("/proc/self/gid_map", group) &&
           mount("tmpfs", place.c_str(), "tmpfs", 0, options) == 0;
}

void fill(const std::string& disk) {
    std::ofstream(disk + "/ballast") << std::string(fs::space(disk).available, 'x');
}

void fillWithFiles(const std::string& disk) {
    for (int count = 0;; ++count) {
        const int file = open((disk + "/ballast-" + std::to_string(count)).c_str(), O_WRONLY | O_CREAT, 0600);
        if (file < 0) return;
        close(file);
    }
}

void limitFileSize() {
    // Ignored, the signal no longer ends the process, and a write past the limit fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLargestFile, kLargestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

FullDisk::FullDisk(std::string folder, Lack lack) : _real(std::move(folder)), _used(_real) {
    if (lack == Lack::Renames) {
        refuseRenames = true;
        return;
    }
    const std::string disk = _real + "disk";
    fs::create_directory(disk);
    if (!mountSmallDisk(disk, lack == Lack::Files ? kRoomForFewFiles : kRoom)) {
        std::cerr << "No tmpfs here: limiting the size of files instead.\n";
        limitFileSize();
        return;
    }
    _used = disk + "/app/";
    fs::create_directory(_used);
    for (const fs::path& entry : fs::directory_iterator(_real)) {
        if (entry == disk) continue;
        fs::copy(entry, _used / entry.filename(), fs::copy_options::recursive);
        fs::remove_all(entry);
    }
    // Comes after the copying, which needs the room.
    fill(disk);
    if (lack == Lack::Files) fillWithFiles(disk);
}

FullDisk::~FullDisk() {
    if (_used != _real) fs::copy(_used, _real, fs::copy_options::recursive);
}

}  // namespace zorvic

// Takes the place of the C library's, for the app and the standard library alike.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (zorvic::refuseRenames) {
        errno = ENOSPC;
        return -1;
    }
    // Calling rename() here would only call this function again.
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
