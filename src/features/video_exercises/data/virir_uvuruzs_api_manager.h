#pragma once

#include <functional>
#include <string>

#include "core/content/preview_manager.h"
#include "features/video_exercises/data/progress_reporter.h"
#include "features/video_exercises/data/records.h"

namespace zorvic {

// The client of the service's video exercises. It also holds what the feature's screens hand to one another:
// `currentPreview`, `currentExercise` and `phrasesListCount`. UI thread.
class VirirUvuruzsAPIManager : public PreviewManager<ViriruvuruzPreviewInfo> {
public:
    using OnInfo = std::function<void(const ViriruvuruzInfo&)>;

    enum Catalog { kAll, kStarted, kFavorite, kSaved };
    static constexpr int kPageSize = 20;
    static constexpr int kAllPhrases = -1;

    static VirirUvuruzsAPIManager* getInstance();
    VirirUvuruzsAPIManager();

    // Answers once: before it returns if the exercise is cached, and then the reply only refreshes the cache.
    void requestViriruvuruz(const std::string& id, OnInfo onInfo, OnError onError);
    // Neither sorts its list, nor drops a reply that a newer request has overtaken.
    void requestSearch(const std::string& query, int offset, OnList onList, OnError onError);
    void requestSimilar(const std::string& id, OnList onList, OnError onError);

    // Reports a solved phrase, and moves the open exercise's preview on at once. It is kept until it has arrived.
    void sendUserProgress(int userId, const std::string& postId, int mistakesCounter, int pieceIndex,
                          OnDone onSuccess = {}, OnError onError = {});
    void saveOfflineProgress(int userId, const std::string& postId, int mistakesCounter, int pieceIndex);
    // `done` runs when the current learner's last kept report has arrived, or at once if there is none.
    void sendOfflineProgress(OnDone done = {});

    // For a comment that was added to, or deleted from, one phrase or the whole exercise (kWholeItem).
    void changeCommentCount(const std::string& id, int phraseIndex, int change);

    // False when the service had only Russian translations for a learner who reads another language.
    static bool isLocalizedTranslationExist(const ViriruvuruzInfo& exercise);
    // Marks a recommended word of the cached exercise as added, until the service's own record arrives.
    void wordAndExpressionAddedToDictionary(int id, int wordIndex);

    // The full exercise that was loaded last.
    ViriruvuruzInfo currentExercise;
    // How many of its phrases the phrase list shows.
    int phrasesListCount = kAllPhrases;

private:
    ApiRequest listRequest() const override;
    std::optional<Json> listItems(Json reply) const override;
    Filter cacheFilter() const override;
    int* findPhraseCommentCount(const std::string& id, size_t phraseIndex) override;

    bool isCurrentExercise(const std::string& id) const;
    void advanceLocalProgress(const std::string& id, int solvedCount);

    ProgressReporter _reporter;
};

inline VirirUvuruzsAPIManager& videoExercises() {
    return *VirirUvuruzsAPIManager::getInstance();
}

}  // namespace zorvic
