#pragma once

// Text translation exercises, their rubrics and the service's checks of an answer.

#include <string>
#include <vector>

#include "model/filter.h"
#include "model/json_source.h"
#include "model/learner/word.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::TranslateStructs {

struct TranslatePreviewInfo {
    SyncInfo syncInfo;
    FilterDifficult difficulty = FilterDifficult::Easy;
    std::string postTitle;
    int phrasesCount = 0;
    int postDate = 0;
    std::string preview;
    std::vector<std::string> categories;

    const std::string& sortTitle() const { return postTitle; }
    int sortDate() const { return postDate; }
};

struct TeacherComment {
    // The MD5 of the normalised answer that was declined.
    std::string hash;
    std::string explanation;
    int status = 0;
};

struct CheckResultWords {
    bool isCorrect = false;
    std::string text;
    int consequtiveUserDiffType = kNotGiven;
    int consequtiveDiffType = kNotGiven;
};

struct PhraseCheckResult {
    std::vector<CheckResultWords> words;
    std::string bestMatchedPhrase;
    bool isCorrect = false;
    int sparePhrasesCount = 0;
};

struct TranslatePhraseInfo {
    int id = -1;
    std::string ru;
    std::vector<std::string> preparedOptions;
    std::vector<std::string> hints;
    int pieceIndex = 0;
    std::string userText;
    // The answer as it stood when a disagreement was last sent or revoked; never read from JSON.
    std::string disagreementText;
    bool disagreementSent = false;
    std::vector<TeacherComment> declinedHashes;
    int commentsCount = -1;
    PhraseCheckResult diffs;
};

struct TranslateInfo {
    TranslatePreviewInfo previewData;
    std::vector<TranslatePhraseInfo> phrases;
    std::string textRu;
    std::string additionalText;
    int userTaskId = 0;
    int correctPhrasesCount = 0;
    std::vector<WordFullInfoNamespace::WordBaseInfo> featuredWords;
    int currentPieceIndex = 0;
    std::string taskResultDescription;
};

struct RubricInfo {
    SyncInfo syncInfo;
    std::string nameRu;
    std::string nameEn;
    std::string slug;
    int count = 0;
};

TranslatePreviewInfo parseTranslatePreview(const JsonSource& json);
TranslateInfo parseTranslate(const JsonSource& json);
RubricInfo parseRubricInfo(const JsonSource& json);
std::vector<TranslatePhraseInfo> parsePhrases(Json array);
PhraseCheckResult parseResultInfo(Json json);
// The array's texts without their tags.
std::vector<std::string> parsePhraseArr(Json array);

// In percent, 0 to 100.
int calcUserProgress(int done, int total);

}  // namespace zorvic::ZorvicStructs::TranslateStructs
