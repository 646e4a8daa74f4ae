#include "hostile/writer/full_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace zorvic {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kLargestFile = 16;

bool put(const char* path, const std::string& text) {
    return static_cast<bool>(std::ofstream(path) << text << std::flush);
}

bool mountSmallDisk(const std::string& place) {
    const std::string user = "0 " + std::to_string(getuid()) + " 1", group = "0 " + std::to_string(getgid()) + " 1";
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && put("/proc/self/setgroups", "deny") &&
           put("/proc/self/uid_map", user) && put("/proc/self/gid_map", group) &&
           mount("tmpfs", place.c_str(), "tmpfs", 0, "size=4m") == 0;
}

void fill(const std::string& disk) {
    std::ofstream(disk + "/ballast") << std::string(fs::space(disk).available, 'x');
}

void limitFileSize() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLargestFile, kLargestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

FullDisk::FullDisk(std::string folder) : _real(std::move(folder)), _used(_real) {
    const std::string disk = _real + "disk";
    fs::create_directory(disk);
    if (!mountSmallDisk(disk)) {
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
    fill(disk);
}

FullDisk::~FullDisk() {
    if (_used != _real) fs::copy(_used, _real, fs::copy_options::recursive);
}

}  // namespace zorvic
