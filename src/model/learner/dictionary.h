#pragma once

// The learner's personal dictionary: saved words and phrases, and the stamp that tells whether they are current.

#include <cstdint>
#include <string>
#include <vector>

#include "model/json_source.h"
#include "model/learner/word.h"

namespace zorvic::ZorvicStructs::VideoDictionaryStructs {

inline constexpr int kNoStamp = -1;

enum class CatalogType { Words, Phrases };

enum class UpdateError {
    // The request failed, or its reply carried no stamp.
    NotConfirmed = 1,
};

struct DictionaryPhrase {
    int id = -1;
    int postId = -1;
    int pieceIndex = -1;
    std::string postType;
    std::string phraseRu;
    std::string phraseEn;
    std::string phraseAudio;

    bool operator==(const DictionaryPhrase&) const = default;
};

struct AddWordParameter {
    // Only the mass import sends it.
    std::string wordId;
    std::string word;
    int64_t postId = -1;
    int64_t pieceIndex = -1;
    // What is added; `word` stands in when it is empty.
    std::string baseWord;
    std::string translation;
    std::string partOfSpeech;
};

int parseTsFromTsAPI(const JsonSource& reply);
int parseTsFromWordsAPI(const JsonSource& reply);
int parseTsFromPhrasesAPI(const JsonSource& reply);
// Only the words that have an id in the dictionary.
std::vector<WordFullInfoNamespace::WordBaseInfo> parseWords(const JsonSource& reply);
DictionaryPhrase parseDictionaryPhrase(const JsonSource& json);
std::vector<DictionaryPhrase> parseDictionaryPhrases(const JsonSource& reply);

}  // namespace zorvic::ZorvicStructs::VideoDictionaryStructs
