/*
 * Keeps the list in memory, as a vector for the order and a set for quick duplicate checks, and
 * rewrites the whole queue file after a change. add and remove alter both on the UI thread, then
 * save hands a copy of the list with a version number to the Writer on a worker.
 */
#include "core/downloads/saved_downloads.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/files.h"
#include "base/hash.h"
#include "base/json.h"
#include "engine/actions/ui_thread.h"

namespace zorvic {
namespace {

constexpr const char* kQueueFile = "queue";

}  // namespace

// Workers run in any order, so each list is numbered and one that has been overtaken is not written.
class SavedDownloads::Writer {
public:
    uint64_t nextVersion() { return ++_issued; }

    void write(const std::string& path, const Downloads& downloads, uint64_t version) {
        const std::lock_guard lock(_mutex);
        // With 5 and 6 issued, the worker that holds 5 returns here, so whatever the order, the
        // list of 6 is what stays in the file.
        if (version != _issued) return;
        JsonValue list = JsonValue::array();
        for (const auto& each : downloads) list.push(JsonValue::object({{"url", each->url}, {"file", each->file}}));
        files::write(path, list.toString());
    }

private:
    std::atomic<uint64_t> _issued = 0;
    std::mutex _mutex;
};

SavedDownloads::SavedDownloads(std::string folder) : _folder(std::move(folder)), _writer(std::make_shared<Writer>()) {
    files::createDirectories(_folder);
    const JsonValue document = JsonValue::parseOrNull(files::read(_folder + kQueueFile).value_or(""));
    for (const Json item : document.view().elements()) {
        Download download{item["url"].asString(), item["file"].asString()};
        if (!download.url.empty() && !download.file.empty()) append(std::move(download));
    }
}

std::string SavedDownloads::tempPath(const Download& download) const {
    // The name is all digits, so it can't clash with the queue file.
    return _folder + std::to_string(cityHash64(download.url + download.file));
}

void SavedDownloads::add(const std::vector<Download>& downloads) {
    bool hasGrown = false;
    for (const Download& download : downloads) hasGrown |= append(download);
    if (hasGrown) save();
}

bool SavedDownloads::append(Download download) {
    if (!_listed.insert(download).second) return false;
    _downloads.push_back(std::make_shared<const Download>(std::move(download)));
    return true;
}

void SavedDownloads::remove(const Download& download) {
    if (!_listed.erase(download)) return;
    // Always found, since the set and the vector hold the same downloads.
    _downloads.erase(std::ranges::find_if(_downloads, [&](const auto& each) { return *each == download; }));
    save();
}

void SavedDownloads::save() {
    // The copied vector shares constant downloads, so a worker can read them while the UI thread
    // changes its own list. The shared Writer outlives this object if need be.
    runInBackground([writer = _writer, path = _folder + kQueueFile, downloads = _downloads,
                     version = _writer->nextVersion()] { writer->write(path, downloads, version); });
}

}  // namespace zorvic
