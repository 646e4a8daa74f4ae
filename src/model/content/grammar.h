/*
 * Holds the data of a grammar exercise as a tree: the exercise owns its preview, its recommended
 * words and its subtitles, and each subtitle owns its tasks and expressions. Rubrics stand apart
 * as Category records. The parse functions return everything by value, and a field that is not
 * found in the JSON generally shows the default given here, with -1 for an unknown id.
 */
#pragma once

// Grammar exercises and their rubrics.

#include <string>
#include <utility>
#include <vector>

#include "model/filter.h"
#include "model/json_source.h"
#include "model/learner/word.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::GrammarStructs {

struct ExercisePreviewInfo {
    SyncInfo syncInfo;
    FilterDifficult difficulty = FilterDifficult::Easy;
    std::string title;
    int phrasesCount = 0;
    int teacher = -1;
    std::string img;
    int postDate = 0;
    std::vector<std::string> rootCatIds;

    // The reference points into this record and must not outlive it.
    const std::string& sortTitle() const { return title; }
    int sortDate() const { return postDate; }
};

// A word task of a phrase.
struct Zorvic {
    bool isExpression = false;
    std::string word;
    int index = 0;
    bool isMixed = false;
    std::string wordOrig;
    // The words on offer, each with whether the service gave it an index.
    std::vector<std::pair<std::string, bool>> mixedWords;
};

// Unlike Zorvic, this keeps the offers as plain words and marks one of them by its position
// instead of flagging each.
struct ZorvicWord {
    std::string word;
    // Used as a flag: parseZorvicWord sets it to 1 for any type but the default, even if no offers
    // follow.
    int hasMixedWords = 0;
    std::vector<std::string> mixedWords;
    // Stays -1 when no offer has an index.
    int mixedIndex = -1;
};

struct Subtitle {
    int id = -1;
    int position = 0;
    std::string textRu;
    std::string textEnClean;
    std::string audio;
    // Never read from JSON.
    std::vector<ZorvicWord> words;
    std::vector<Zorvic> zorvics;
    // Each carries the piece index of this phrase; the exercise's id is added only when the phrase
    // is read through parseExercise.
    std::vector<WordFullInfoNamespace::WordBaseInfo> expressions;
    int commentsCount = 0;
    std::string textEn;
};

struct ExerciseInfo {
    ExercisePreviewInfo preview;
    int id = -1;
    std::string content;
    std::string contentHtml;
    std::string videoPath;
    // Filled from the exercise's own teacher record, separately from the teacher number in the
    // preview.
    int teacherId = -1;
    std::string teacherName;
    std::vector<Subtitle> subtitles;
    std::vector<WordFullInfoNamespace::WordBaseInfo> recommendedWords;
};

struct Category {
    SyncInfo syncInfo;
    int tasksCount = 0;
    std::string nameEn;
    std::string nameRu;
};

ExercisePreviewInfo parseExercisePreview(const JsonSource& json);
ExerciseInfo parseExercise(const JsonSource& json);
Subtitle parseSubtitle(Json json);
Zorvic parseZorvic(Json json);
ZorvicWord parseZorvicWord(Json json);
Category parseCategory(const JsonSource& json);

}  // namespace zorvic::ZorvicStructs::GrammarStructs
