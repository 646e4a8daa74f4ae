/*
 * Requests exercises from the service, turns the replies into records, and keeps the cache and the
 * previews in step with what the learner does. For the catalogue, `listRequest` asks for a page,
 * `listItems` unpacks it and `cacheFilter` makes the same kind of selection among cached previews.
 * A full exercise is answered from the cache where possible and refreshed through `fetchExercise`.
 * Local progress and the comment counts of phrases are changed only for the exercise in
 * `currentExercise`, since its phrases are needed for both.
 */
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"

#include "core/localization/tr.h"
#include "features/video_exercises/data/saved_exercises.h"
#include "model/comment_type.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs;
using ViriruvuruzStructs::parseViriruvuruz;
using ViriruvuruzStructs::parseViriruvuruzPreview;

constexpr const char* kListPath = "/api/viriruvuruz/get_list.php";
constexpr const char* kLikedPath = "/api/viriruvuruz/get_liked.php";

ManagerTraits videoTraits() {
    return {.type = ManagerType::VideoExercises,
            .previewDataType = DataType::VideoPreview,
            .dataType = DataType::VideoInfo,
            .filterKeyPrefix = "viriruvuruz_",
            .catalogWords = {"all_", "started_", "favorite_", "saved_"},
            .savedCatalog = VirirUvuruzsAPIManager::kSaved};
}

// Sends only the filters that are set. For a sort order other than these two no `sort` goes out,
// and the order is left to the service.
void addFilter(ApiRequest& request, const FilterState& filter) {
    if (filter.difficult != FilterDifficult::Any) request.param("difficulty", static_cast<int>(filter.difficult));
    if (filter.accent != FilterAccent::None) request.param("accent", convertAccent(filter.accent));
    if (!filter.category.empty()) request.param("category", filter.category);
    if (filter.hide != FilterHide::None) request.param("hide_completed", static_cast<int>(filter.hide));
    if (filter.sort == FilterSort::AlphabetAscending) request.param("sort", "abc");
    if (filter.sort == FilterSort::DateDescending) request.param("sort", "date");
}

// The counterpart of `addFilter` for cached previews. An unset filter lets every preview through,
// and sorting is absent because this decides only what belongs in the list. When completed
// exercises are hidden, one at 99 percent stays and one at 100 goes.
bool passes(const ViriruvuruzPreviewInfo& preview, const FilterState& filter) {
    return (filter.difficult == FilterDifficult::Any || preview.difficulty == filter.difficult) &&
           (filter.hide != FilterHide::Completed || preview.syncInfo.userProgress < 100) &&
           (filter.accent == FilterAccent::None || std::ranges::count(preview.accents, filter.accent) > 0) &&
           (filter.category.empty() || preview.category == filter.category);
}

VirirUvuruzsAPIManager::Filter catalogCondition(int catalog) {
    switch (catalog) {
        case VirirUvuruzsAPIManager::kAll:
            return [](const auto&) { return true; };
        case VirirUvuruzsAPIManager::kStarted:
            return [](const auto& preview) { return preview.syncInfo.isStarted(); };
        case VirirUvuruzsAPIManager::kFavorite:
            return [](const auto& preview) { return preview.syncInfo.isLiked == SyncParameterState::Yes; };
        case VirirUvuruzsAPIManager::kSaved:
            // The saved ids are collected once, when the condition is made, so the cache is not
            // searched again for each preview. An exercise saved later is seen only by a new
            // condition.
            return [saved = SavedExercises::ids()](const auto& preview) { return saved.contains(preview.syncInfo.id); };
        default:
            return [](const auto&) { return false; };
    }
}

bool isExercise(const ViriruvuruzInfo& record) {
    // An id of -1 stands for "no exercise". Callers use this to tell a cache miss or an unusable
    // reply from a real record.
    return record.id != -1;
}

void cacheExercise(int id, Json record) {
    CacheManager::saveData(record, CacheManager::getDataPath(DataType::VideoInfo, std::to_string(id)));
}

void fetchExercise(const std::string& id, VirirUvuruzsAPIManager::OnInfo onInfo, OnError onError) {
    const auto onReply = [onInfo = std::move(onInfo), onError](Json reply) {
        const ViriruvuruzInfo exercise = parseViriruvuruz(reply);
        if (!isExercise(exercise)) return callIfSet(onError);
        // The reply is stored as it came, so a later read from the cache parses the same data.
        // This happens before the callback, which can therefore count on the record being cached.
        cacheExercise(exercise.id, reply);
        callIfSet(onInfo, exercise);
    };
    fetchJson(ApiRequest("/api/viriruvuruz/get_info.php").param("id", id), onReply, onError);
}

// Null when the record has no such word, or the word has no such mark.
JsonValue* findAddedMark(JsonValue& record, int wordIndex) {
    if (wordIndex < 0 || !record["recommended_words"].at(wordIndex).has("is_added")) return nullptr;
    // The test above has shown that the list, the word and the mark exist, so these steps need no
    // checks. The result points into `record` and must not outlive it.
    return record.find("recommended_words")->editElements()[wordIndex].find("is_added");
}

}  // namespace

VirirUvuruzsAPIManager* VirirUvuruzsAPIManager::getInstance() {
    // Created on first use and never deleted, so the callbacks that capture `this`, and the
    // reporter inside, outlast their requests.
    static auto* instance = new VirirUvuruzsAPIManager;
    return instance;
}

VirirUvuruzsAPIManager::VirirUvuruzsAPIManager() : PreviewManager(videoTraits(), parseViriruvuruzPreview) {}

ApiRequest VirirUvuruzsAPIManager::listRequest() const {
    ApiRequest request(getCurrentCatalog() == kFavorite ? kLikedPath : kListPath);
    // The previews loaded so far give the offset: with 40 in the list, the next request asks for
    // 20 from offset 40.
    request.param("count", kPageSize).param("offset", std::ssize(previews()));
    addFilter(request, getCurrentFilterState());
    // Started exercises come from the general list, narrowed to 1 to 99 percent, which leaves out
    // the untouched and the completed.
    if (getCurrentCatalog() == kStarted) request.param("progress_min", 1).param("progress_max", 99);
    return request;
}

std::optional<Json> VirirUvuruzsAPIManager::listItems(Json reply) const {
    return itemsUnder(reply, "posts");
}

VirirUvuruzsAPIManager::Filter VirirUvuruzsAPIManager::cacheFilter() const {
    // Catalogue and filter are captured by value, so the condition keeps to the selection that was
    // current when it was made.
    return [isListed = catalogCondition(getCurrentCatalog()), filter = getCurrentFilterState()](const auto& preview) {
        return isListed(preview) && passes(preview, filter);
    };
}

void VirirUvuruzsAPIManager::requestViriruvuruz(const std::string& id, OnInfo onInfo, OnError onError) {
    const ViriruvuruzInfo cached = parseViriruvuruz(CacheManager::getString(DataType::VideoInfo, id));
    if (!isExercise(cached)) return fetchExercise(id, std::move(onInfo), std::move(onError));
    // Sent without callbacks, so the caller is not answered a second time and a failed refresh
    // goes unnoticed while the cached exercise is shown.
    fetchExercise(id, {}, {});
    callIfSet(onInfo, cached);
}

void VirirUvuruzsAPIManager::requestSearch(const std::string& query, int offset, OnList onList, OnError onError) {
    const auto onReply = [this, onList = std::move(onList), onError](Json reply) {
        const std::optional<Json> items = listItems(reply);
        // A reply without a readable list counts as a failure, so the caller does not mistake it
        // for a search with no results.
        items ? callIfSet(onList, remember(*items)) : callIfSet(onError);
    };
    fetchJson(ApiRequest(kListPath).param("count", kPageSize).param("query", query).param("offset", offset), onReply,
              onError);
}

void VirirUvuruzsAPIManager::requestSimilar(const std::string& id, OnList onList, OnError onError) {
    fetchJson(
        ApiRequest("/api/viriruvuruz/get_similar.php").param("id", id),
        [this, onList = std::move(onList)](Json reply) { callIfSet(onList, remember(reply)); }, std::move(onError));
}

void VirirUvuruzsAPIManager::sendUserProgress(int userId, const std::string& postId, int mistakesCounter,
                                              int pieceIndex, OnDone onSuccess, OnError onError) {
    // `pieceIndex` counts from zero, so solving piece 4 means that 5 are solved. For an exercise
    // other than the current one the number of phrases is unknown here, so its preview stays as it
    // is and only the report goes out.
    if (isCurrentExercise(postId)) advanceLocalProgress(postId, pieceIndex + 1);
    _reporter.send({userId, postId, mistakesCounter, pieceIndex}, std::move(onSuccess), std::move(onError));
}

void VirirUvuruzsAPIManager::saveOfflineProgress(int userId, const std::string& postId, int mistakesCounter,
                                                 int pieceIndex) {
    // Sends nothing and leaves the preview alone. The report waits for `sendOfflineProgress`,
    // unless a newer one replaces it first.
    OfflineProgress::keep({userId, postId, mistakesCounter, pieceIndex});
}

void VirirUvuruzsAPIManager::sendOfflineProgress(OnDone done) {
    _reporter.resendKept(std::move(done));
}

void VirirUvuruzsAPIManager::advanceLocalProgress(const std::string& id, int solvedCount) {
    const int phraseCount = std::ssize(currentExercise.phrases);
    SyncInfo state;
    state.id = id;
    state.solvedIndex = solvedCount;
    // Whole-number division rounds down, so 100 is not reached before the last phrase: 7 of 8
    // gives 700 / 8 = 87. An exercise without phrases gives 0 instead of a division by zero.
    const int wholePercent = phraseCount == 0 ? 0 : solvedCount * 100 / phraseCount;
    state.userProgress = wholePercent;
    syncPreviewInfo(state, true);
}

void VirirUvuruzsAPIManager::changeCommentCount(const std::string& id, int phraseIndex, int change) {
    if (phraseIndex == kWholeItem) return changePreviewCommentCount(id, change);
    // `syncInfo` is given the new total, not the difference, so a count of 3 and a change of -1
    // pass 2. Without a count to start from, as for an exercise that is not the current one, the
    // change is dropped.
    if (const int* count = findPhraseCommentCount(id, phraseIndex)) syncInfo(id, phraseIndex, *count + change, true);
}

bool VirirUvuruzsAPIManager::isLocalizedTranslationExist(const ViriruvuruzInfo& exercise) {
    const auto isRussian = [](const VideoPhrase& phrase) {
        return ZorvicStringUtils::isRussianLetterExist(phrase.textRu);
    };
    // A single phrase with Russian letters is enough for false, unless the interface is Russian.
    // An exercise without phrases gives true.
    return currentLanguage() == "ru" || std::ranges::none_of(exercise.phrases, isRussian);
}

void VirirUvuruzsAPIManager::wordAndExpressionAddedToDictionary(int id, int wordIndex) {
    JsonValue record = JsonValue::parseOrNull(CacheManager::getString(DataType::VideoInfo, std::to_string(id)));
    if (JsonValue* isAdded = findAddedMark(record, wordIndex)) {
        *isAdded = 1;
        cacheExercise(id, record);
    }
    // Runs even if nothing could be marked, for instance because the exercise was not cached. The
    // reply then replaces the edited record with the service's own.
    fetchExercise(std::to_string(id), {}, {});
}

int* VirirUvuruzsAPIManager::findPhraseCommentCount(const std::string& id, size_t phraseIndex) {
    // A negative index turns into a huge unsigned number and fails the same bounds check.
    if (!isCurrentExercise(id) || phraseIndex >= currentExercise.phrases.size()) return nullptr;
    // Points into `currentExercise`, so it must be used before another exercise is assigned there.
    return &currentExercise.phrases[phraseIndex].commentsNumber;
}

bool VirirUvuruzsAPIManager::isCurrentExercise(const std::string& id) const {
    // The first test keeps the text "-1" from matching when no exercise is loaded.
    return isExercise(currentExercise) && id == std::to_string(currentExercise.id);
}

}  // namespace zorvic
