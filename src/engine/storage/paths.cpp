/*
 * Keeps the app's folders behind one mutex and turns resource names into full paths. Readers work
 * on a copy of the folders, so the disk is searched without holding the lock and a setter on
 * another thread cannot disturb a search under way.
 */
#include "engine/storage/paths.h"

#include <mutex>

#include "base/files.h"

namespace zorvic::Paths {
namespace {

struct Folders {
    std::string resources;
    std::string writable;
    std::vector<std::string> searched;
};

std::mutex mutex;
// Never destroyed: a detached worker may ask while the process exits.
auto& folders = *new Folders;

Folders current() {
    const std::lock_guard lock(mutex);
    return folders;
}

// Empty stays empty, since a lone slash would turn an unset folder into the file system's root.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

void setFolders(const std::string& resources, const std::string& writable) {
    const std::lock_guard lock(mutex);
    folders.resources = withSlash(resources);
    folders.writable = withSlash(writable);
}

void setSearchFolders(std::vector<std::string> searched) {
    const std::lock_guard lock(mutex);
    folders.searched = std::move(searched);
}

std::string writable() {
    return current().writable;
}
std::string resources() {
    return current().resources;
}

std::string find(const std::string& name) {
    if (name.starts_with('/')) return files::exists(name) ? name : std::string();
    Folders places = current();
    // The empty entry stands for the resources folder itself, tried last. With resources `/app/`
    // and searched `hd`, `a.png` is tried as `/app/hd/a.png`, then `/app/a.png`.
    places.searched.emplace_back();
    for (const std::string& folder : places.searched) {
        std::string path = places.resources + withSlash(folder) + name;
        if (files::exists(path)) return path;
    }
    return {};
}

std::optional<std::string> readResource(const std::string& name) {
    return files::read(find(name));
}

}  // namespace zorvic::Paths
