#pragma once

// The full card of a word, and what it is asked for with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/learner/word.h"

namespace zorvic::ZorvicStructs::WordFullInfoNamespace {

struct WordFullInfoRequestParams {
    std::string word;
    int64_t post_id = -1;
    int64_t piece_index = -1;
    std::string parent_expression;
    // The expression as written in the text; when set, it is what is looked up.
    std::string expression_form;
    std::string translation;
    bool is_expression = false;
    // The tapped word as written in the text.
    std::string source_word;
};

struct SynonymGrope {
    int synonymGroup = 0;
    bool isMain = false;
    std::vector<std::string> values;
};

// A block of meanings.
struct PartOfSpeech {
    bool isBaseForm = false;
    std::string nameEn;
    std::string partOfSpeech;
    std::string partOfSpeechRu;
    std::string article;
    std::string description;
    std::vector<std::string> values;
    // The same translations in groups, the main one first.
    std::vector<SynonymGrope> synonymGroups;
};

struct Form {
    std::string key;
    std::vector<std::string> words;
};

struct VideoPieceInfo {
    int id = -1;
    int postId = -1;
    int pieceIndex = -1;
    std::string phraseEn;
    std::string phraseRu;
    int length = 0;
    int weight = 0;
    std::string videoUrl;
    std::string posterUrl;
};

struct WordFullInfo {
    WordBaseInfo baseInfo;
    std::string word;
    std::string transcriptionUk;
    std::string transcriptionUs;
    std::string description;
    // No two have the same English name.
    std::vector<PartOfSpeech> partsOfSpeech;
    std::vector<Form> forms;
    std::vector<VideoPieceInfo> videos;
    std::vector<Speaker> slowSpeakers;
};

// `language` is the code of the interface language: "ru" gets one more block of meanings.
WordFullInfo parseWordFullInfo(Json json, std::string_view language);
std::vector<SynonymGrope> formSynonimGropes(Json values);
void parseTranscriptions(Json transcriptions, WordFullInfo& card);
std::vector<std::string> getSpeakersURLs(Json array);
// Each speaker claims the first unclaimed URL that holds its slug.
void parseSpeakers(std::vector<std::string> urls, WordFullInfo& card, Json speakers);
std::vector<VideoPieceInfo> getVideos(Json array);
std::vector<std::string> getVideoUrls(Json array);

}  // namespace zorvic::ZorvicStructs::WordFullInfoNamespace
