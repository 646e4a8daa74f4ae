/*
 * Works out what is saved from the cache on every call and keeps no list of its own. `download`
 * fetches just the video, so the record has to be cached separately, as opening the exercise does,
 * before it counts as saved.
 */
#include "features/video_exercises/data/saved_exercises.h"

#include "core/cache/cache_manager.h"

namespace zorvic::SavedExercises {
namespace {

bool isSaved(const std::string& id) {
    return CacheManager::isDataExist(DataType::VideoInfo, id) && CacheManager::isDataExist(DataType::VideoFile, id);
}

}  // namespace

std::set<std::string> ids() {
    std::set<std::string> saved;
    for (const std::string& id : CacheManager::getIDsByDataType(DataType::VideoFile)) {
        if (isSaved(id)) saved.insert(id);
    }
    return saved;
}

int progress(const std::string& id) {
    // A download is found by its target path, so this must be the same path that `download` uses.
    return isSaved(id) ? 100 : CacheManager::getSaveDataByUrlProgress(videoPath(id));
}

std::string videoPath(const std::string& id) {
    return CacheManager::getDataPath(DataType::VideoFile, id);
}

void download(const std::string& id, const std::string& videoUrl) {
    CacheManager::saveDataByUrl(videoUrl, videoPath(id));
}

void remove(const std::string& id) {
    CacheManager::deleteData(DataType::VideoFile, id);
}

}  // namespace zorvic::SavedExercises
