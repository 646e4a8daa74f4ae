#pragma once

#include <string>
#include <vector>

#include "core/api/api_request.h"
#include "core/cache/data_type.h"
#include "model/filter.h"
#include "model/sync_info.h"

namespace zorvic {

enum class ManagerType {
    VideoExercises = 0,
    Grammar = 1,
    Translations = 2,
    Podcasts = 3,
    Mailing = 4,
    Tests = 5,
    Duel = 6,
    NewContent = 7,
    Dictionary = 8,
    TranslateDay = 9,
    Books = 10,
    AudioExercises = 11,
    Dialogues = 12,
};

// The constants of one content manager.
struct ManagerTraits {
    ManagerType type;
    // How list items and full records are cached.
    DataType previewDataType = DataType::None;
    DataType dataType = DataType::None;
    // For the settings keys of the filters: "book_", and a word such as "all_" for each catalogue that has a filter, by
    // catalogue number. Without a prefix every key is the empty one.
    std::string filterKeyPrefix = {};
    std::vector<std::string> catalogWords = {};
    // The catalogue that lists only what is saved for offline use, or -1.
    int savedCatalog = -1;
    ZorvicStructs::FilterSort defaultSort = ZorvicStructs::FilterSort::RatingDescending;
};

// What all content managers share: a stored filter for each catalogue, the check for stale list replies, progress sync
// and likes. One that keeps a list of previews derives from PreviewManager. Managers live as long as the process. UI
// thread.
class APIManager {
public:
    using FilterAccent = ZorvicStructs::FilterAccent;
    using FilterDifficult = ZorvicStructs::FilterDifficult;
    using FilterHide = ZorvicStructs::FilterHide;
    using FilterSort = ZorvicStructs::FilterSort;
    using FilterState = ZorvicStructs::FilterState;
    using SyncInfo = ZorvicStructs::SyncInfo;

    explicit APIManager(ManagerTraits traits);
    virtual ~APIManager() = default;
    APIManager(const APIManager&) = delete;
    APIManager& operator=(const APIManager&) = delete;

    // Goes to the first catalogue and reads the current user's stored filters.
    void initManager();
    // For a change of account or language. The filters stay.
    virtual void resetManager() { resetPreviews(); }
    // Makes the next list request start from the beginning. Each of the setters below calls it.
    virtual void resetPreviews() {}

    ManagerType getManagerType() const { return _traits.type; }
    FilterSort getDefaultSort() const { return _traits.defaultSort; }
    DataType getPreviewDataType() const { return _traits.previewDataType; }
    DataType getDataType() const { return _traits.dataType; }
    bool isSavedCatalog(int catalog) const { return catalog >= 0 && catalog == _traits.savedCatalog; }
    std::string getFilterKey(int catalog, const std::string& name) const;

    int getCurrentCatalog() const { return _currentCatalog; }
    // Null for a catalogue without a filter; the getters then give a default state's values, and setters store nothing.
    const FilterState* getCurrentFilter() const;
    FilterState getCurrentFilterState() const { return getFilterState(_currentCatalog); }
    virtual FilterSort getCurrentSort() const { return getCurrentFilterState().sort; }
    FilterAccent getCurrentAccent() const { return getCurrentFilterState().accent; }
    FilterDifficult getCurrentDifficult() const { return getCurrentFilterState().difficult; }
    FilterHide getCurrentHide() const { return getCurrentFilterState().hide; }
    std::string getCurrentCategory() const { return getCurrentFilterState().category; }
    std::string getCurrentTeacher() const { return getCurrentFilterState().teacher; }

    void setCurrentCatalog(int catalog);
    void setCurrentSort(FilterSort sort);
    void setCurrentAccent(FilterAccent accent);
    void setCurrentDifficult(FilterDifficult difficult);
    void setCurrentHide(FilterHide hide);
    void setCurrentCategory(const std::string& category);
    void setCurrentTeacher(const std::string& teacher);
    // Neither of these two concerns the sort.
    bool isDefaultFilter() const;
    void resetFilter();

    // Asks the service for the state of every cached item, unless it is being asked already.
    void requestSync();
    // Gives the loaded item what the state reports, and with `saveToCache` its cached file too.
    virtual void syncPreviewInfo(const SyncInfo& /*state*/, bool /*saveToCache*/) {}
    void syncPreviewInfoCache(const SyncInfo& state) const;
    // Sets the comment count of an item's phrase in the open record, and with `saveToCache` in the cached one.
    void syncInfo(const std::string& id, int phraseIndex, int commentCount, bool saveToCache);
    void syncInfoCache(const std::string& id, int phraseIndex, int commentCount) const;

    // The mark changes at once, the count when the service has answered.
    void like(const std::string& id, bool isLiked);

protected:
    FilterState getFilterState(int catalog) const;

    // Starts a list request, which supersedes every earlier one for good.
    unsigned beginListRequest() { return ++_newestListRequest; }
    // Whether that request's outcome is still wanted.
    bool needCallback(unsigned listRequest) const { return listRequest == _newestListRequest; }

    // Where the open record keeps a phrase's comment count; null when it has another id, or no such phrase.
    virtual int* findPhraseCommentCount(const std::string& /*id*/, size_t /*phraseIndex*/) { return nullptr; }

private:
    FilterState readFilterState(int catalog) const;
    template <class Value>
    void setFilterValue(Value FilterState::*member, const char* name, const Value& value);
    void onHttpRequestSync(Json reply);

    ManagerTraits _traits;
    // By catalogue number.
    std::vector<FilterState> _filters;
    int _currentCatalog = 0;
    unsigned _newestListRequest = 0;
    bool _isSyncInProgress = false;
};

}  // namespace zorvic
