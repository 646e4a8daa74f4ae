// VideoDictionaryAPIManager: keeping the recordings of its entries in the cache.

#include "base/files.h"
#include "core/api/account_generation.h"
#include "core/cache/cache_manager.h"
#include "core/downloads/http_request_progress.h"
#include "core/media/audio_player.h"
#include "engine/actions/ui_thread.h"
#include "features/dictionary/video_dictionary_api_manager.h"

namespace zorvic {
namespace {

using Downloads = std::vector<HttpRequestProgress::RequestParams>;

// Downloads, lookups and paths all derive the file's id here, from the processed URL; a second way
// of building it could make stored sounds look missing.
std::string cacheIdOf(const std::string& url) {
    return AudioPlayer::cacheKey(AudioPlayer::process_url_string(url));
}

// An entry without a recording is left out, since the queue refuses a whole batch for one empty URL.
Downloads missingSounds(const std::vector<std::string>& urls, const std::string& pathBeforeId) {
    Downloads downloads;
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        // Relies on the path for an empty id being a plain prefix, so that this names the same
        // file as getSoundPath does.
        const std::string path = pathBeforeId + cacheIdOf(url);
        if (files::exists(path)) continue;
        downloads.push_back({AudioPlayer::process_url_string(url), CacheManager::convertPath(path)});
    }
    return downloads;
}

}  // namespace

void VideoDictionaryAPIManager::startCacheAudio(std::vector<std::string> urls) {
    if (urls.empty()) return;
    // The file checks, one for each URL, go to a worker, and only the missing sounds come back to
    // be queued.
    runInBackground([urls = std::move(urls),
                     path = CacheManager::getDataPath(DataType::SimpleAudio, {})] { return missingSounds(urls, path); },
                    [generation = AccountGeneration()](const Downloads& downloads) {
                        // The account is noted when the work starts, so sounds wanted for an
                        // account that has since changed are not queued.
                        if (downloads.empty() || !generation.isCurrent()) return;
                        HttpRequestProgress::getInstance()->sendRequests(downloads, false);
                    });
}

bool VideoDictionaryAPIManager::isSoundCached(const std::string& url) {
    return CacheManager::isDataExist(DataType::SimpleAudio, cacheIdOf(url));
}

// An empty path means that the sound is not in the cache.
std::string VideoDictionaryAPIManager::getSoundPath(const std::string& url) {
    return isSoundCached(url) ? CacheManager::getDataPath(DataType::SimpleAudio, cacheIdOf(url)) : std::string();
}

}  // namespace zorvic
