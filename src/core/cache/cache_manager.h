#pragma once

// The file cache: one file for each item in "cache/" under the writable folder, named after its type, the user (for
// some types), the interface language and its id. Any thread, except what touches downloads or takes a callback. Names
// follow the user and language of the moment, so a worker should get its paths from the UI thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cache/data_type.h"

namespace zorvic {

class Json;

class CacheManager {
public:
    using DataType = zorvic::DataType;

    // Before anything else, and before any worker runs.
    static void init();

    static std::string getDataBasePath(DataType type);
    // The id may be any outside text: it cannot lead out of the cache folder.
    static std::string getDataPath(DataType type, std::string_view id);
    static bool isDataExist(DataType type, std::string_view id);
    // In the order in which the cache got to know them.
    static std::vector<std::string> getIDsByDataType(DataType type);
    static std::vector<std::string> getPathsByDataType(DataType type);

    // Empty when the file is missing.
    static std::string getString(DataType type, std::string_view id);
    static std::string getString(const std::string& path);
    // Reads on a worker and answers on the UI thread.
    static void getStringAsync(const std::string& path, std::function<void(const std::string&)> callback);

    // On failure the file keeps its old content.
    static bool saveData(const std::string& bytes, const std::string& path);
    static bool saveData(Json value, const std::string& path);

    // Through the download queue, which takes nothing from a guest. UI thread.
    static void saveDataByUrl(const std::string& url, const std::string& path);
    static bool isSaveDataByUrlInQueue(const std::string& path);
    // 0 to 100, or -1 when no download goes there.
    static int getSaveDataByUrlProgress(const std::string& path);

    // Also cancels a download of the item. UI thread.
    static void deleteData(DataType type, std::string_view id);
    static void deleteData(DataType type);

    // Relative to the writable folder, as the download queue names its targets.
    static std::string convertPath(const std::string& path);
    // Relative to the cache folder, as the list of names holds it.
    static std::string getFilenameFromPath(const std::string& path);
    static void addToCacheVector(const std::string& name);
    static void removeFromCacheVector(const std::string& name);
    static bool isFilenameInCacheVector(const std::string& name);
};

}  // namespace zorvic
