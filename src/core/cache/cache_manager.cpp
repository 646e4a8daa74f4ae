/*
 * Turns a type and an id into a file path, and keeps a list of the cached names in memory beside
 * the folder itself. init fills the list from the disk; saves, finished downloads and deletions
 * then keep it up to date, and listing by type reads the list alone. A file goes by three names:
 * its full path for reading and writing, its path under the writable folder for the download
 * queue, and its bare name for the list.
 */
#include "core/cache/cache_manager.h"

#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "base/files.h"
#include "base/json.h"
#include "base/url.h"
#include "core/downloads/http_request_progress.h"
#include "core/localization/tr.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

// The names of the cached files, each once, in the order added. Any thread.
class NameList {
public:
    // The set decides whether the name is new, so saving a file again leaves its one entry at its
    // first position.
    void add(const std::string& name) {
        const std::lock_guard lock(_mutex);
        if (_index.insert(name).second) _names.push_back(name);
    }

    void remove(const std::string& name) {
        const std::lock_guard lock(_mutex);
        if (_index.erase(name) > 0) std::erase(_names, name);
    }

    void clear() {
        const std::lock_guard lock(_mutex);
        _names.clear();
        _index.clear();
    }

    bool contains(const std::string& name) const {
        const std::lock_guard lock(_mutex);
        return _index.contains(name);
    }

    // Returns copies made under the lock, so the caller can change the list while it walks the
    // result.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> found;
        for (const std::string& name : _names) {
            if (name.starts_with(prefix)) found.push_back(name);
        }
        return found;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _names;
    std::unordered_set<std::string> _index;
};

// cacheFolder appends to it directly, so it has to end with a slash. No lock guards it, which is
// why init must set it before any worker runs.
std::string writablePath;
NameList cachedFiles;

std::string cacheFolder() {
    return writablePath + "cache/";
}

// Escapes the separators and the zero byte, which could change the path, and the percent sign, so
// that percentDecode gives back the exact id: "a/b" becomes "a%2Fb", and "50%" becomes "50%25".
std::string escapeId(std::string_view id) {
    std::string escaped;
    for (const char c : id) {
        const bool unsafe = c == '/' || c == '\\' || c == '%' || c == '\0';
        escaped += unsafe ? percentEncode({&c, 1}) : std::string(1, c);
    }
    return escaped;
}

// None has an empty prefix, so its base name would be just the language and an underscore; it
// lists nothing instead.
std::vector<std::string> namesOf(DataType type, const std::string& baseName) {
    return type == DataType::None ? std::vector<std::string>() : cachedFiles.startingWith(baseName);
}

HttpRequestProgress& downloads() {
    return *HttpRequestProgress::getInstance();
}

}  // namespace

void CacheManager::init() {
    writablePath = Paths::writable();
    files::createDirectories(cacheFolder());
    cachedFiles.clear();
    for (const std::string& name : files::list(cacheFolder())) {
        const std::string path = cacheFolder() + name;
        std::error_code error;
        // A link could lead reads and writes out of the folder, so it is removed and not listed.
        // With the error code the check does not throw; if it fails, the name is listed.
        if (std::filesystem::is_symlink(path, error)) {
            files::remove(path);
        } else {
            cachedFiles.add(name);
        }
    }
}

// For user 7 and language "en", PodcastInfo gives "podcast_info_7_en_" and PodcastAudio, which all
// users share, "podcast_audio_en_". The id follows directly.
std::string CacheManager::getDataBasePath(DataType type) {
    const DataTypeNaming naming = namingOf(type);
    std::string name(naming.prefix);
    if (naming.boundToUser) name += std::to_string(currentUserId()) + "_";
    return name + currentLanguage() + "_";
}

std::string CacheManager::getDataPath(DataType type, std::string_view id) {
    return cacheFolder() + getDataBasePath(type) + escapeId(id);
}

bool CacheManager::isDataExist(DataType type, std::string_view id) {
    const std::string path = getDataPath(type, id);
    // The list answers without touching the disk; the second check finds a file that was written
    // but never added.
    return cachedFiles.contains(getFilenameFromPath(path)) || files::exists(path);
}

std::vector<std::string> CacheManager::getIDsByDataType(DataType type) {
    const std::string baseName = getDataBasePath(type);
    std::vector<std::string> ids = namesOf(type, baseName);
    // Cuts off the base name before decoding, which undoes escapeId, so getDataPath builds the
    // same path from the id again.
    for (std::string& name : ids) name = percentDecode(name.substr(baseName.size()));
    return ids;
}

std::vector<std::string> CacheManager::getPathsByDataType(DataType type) {
    std::vector<std::string> paths = namesOf(type, getDataBasePath(type));
    for (std::string& name : paths) name.insert(0, cacheFolder());
    return paths;
}

std::string CacheManager::getString(DataType type, std::string_view id) {
    return getString(getDataPath(type, id));
}

std::string CacheManager::getString(const std::string& path) {
    return files::read(path).value_or("");
}

void CacheManager::getStringAsync(const std::string& path, std::function<void(const std::string&)> callback) {
    // The worker gets its own copy of the path, since the caller's string may be gone by the time
    // it runs.
    runInBackground([path] { return getString(path); }, std::move(callback));
}

bool CacheManager::saveData(const std::string& bytes, const std::string& path) {
    // The name is listed only after a successful write, so a failed first save does not make the
    // item appear.
    if (!files::write(path, bytes)) return false;
    cachedFiles.add(getFilenameFromPath(path));
    return true;
}

bool CacheManager::saveData(Json value, const std::string& path) {
    return saveData(value.toString(), path);
}

void CacheManager::saveDataByUrl(const std::string& url, const std::string& path) {
    const std::string file = convertPath(path);
    // Empty for an empty path or the writable folder itself, neither of which names a file.
    if (file.empty()) return;
    // The name joins the list on completion, not now, so listing by type leaves out an item on its
    // first download.
    downloads().sendRequest(
        {._url = url, ._file = file, ._completed_func = [name = getFilenameFromPath(path)] { cachedFiles.add(name); }});
}

bool CacheManager::isSaveDataByUrlInQueue(const std::string& path) {
    return downloads().isRequestParamsInQueue(convertPath(path));
}

int CacheManager::getSaveDataByUrlProgress(const std::string& path) {
    const float progress = downloads().getRequestProgress(convertPath(path));
    // Turns the queue's fraction into whole percent, rounding down: 0.427 gives 42. A negative
    // fraction stands for no download.
    return progress < 0 ? -1 : static_cast<int>(progress * 100);
}

// The path follows the user and language of the moment, so copies of the item kept for another
// language, or for another user of a per-user type, stay.
void CacheManager::deleteData(DataType type, std::string_view id) {
    const std::string path = getDataPath(type, id);
    cachedFiles.remove(getFilenameFromPath(path));
    files::remove(path);
    downloads().stopDownload(convertPath(path));
}

void CacheManager::deleteData(DataType type) {
    // Walks a copy of the ids, as each deletion shortens the list.
    for (const std::string& id : getIDsByDataType(type)) deleteData(type, id);
}

std::string CacheManager::convertPath(const std::string& path) {
    // With "/data/" as the writable folder, "/data/cache/a" becomes "cache/a"; a path from
    // elsewhere comes back unchanged.
    return path.starts_with(writablePath) ? path.substr(writablePath.size()) : path;
}

std::string CacheManager::getFilenameFromPath(const std::string& path) {
    const std::string folder = cacheFolder();
    // Here "/data/cache/a" becomes "a". The size check keeps the folder's own path from turning
    // into an empty name.
    return path.size() > folder.size() && path.starts_with(folder) ? path.substr(folder.size()) : path;
}

void CacheManager::addToCacheVector(const std::string& name) {
    cachedFiles.add(name);
}

void CacheManager::removeFromCacheVector(const std::string& name) {
    cachedFiles.remove(name);
}

bool CacheManager::isFilenameInCacheVector(const std::string& name) {
    return cachedFiles.contains(name);
}

}  // namespace zorvic
