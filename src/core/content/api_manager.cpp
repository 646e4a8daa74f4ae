/*
 * Keeps a filter state for each catalogue that has one and carries progress and likes between the
 * service, the loaded items and the cached files. Filters are read from the settings into memory
 * once; getters then use memory, while a setter writes both and finally drops the previews. Sync
 * replies and likes both end in the virtual syncPreviewInfo, which a derived manager overrides to
 * reach its items. A sync leaves its file writes to a worker, whereas a like asks for its write
 * directly.
 */
#include "core/content/api_manager.h"

#include <algorithm>

#include "base/text/convert.h"
#include "core/api/account_generation.h"
#include "core/cache/cache_manager.h"
#include "core/content/cached_state.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/storage/key_values.h"

namespace zorvic {
namespace {

// The value passed in doubles as the default: it becomes the fallback text, so a key that was
// never stored leaves it unchanged. The caller must therefore set it first.
template <class Enum>
void readStored(const std::string& key, Enum& value) {
    const std::string fallback = std::to_string(static_cast<int>(value));
    value = static_cast<Enum>(ZorvicStringUtils::leadingInt(KeyValues::getString(key, fallback)));
}

const char* likePath(ManagerType type, bool isLiked) {
    if (type == ManagerType::Dialogues) return isLiked ? "/api2/dialogs/like" : "/api2/dialogs/unlike";
    return isLiked ? "/api/viriruvuruz/like.php" : "/api/viriruvuruz/unlike.php";
}

}  // namespace

APIManager::APIManager(ManagerTraits traits) : _traits(std::move(traits)) {
    initManager();
}

// The keys contain the user id, so this must run again after a change of user before the getters
// give that user's filters. It does not drop the previews.
void APIManager::initManager() {
    _currentCatalog = 0;
    _filters.clear();
    for (int catalog = 0; catalog < std::ssize(_traits.catalogWords); ++catalog) {
        // Pushed in catalogue order, so that the index in _filters is the catalogue number.
        _filters.push_back(readFilterState(catalog));
    }
}

// With the prefix "book_" and the word "all_" for catalogue 0, the sort of user 7 is kept under
// "book_all_sort_7". An unlisted catalogue has no word and gets "book_sort_7".
std::string APIManager::getFilterKey(int catalog, const std::string& name) const {
    if (_traits.filterKeyPrefix.empty()) return {};
    const bool isListed = catalog >= 0 && catalog < std::ssize(_traits.catalogWords);
    const std::string word = isListed ? _traits.catalogWords[catalog] : "";
    return _traits.filterKeyPrefix + word + name + "_" + std::to_string(currentUserId());
}

APIManager::FilterState APIManager::readFilterState(int catalog) const {
    FilterState state;
    state.catalog = catalog;
    // Has to come before the stored sort is read, since it is the fallback there.
    state.sort = getDefaultSort();
    readStored(getFilterKey(catalog, "accent"), state.accent);
    readStored(getFilterKey(catalog, "difficult"), state.difficult);
    readStored(getFilterKey(catalog, "hide"), state.hide);
    readStored(getFilterKey(catalog, "sort"), state.sort);
    state.category = KeyValues::getString(getFilterKey(catalog, "category"));
    state.teacher = KeyValues::getString(getFilterKey(catalog, "teacher"));
    return state;
}

// Points into _filters, so the pointer must not be kept across initManager, which rebuilds the
// vector.
const APIManager::FilterState* APIManager::getCurrentFilter() const {
    return _currentCatalog >= 0 && _currentCatalog < std::ssize(_filters) ? &_filters[_currentCatalog] : nullptr;
}

APIManager::FilterState APIManager::getFilterState(int catalog) const {
    return catalog >= 0 && catalog < std::ssize(_filters) ? _filters[catalog] : FilterState();
}

void APIManager::setCurrentCatalog(int catalog) {
    // Stored unchecked, because a catalogue without a filter is a valid choice. Code that indexes
    // _filters has to check the range, as getCurrentFilter does.
    _currentCatalog = catalog;
    resetPreviews();
}

// Enums are stored as decimal numbers, the form that readStored parses, so renumbering one changes
// the meaning of stored settings. `name` must match the one in readFilterState, or the value is
// not found again. The previews are dropped even when the value is the same or there is no filter
// to store it in.
template <class Value>
void APIManager::setFilterValue(Value FilterState::*member, const char* name, const Value& value) {
    if (getCurrentFilter()) {
        _filters[_currentCatalog].*member = value;
        const std::string key = getFilterKey(_currentCatalog, name);
        if constexpr (std::is_enum_v<Value>) {
            KeyValues::setString(key, std::to_string(static_cast<int>(value)));
        } else {
            KeyValues::setString(key, value);
        }
    }
    resetPreviews();
}

void APIManager::setCurrentSort(FilterSort sort) {
    setFilterValue(&FilterState::sort, "sort", sort);
}

void APIManager::setCurrentAccent(FilterAccent accent) {
    setFilterValue(&FilterState::accent, "accent", accent);
}

void APIManager::setCurrentDifficult(FilterDifficult difficult) {
    setFilterValue(&FilterState::difficult, "difficult", difficult);
}

void APIManager::setCurrentHide(FilterHide hide) {
    setFilterValue(&FilterState::hide, "hide", hide);
}

void APIManager::setCurrentCategory(const std::string& category) {
    setFilterValue(&FilterState::category, "category", category);
}

void APIManager::setCurrentTeacher(const std::string& teacher) {
    setFilterValue(&FilterState::teacher, "teacher", teacher);
}

bool APIManager::isDefaultFilter() const {
    const FilterState filter = getCurrentFilterState();
    return filter.accent == FilterAccent::None && filter.difficult == FilterDifficult::Any &&
           filter.hide == FilterHide::None && filter.category.empty() && filter.teacher.empty();
}

// Each setter stores its value and drops the previews, so resetPreviews runs five times here and
// an override must bear repeated calls.
void APIManager::resetFilter() {
    setCurrentAccent(FilterAccent::None);
    setCurrentDifficult(FilterDifficult::Any);
    setCurrentHide(FilterHide::None);
    setCurrentCategory({});
    setCurrentTeacher({});
}

void APIManager::requestSync() {
    const auto ids = CacheManager::getIDsByDataType(getPreviewDataType());
    if (ids.empty() || _isSyncInProgress) return;
    // Both outcomes below clear this flag; if one did not, no later sync could start.
    _isSyncInProgress = true;
    fetchJson(
        ApiRequest("/api2/common/progress").encodedField("ids", encodeList(ids)),
        [this](Json reply) { onHttpRequestSync(reply); }, [this] { _isSyncInProgress = false; });
}

void APIManager::onHttpRequestSync(Json reply) {
    _isSyncInProgress = false;
    std::vector<std::pair<std::string, SyncInfo>> statesByPath;
    for (const SyncInfo& state : reply.map(ZorvicStructs::parseSyncInfo)) {
        if (state.id.empty()) continue;
        // Only memory is changed here, on the UI thread. The files are collected with their paths
        // and written together on the worker.
        syncPreviewInfo(state, false);
        statesByPath.emplace_back(CacheManager::getDataPath(getPreviewDataType(), state.id), state);
    }
    runInBackground(
        [statesByPath = std::move(statesByPath), type = getManagerType(), generation = AccountGeneration()] {
            for (const auto& [path, state] : statesByPath) {
                // Checked before each file, so that a change of account during the loop stops the
                // remaining writes.
                if (generation.isCurrent()) CachedState::updatePreview(path, state, type);
            }
        });
}

void APIManager::syncPreviewInfoCache(const SyncInfo& state) const {
    if (state.id.empty() || !CacheManager::isDataExist(getPreviewDataType(), state.id)) return;
    CachedState::updatePreview(CacheManager::getDataPath(getPreviewDataType(), state.id), state, getManagerType());
}

void APIManager::syncInfo(const std::string& id, int phraseIndex, int commentCount, bool saveToCache) {
    // The index becomes a size_t further on, where -1 would turn into a huge number.
    if (phraseIndex < 0) return;
    commentCount = std::max(0, commentCount);
    if (int* count = findPhraseCommentCount(id, phraseIndex)) *count = commentCount;
    if (saveToCache) syncInfoCache(id, phraseIndex, commentCount);
}

void APIManager::syncInfoCache(const std::string& id, int phraseIndex, int commentCount) const {
    if (phraseIndex < 0 || !CacheManager::isDataExist(getDataType(), id)) return;
    CachedState::updatePhraseCommentCount(CacheManager::getDataPath(getDataType(), id), phraseIndex, commentCount);
}

void APIManager::like(const std::string& id, bool isLiked) {
    SyncInfo state;
    state.id = id;
    state.isLiked = ZorvicStructs::toSyncState(isLiked);
    // Shows and caches the mark before the service answers, with the id and the mark as the only
    // fields filled in.
    syncPreviewInfo(state, true);
    fetchJson(ApiRequest(likePath(getManagerType(), isLiked)).param("id", id), [this, state](Json reply) mutable {
        // The lambda has its own copy of the state, mutable so that the count can be read into it.
        // A reply without a count changes nothing more.
        if (reply.read("num_likes", state.numLikes)) syncPreviewInfo(state, true);
    });
}

}  // namespace zorvic
