// VideoDictionaryAPIManager: loading, sorting and storing, which are the same for both lists.

#include <algorithm>

#include "base/text/convert.h"
#include "base/text/letters.h"
#include "core/api/account_generation.h"
#include "core/cache/cache_manager.h"
#include "engine/actions/ui_thread.h"
#include "features/dictionary/store/dictionary_list.h"
#include "features/dictionary/video_dictionary_api_manager.h"

namespace zorvic {
namespace {

using ZorvicStructs::VideoDictionaryStructs::CatalogType;
using ZorvicStructs::VideoDictionaryStructs::kNoStamp;

std::string pathOf(CatalogType catalog) {
    return CacheManager::getDataPath(
        catalog == CatalogType::Words ? DataType::DictionaryWords : DataType::DictionaryPhrases, {});
}

// sort=new matters, because DictionaryList::sort expects phrases newest first. Words may come in
// any order, since they are sorted by comparing them.
ApiRequest listRequest(CatalogType catalog) {
    return ApiRequest(catalog == CatalogType::Words ? "/api/dict2/mywords.php?count=-1"
                                                    : "/api2/userDictionary/getAllPhrases?sort=new");
}

// A text with anything but digits counts as no stamp, which makes the first list request wait for
// the service.
int readTimestamp() {
    const std::string text = CacheManager::getString(DataType::DictionaryTimestamp, {});
    return !text.empty() && ZorvicStringUtils::isOnlyDigits(text) ? ZorvicStringUtils::leadingInt(text) : kNoStamp;
}

std::optional<DictionaryList> sorted(std::optional<DictionaryList> list, ZorvicStructs::FilterSort order) {
    if (list) list->sort(order);
    return list;
}

}  // namespace

VideoDictionaryAPIManager* VideoDictionaryAPIManager::getInstance() {
    static auto* instance = new VideoDictionaryAPIManager();
    return instance;
}

VideoDictionaryAPIManager::VideoDictionaryAPIManager()
    : APIManager({.type = ManagerType::Dictionary,
                  .catalogWords = {"words_", "phrases_"},
                  .defaultSort = FilterSort::DateDescending}),
      _timestamp(readTimestamp()) {
    // The files are read on the calling thread and left in document order; sorting waits for
    // sortDictionary. The stamp is taken before the list is moved away. A text that does not parse
    // leaves its list empty and unstamped.
    for (const CatalogType catalog : {CatalogType::Words, CatalogType::Phrases}) {
        if (auto list = DictionaryList::parse(catalog, CacheManager::getString(pathOf(catalog)))) {
            stateOf(catalog).stamp = list->stamp;
            install(catalog, std::move(*list));
        }
    }
}

// Raising _resets is what cancels work in flight: a late result reaches unlessReset, finds another
// number and ends in onError. Sorts are forgotten here, and their waiters hear of it when the
// worker returns. The cache files stay as they are.
void VideoDictionaryAPIManager::resetManager() {
    ++_resets;
    _sorts_in_progress.clear();
    _words.clear();
    _phrases.clear();
    _timestamp = kNoStamp;
    for (ListState& state : _states) {
        state.stamp = kNoStamp;
        ++state.revision;
    }
}

void VideoDictionaryAPIManager::setTimestamp(int timestamp) {
    _timestamp = timestamp;
    CacheManager::saveData(std::to_string(timestamp), CacheManager::getDataPath(DataType::DictionaryTimestamp, {}));
}

// The handler of a late result, which gives way to `onError` once the account or the language has changed.
template <class Handler>
auto VideoDictionaryAPIManager::unlessReset(Handler handler, OnError onError) {
    // The counter and the account are noted when this is called, so a handler must be wrapped at
    // the moment its request or work begins.
    return [this, resets = _resets, generation = AccountGeneration(), handler = std::move(handler),
            onError = std::move(onError)]<class Result>(Result&& result) {
        if (resets != _resets || !generation.isCurrent()) return callIfSet(onError);
        handler(std::forward<Result>(result));
    };
}

void VideoDictionaryAPIManager::send(const ApiRequest& request, OnJson onJson, const OnError& onError) {
    fetchJson(request, unlessReset(std::move(onJson), onError), onError);
}

// `apply` says whether the reply confirms the change.
void VideoDictionaryAPIManager::sendUpdate(const ApiRequest& request, std::function<bool(Json)> apply, OnDone onDone,
                                           OnUpdateError onError) {
    // A failed request, a reset and a reply that apply rejects all reach the caller as
    // NotConfirmed.
    const OnError fail = [onError = std::move(onError)] { callIfSet(onError, UpdateError::NotConfirmed); };
    send(
        request,
        [apply = std::move(apply), onDone = std::move(onDone), fail](Json reply) {
            callIfSet(apply(reply) ? onDone : fail);
        },
        fail);
}

void VideoDictionaryAPIManager::requestUserWords(OnDone onDone, OnError onError) {
    requestList(CatalogType::Words, _words.empty(), {std::move(onDone), std::move(onError)});
}

void VideoDictionaryAPIManager::requestDictionaryPhrases(OnDone onDone, OnError onError) {
    requestList(CatalogType::Phrases, _phrases.empty(), {std::move(onDone), std::move(onError)});
}

void VideoDictionaryAPIManager::requestList(CatalogType catalog, bool isEmpty, Callbacks callbacks) {
    // A list already in memory is served without waiting for the service and then refreshed
    // quietly. The callbacks go to the sort and are emptied here, so the check that follows cannot
    // call them a second time.
    if (_timestamp != kNoStamp && !isEmpty) {
        sortDictionary(callbacks.onDone, catalog, callbacks.onError);
        callbacks = {};
    }
    // Say words were fetched at stamp 50 while phrases stand at 40: the shared stamp equals the
    // service's 50, but the phrases' own does not, so they are fetched.
    const auto onStamp = [this, catalog, callbacks](Json reply) {
        const int stamp = ZorvicStructs::VideoDictionaryStructs::parseTsFromTsAPI(reply);
        if (stamp == kNoStamp) return callIfSet(callbacks.onError);
        // The shared stamp alone is not enough: the other list may have been the one to take it.
        if (stamp == _timestamp && stamp == stateOf(catalog).stamp) return callIfSet(callbacks.onDone);
        fetchList(catalog, callbacks);
    };
    send(ApiRequest("/api/dict2/get_dict_ts.php"), onStamp, callbacks.onError);
}

// Thousands of entries take longer to read than a frame lasts, so a worker does it.
void VideoDictionaryAPIManager::fetchList(CatalogType catalog, const Callbacks& callbacks) {
    // The reply arrives, a worker parses and sorts it, and takeReply installs it. The edit count
    // is noted at the request and the order at the reply; if either has changed by the end, the
    // fetch starts again with the same callbacks.
    const auto onResponse = [this, catalog, callbacks, edits = stateOf(catalog).edits](const HttpResponse& response) {
        if (!response.isOk()) return callIfSet(callbacks.onError);
        const auto body = std::make_shared<const std::string>(response.body);
        const FilterSort order = sortOf(catalog);
        const auto onRead = [=, this](std::optional<DictionaryList> list) {
            if (!list) return callIfSet(callbacks.onError);
            // The reply may be older than an add or a delete that has been confirmed since.
            if (edits != stateOf(catalog).edits || order != sortOf(catalog)) return fetchList(catalog, callbacks);
            takeReply(catalog, std::move(*list), *body, callbacks);
        };
        runInBackground([=] { return sorted(DictionaryList::parse(catalog, *body), order); },
                        unlessReset(onRead, callbacks.onError));
    };
    fetch(listRequest(catalog), unlessReset(onResponse, callbacks.onError));
}

void VideoDictionaryAPIManager::takeReply(CatalogType catalog, DictionaryList list, const std::string& body,
                                          const Callbacks& callbacks) {
    if (list.stamp == kNoStamp) {
        // Without a timestamp the next request turns to the service and loads the list anew. The
        // entries in memory stay until then.
        _timestamp = kNoStamp;
        return callIfSet(callbacks.onError);
    }
    setTimestamp(list.stamp);
    // The list's stamp also vouches for its file. If saving fails it is unset, so startSort copies
    // from memory and the next check fetches again.
    stateOf(catalog).stamp = CacheManager::saveData(body, pathOf(catalog)) ? list.stamp : kNoStamp;
    startCacheAudio(list.audioUrls());
    install(catalog, std::move(list));
    // Tells a sort under way that it may have worked on older entries and must start over.
    ++stateOf(catalog).revision;
    callIfSet(callbacks.onDone);
}

// Leaves the revision alone, since a finished sort also ends here and changes only the order.
// Whoever brings new content raises it.
void VideoDictionaryAPIManager::install(CatalogType catalog, DictionaryList list) {
    if (catalog == CatalogType::Words) {
        _words = std::move(list.words);
    } else {
        _phrases = std::move(list.phrases);
    }
}

bool VideoDictionaryAPIManager::isCurrent(SortKey key) const {
    return static_cast<int>(key.first) == getCurrentCatalog() && key.second == getCurrentSort();
}

void VideoDictionaryAPIManager::sortDictionary(OnDone onDone, CatalogType catalog, OnError onError) {
    const SortKey key{catalog, getCurrentSort()};
    if (!isCurrent(key)) return;
    // Requests for the same catalogue and order share one sort, and its result answers them all.
    // The map makes an empty entry for a new key, which is how the first request is told apart.
    Waiters& waiters = _sorts_in_progress[key];
    if (!waiters) {
        waiters = std::make_shared<std::vector<Callbacks>>();
        startSort(key, waiters);
    }
    waiters->push_back({std::move(onDone), std::move(onError)});
}

// Reading the file spares the UI thread a copy of the list; the copy serves when the file cannot be trusted.
void VideoDictionaryAPIManager::startSort(SortKey key, const Waiters& waiters) {
    const CatalogType catalog = key.first;
    std::optional<DictionaryList> copy;
    if (stateOf(catalog).stamp == kNoStamp) {
        copy.emplace();
        if (catalog == CatalogType::Words) copy->words = _words;
        if (catalog == CatalogType::Phrases) copy->phrases = _phrases;
        // The copy is in the order on screen, which may be oldest first, but sort expects newest
        // first. 1, 2, 3 becomes 3, 2, 1 here, and DateAscending then turns it back.
        std::ranges::sort(copy->phrases, std::greater(), &DictionaryPhrase::id);
    }
    auto work = [key, copy = std::move(copy), path = pathOf(catalog)]() mutable {
        if (!copy) copy = DictionaryList::parse(key.first, CacheManager::getString(path));
        return sorted(std::move(copy), key.second);
    };
    const auto onSorted = [=, this, revision = stateOf(catalog).revision](std::optional<DictionaryList> list) {
        // An unreadable file loses its stamp, so the restart below works from a copy of the list.
        // A copy always yields a result, so a broken file cannot keep this going round.
        if (!list) stateOf(catalog).stamp = kNoStamp;
        const bool isWanted = isCurrent(key);
        if (isWanted && (!list || revision != stateOf(catalog).revision)) return startSort(key, waiters);
        // Erased before the callbacks run, so one of them may ask for the same sort again and get
        // a fresh one. The captured pointer keeps the waiters alive.
        _sorts_in_progress.erase(key);
        if (!isWanted) return;
        install(catalog, std::move(*list));
        for (const Callbacks& waiter : *waiters) callIfSet(waiter.onDone);
    };
    const auto onStale = [this, waiters] {
        // Found by its waiters and not by its key, because after a reset a new sort may hold the
        // same key.
        std::erase_if(_sorts_in_progress, [&](const auto& sort) { return sort.second == waiters; });
        for (const Callbacks& waiter : *waiters) callIfSet(waiter.onError);
    };
    runInBackground(std::move(work), unlessReset(onSorted, onStale));
}

// A list that was not whole before the edit, or whose file cannot take it, stays without a stamp.
void VideoDictionaryAPIManager::recordEdit(CatalogType catalog, int stamp, JsonValue::Array added,
                                           const std::set<int>& removedIds) {
    setTimestamp(stamp);
    ListState& state = stateOf(catalog);
    // The revision restarts a sort under way, and the edit count repeats a fetch under way, since
    // either may have missed this change.
    ++state.revision;
    ++state.edits;
    // A list stamped 40 moves to 45 with a reply of 45. An unstamped one stays so, and the next
    // check fetches it whole.
    if (state.stamp != kNoStamp) state.stamp = stamp;
    const std::string path = pathOf(catalog);
    const auto text =
        DictionaryList::edit(catalog, CacheManager::getString(path), state.stamp, std::move(added), removedIds);
    if (!text || !CacheManager::saveData(*text, path)) state.stamp = kNoStamp;
}

}  // namespace zorvic
