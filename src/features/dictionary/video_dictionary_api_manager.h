#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>

#include "base/signal.h"
#include "core/content/api_manager.h"
#include "model/learner/dictionary.h"

namespace zorvic {

struct DictionaryList;

// The learner's saved words and phrases, in memory and in the file cache, kept in step with the service through one
// stamp. Any callback may be empty. Lives as long as the process. UI thread, callbacks and signals included.
class VideoDictionaryAPIManager : public APIManager {
public:
    using AddWordParameter = ZorvicStructs::VideoDictionaryStructs::AddWordParameter;
    using CatalogType = ZorvicStructs::VideoDictionaryStructs::CatalogType;
    using DictionaryPhrase = ZorvicStructs::VideoDictionaryStructs::DictionaryPhrase;
    using UpdateError = ZorvicStructs::VideoDictionaryStructs::UpdateError;
    using WordBaseInfo = ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;
    using OnUpdateError = std::function<void(UpdateError)>;
    using OnWords = std::function<void(const std::vector<WordBaseInfo>&)>;

    static constexpr int kNoId = -1;

    static VideoDictionaryAPIManager* getInstance();
    // Reads the current user's cache files.
    VideoDictionaryAPIManager();
    // Empties both lists. Whatever is under way changes nothing any more, and ends in its failure callback.
    void resetManager() override;

    // A list that is held already is delivered by sortDictionary, and then refreshed without another call.
    void requestUserWords(OnDone onDone = {}, OnError onError = {});
    void requestDictionaryPhrases(OnDone onDone = {}, OnError onError = {});
    // Calls back only if that catalogue and its sort are current, both now and when the worker has finished.
    void sortDictionary(OnDone onDone, CatalogType catalog, OnError onError = {});

    // Case is ignored, and an empty translation stands for any.
    bool isWordInDictionary(const std::string& word, const std::string& translation) const;
    int getUserWordID(const std::string& word, const std::string& translation) const;
    // The entry of the word, or else of its base word: the one that a "saved" mark stands for and a delete must take.
    int getUserWordID(const std::string& word, const std::string& baseWord, const std::string& translation) const;
    WordBaseInfo getDictionaryWordByIndex(int index) const { return _words.at(index); }

    // Succeeds before it returns when the word is there with that translation.
    void requestAddWord(const AddWordParameter& word, OnDone onDone, OnUpdateError onError);
    // By user word id.
    void requestDeleteWord(const std::vector<std::string>& ids, OnDone onDone, OnUpdateError onError);
    // The words show with the next requestUserWords.
    void requestAddMultipleWords(const std::vector<AddWordParameter>& words, const std::string& externalPostType,
                                 OnDone onDone, OnError onError);
    // One page of the service's own dictionary.
    void requestSearchList(const std::string& text, int offset, OnWords onWords, OnError onError);

    // By the exact English text.
    bool isPhraseInDictionary(const std::string& english) const;
    int getPhraseID(const std::string& english) const;
    DictionaryPhrase getDictionaryPhraseByIndex(int index) const { return _phrases.at(index); }
    void requestAddPhrase(const DictionaryPhrase& phrase, const std::string& postType, OnDone onDone,
                          OnUpdateError onError);
    void requestDeletePhrases(const std::vector<std::string>& ids, OnDone onDone, OnUpdateError onError);

    // The cache that AudioPlayer plays from. The path is empty for a sound that is not in it.
    static void startCacheAudio(std::vector<std::string> urls);
    static bool isSoundCached(const std::string& url);
    static std::string getSoundPath(const std::string& url);

    void setTimestamp(int timestamp);
    // Grows whenever the entries of that list may have changed; the stamp, which both lists share, need not.
    unsigned getRevision(CatalogType catalog) const { return _states[static_cast<size_t>(catalog)].revision; }

    // Emitted before the success callback, with an empty text, the user word id, the English text and the phrase's id.
    ZorvicSignal<const std::string&> _word_added_signal;
    ZorvicSignal<const std::string&> _word_deleted_signal;
    ZorvicSignal<const std::string&> _phrase_added_signal;
    ZorvicSignal<const std::string&> _phrase_deleted_signal;

    // Others only read these three. The lists are in display order.
    int _timestamp = ZorvicStructs::VideoDictionaryStructs::kNoStamp;
    std::vector<WordBaseInfo> _words;
    std::vector<DictionaryPhrase> _phrases;

private:
    struct ListState {
        // What the list and its file were last in step with. With none the file is not trusted, and the list is
        // fetched.
        int stamp = ZorvicStructs::VideoDictionaryStructs::kNoStamp;
        unsigned revision = 0;
        // Counts adds and deletes alone.
        unsigned edits = 0;
    };
    struct Callbacks {
        OnDone onDone;
        OnError onError;
    };
    using SortKey = std::pair<CatalogType, FilterSort>;
    using Waiters = std::shared_ptr<std::vector<Callbacks>>;

    ListState& stateOf(CatalogType catalog) { return _states[static_cast<size_t>(catalog)]; }
    FilterSort sortOf(CatalogType catalog) const { return getFilterState(static_cast<int>(catalog)).sort; }
    bool isCurrent(SortKey key) const;
    template <class Handler>
    auto unlessReset(Handler handler, OnError onError);
    void send(const ApiRequest& request, OnJson onJson, const OnError& onError);
    void sendUpdate(const ApiRequest& request, std::function<bool(Json)> apply, OnDone onDone, OnUpdateError onError);

    void requestList(CatalogType catalog, bool isEmpty, Callbacks callbacks);
    void fetchList(CatalogType catalog, const Callbacks& callbacks);
    void takeReply(CatalogType catalog, DictionaryList list, const std::string& body, const Callbacks& callbacks);
    void startSort(SortKey key, const Waiters& waiters);
    void install(CatalogType catalog, DictionaryList list);

    bool applyAddedWords(Json reply);
    bool applyDeletedWords(Json reply, const std::vector<std::string>& ids);
    bool applyAddedPhrase(Json reply, DictionaryPhrase phrase);
    bool applyDeletedPhrases(Json reply, const std::vector<std::string>& ids);
    void recordEdit(CatalogType catalog, int stamp, JsonValue::Array added, const std::set<int>& removedIds);

    std::array<ListState, 2> _states;
    std::map<SortKey, Waiters> _sorts_in_progress;
    unsigned _resets = 0;
};

inline VideoDictionaryAPIManager& dictionary() {
    return *VideoDictionaryAPIManager::getInstance();
}

}  // namespace zorvic
