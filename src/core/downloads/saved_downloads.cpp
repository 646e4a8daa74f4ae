#include "core/downloads/saved_downloads.h"

#include <algorithm>
#include <mutex>

#include "base/files.h"
#include "base/hash.h"
#include "base/json.h"
#include "engine/actions/ui_thread.h"

namespace zorvic {
namespace {

constexpr const char* kQueueFile = "queue";

}  // namespace

// Workers run in any order, so each text is numbered and one that has been overtaken is not written.
class SavedDownloads::Writer {
public:
    uint64_t nextVersion() { return ++_issued; }

    void write(const std::string& path, const std::string& text, uint64_t version) {
        const std::lock_guard lock(_mutex);
        if (version > _written && files::write(path, text)) _written = version;
    }

private:
    uint64_t _issued = 0;
    std::mutex _mutex;
    uint64_t _written = 0;
};

SavedDownloads::SavedDownloads(std::string folder) : _folder(std::move(folder)), _writer(std::make_shared<Writer>()) {
    files::createDirectories(_folder);
    const JsonValue document = JsonValue::parseOrNull(files::read(_folder + kQueueFile).value_or(""));
    for (const Json item : document.view().elements()) {
        Download download{item["url"].asString(), item["file"].asString()};
        if (!download.url.empty() && !download.file.empty()) _downloads.push_back(std::move(download));
    }
}

std::string SavedDownloads::tempPath(const Download& download) const {
    return _folder + std::to_string(cityHash64(download.url + download.file));
}

void SavedDownloads::add(const std::vector<Download>& downloads) {
    const size_t countBefore = _downloads.size();
    for (const Download& download : downloads) {
        if (std::ranges::find(_downloads, download) == _downloads.end()) _downloads.push_back(download);
    }
    if (_downloads.size() != countBefore) save();
}

void SavedDownloads::remove(const Download& download) {
    std::erase(_downloads, download);
    save();
}

void SavedDownloads::save() {
    JsonValue list = JsonValue::array();
    for (const auto& [url, file] : _downloads) list.push(JsonValue::object({{"url", url}, {"file", file}}));
    runInBackground([writer = _writer, path = _folder + kQueueFile, text = list.toString(),
                     version = _writer->nextVersion()] { writer->write(path, text, version); });
}

}  // namespace zorvic
