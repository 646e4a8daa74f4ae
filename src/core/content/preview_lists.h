#pragma once

// Merging, sorting and reading lists of records that have a `syncInfo`. They touch only what they are given, so any
// thread may call them.

#include <algorithm>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/text/letters.h"
#include "core/cache/cache_manager.h"
#include "model/filter.h"

namespace zorvic {

// Null when the list has no such record.
template <class List>
auto findById(List& list, const std::string& id) -> decltype(list.data()) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.syncInfo.id == id; });
    return found == list.end() ? nullptr : &*found;
}

// A list has one record for each id.
template <class T>
void addDataToVector(std::vector<T>& list, T item, bool keepExisting) {
    T* existing = findById(list, item.syncInfo.id);
    if (!existing) {
        list.push_back(std::move(item));
    } else if (!keepExisting) {
        *existing = std::move(item);
    }
}

// Most liked first, newest first or by title; the other orders leave the list as it is.
template <class T>
void sortPreviews(std::vector<T>& list, ZorvicStructs::FilterSort sort) {
    using enum ZorvicStructs::FilterSort;
    if (sort == RatingDescending) {
        std::ranges::stable_sort(list, std::greater(), [](const T& item) { return item.syncInfo.numLikes; });
    } else if (sort == DateDescending) {
        std::ranges::stable_sort(list, std::greater(), [](const T& item) { return item.sortDate(); });
    } else if (sort == AlphabetAscending) {
        std::ranges::stable_sort(list, {}, [](const T& item) { return ZorvicStringUtils::toLower(item.sortTitle()); });
    }
}

// Reads cached files, which takes long enough for a worker. Damaged ones, and records without an id, are skipped.
template <class Reader>
auto readCachedRecords(const std::vector<std::string>& paths, const Reader& reader) {
    std::vector<std::invoke_result_t<Reader, Json>> records;
    for (const std::string& path : paths) {
        const auto document = JsonValue::parse(CacheManager::getString(path));
        if (!document) continue;
        auto record = reader(document->view());
        if (!record.syncInfo.id.empty()) records.push_back(std::move(record));
    }
    return records;
}

// Reads a reply's array, and caches each element that has an id as the service sent it. UI thread.
template <class Reader>
auto readAndCacheRecords(Json items, const Reader& reader, DataType type) {
    std::vector<std::invoke_result_t<Reader, Json>> records;
    for (Json item : items.elements()) {
        auto record = reader(item);
        if (record.syncInfo.id.empty()) continue;
        if (type != DataType::None) CacheManager::saveData(item, CacheManager::getDataPath(type, record.syncInfo.id));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace zorvic
