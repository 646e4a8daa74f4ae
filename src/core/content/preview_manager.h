#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/api/account_generation.h"
#include "core/content/api_manager.h"
#include "core/content/preview_lists.h"
#include "engine/actions/ui_thread.h"

namespace zorvic {

// A content manager with a catalogue of previews of type T. It keeps every preview that it has loaded, answers first
// from memory or the cache, and then from the service. A derived manager says what to ask for, where the reply has its
// items and which cached ones belong to the current catalogue. UI thread.
template <class T>
class PreviewManager : public APIManager {
public:
    using Preview = T;
    using List = std::vector<T>;
    using OnList = std::function<void(List)>;
    // These two run on workers, so they hold copies of whatever they need. An empty filter accepts everything.
    using Reader = std::function<T(Json)>;
    using Filter = std::function<bool(const T&)>;

    PreviewManager(ManagerTraits traits, Reader reader) : APIManager(std::move(traits)), _reader(std::move(reader)) {}

    // The next page of the current catalogue. `onCached` gets everything that is loaded or cached, perhaps before this
    // returns. Then `onList` gets the page alone, sorted, or `onError` runs; neither does if a newer request has been
    // made by then. The saved catalogue gives `onCached` nothing and `onList` what is cached, and never fails.
    void requestList(OnList onList, OnList onCached, OnError onError);

    const List& previews() const { return _previews; }
    // A default record when it is not loaded.
    virtual T getPreviewInfo(const std::string& id) const {
        const T* preview = findById(_previews, id);
        return preview ? *preview : T();
    }
    // The loaded preview, or the current one, which is not loaded when it came from the feed or a link. May be null.
    const T* findLatest(const std::string& id) const {
        if (const T* loaded = findById(_previews, id)) return loaded;
        return currentPreview.syncInfo.id == id ? &currentPreview : nullptr;
    }

    // Makes a record that findLatest does not know the current one, so that changes to its item reach it.
    void adopt(const T& preview) {
        if (!findLatest(preview.syncInfo.id)) currentPreview = preview;
    }

    void resetPreviews() override {
        _previews.clear();
        ++_timesEmptied;
    }
    void syncPreviewInfo(const SyncInfo& state, bool saveToCache) override;
    // In memory and in the cache, for an item whose count is known.
    void changePreviewCommentCount(const std::string& id, int change);

    // The item that the learner opened last. Screens set it, and syncPreviewInfo keeps it in step.
    T currentPreview;

protected:
    // A paged list asks from offset previews().size().
    virtual ApiRequest listRequest() const = 0;
    // The reply's array of items. Anything else counts as an empty page, and nothing as a failure.
    virtual std::optional<Json> listItems(Json reply) const = 0;
    // Which cached previews the current catalogue and its filter accept.
    virtual Filter cacheFilter() const { return {}; }
    // The same for a page, when the service does not filter it.
    virtual Filter replyFilter() const { return {}; }

    // The usual listItems: the array under a key of an object.
    static std::optional<Json> itemsUnder(Json reply, std::string_view key) {
        return reply.isObject() ? std::optional(reply[key]) : std::nullopt;
    }

    // Reads an array of previews, caches them and merges them into the loaded ones. For search results and the like.
    List remember(Json items) {
        List page = readAndCacheRecords(items, _reader, getPreviewDataType());
        merge(page, false);
        return page;
    }
    // For changing in place; null when it is not loaded.
    T* findPreview(const std::string& id) { return findById(_previews, id); }

private:
    // What the manager was at when a load began.
    struct Load {
        unsigned request;
        unsigned timesEmptied;
        AccountGeneration generation = {};
    };

    // Once the list has been emptied, it stands for another filter than the load does.
    bool canMerge(const Load& load) const { return load.timesEmptied == _timesEmptied && load.generation.isCurrent(); }
    void merge(const List& items, bool keepExisting) {
        for (const T& item : items) addDataToVector(_previews, item, keepExisting);
    }
    static void applyFilter(List& items, const Filter& accepts) {
        if (accepts) std::erase_if(items, std::not_fn(accepts));
    }

    void asyncLoadFromCache(const Load& load, OnList onList);
    void onHttpRequestList(const Load& load, Json items, const OnList& onList);

    Reader _reader;
    List _previews;
    unsigned _timesEmptied = 0;
};

template <class T>
void PreviewManager<T>::requestList(OnList onList, OnList onCached, OnError onError) {
    const Load load{beginListRequest(), _timesEmptied};
    if (isSavedCatalog(getCurrentCatalog())) {
        callIfSet(onCached, List());
        return asyncLoadFromCache(load, std::move(onList));
    }

    const auto fail = [this, load, onError = std::move(onError)] {
        if (needCallback(load.request)) callIfSet(onError);
    };
    const auto onReply = [this, load, fail, onList = std::move(onList)](Json reply) {
        const std::optional<Json> items = listItems(reply);
        items ? onHttpRequestList(load, *items, onList) : fail();
    };
    fetchJson(listRequest(), onReply, fail);
    asyncLoadFromCache(load, std::move(onCached));
}

template <class T>
void PreviewManager<T>::asyncLoadFromCache(const Load& load, OnList onList) {
    if (!_previews.empty()) return callIfSet(onList, _previews);

    auto read = [paths = CacheManager::getPathsByDataType(getPreviewDataType()), reader = _reader,
                 accepts = cacheFilter(), sort = getCurrentSort()] {
        List cached = readCachedRecords(paths, reader);
        applyFilter(cached, accepts);
        sortPreviews(cached, sort);
        return cached;
    };
    runInBackground(std::move(read), [this, load, onList = std::move(onList)](const List& cached) {
        if (canMerge(load)) merge(cached, true);
        if (canMerge(load) || needCallback(load.request)) callIfSet(onList, _previews);
    });
}

template <class T>
void PreviewManager<T>::onHttpRequestList(const Load& load, Json items, const OnList& onList) {
    List page = readAndCacheRecords(items, _reader, getPreviewDataType());
    applyFilter(page, replyFilter());
    if (canMerge(load)) merge(page, false);
    if (!needCallback(load.request)) return;
    sortPreviews(page, getCurrentSort());
    callIfSet(onList, std::move(page));
}

template <class T>
void PreviewManager<T>::syncPreviewInfo(const SyncInfo& state, bool saveToCache) {
    if (state.id.empty()) return;
    T* loaded = findPreview(state.id);
    if (loaded) loaded->syncInfo.merge(state);
    if (currentPreview.syncInfo.id == state.id) {
        if (loaded) currentPreview = *loaded;
        currentPreview.syncInfo.merge(state);
    }
    if (saveToCache) syncPreviewInfoCache(state);
}

template <class T>
void PreviewManager<T>::changePreviewCommentCount(const std::string& id, int change) {
    const T* preview = findLatest(id);
    if (!preview || preview->syncInfo.commentCount == ZorvicStructs::kNotGiven) return;
    SyncInfo state = preview->syncInfo;
    state.commentCount = std::max(0, state.commentCount + change);
    syncPreviewInfo(state, true);
}

}  // namespace zorvic
