/*
 * Reads the replies about the learner's dictionary: update stamps, saved words and saved phrases.
 * Word replies carry their data at the top level, while phrase replies wrap it in "response" and
 * count only when "status" is true. Phrase readers therefore go through confirmedResponse first.
 */
#include "model/learner/dictionary.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::VideoDictionaryStructs {
namespace {

Json confirmedResponse(Json reply) {
    // A refused reply becomes a null value, which then reads as kNoStamp or as an empty list, so
    // the callers need no check of their own.
    return reply["status"].asBool() ? reply["response"] : Json();
}

}  // namespace

int parseTsFromTsAPI(const JsonSource& reply) {
    return reply["ts"].asInt(kNoStamp);
}

int parseTsFromWordsAPI(const JsonSource& reply) {
    return parseTsFromTsAPI(reply);
}

int parseTsFromPhrasesAPI(const JsonSource& reply) {
    return parseTsFromTsAPI(confirmedResponse(reply));
}

std::vector<WordFullInfoNamespace::WordBaseInfo> parseWords(const JsonSource& reply) {
    auto words = reply["words"].map(WordFullInfoNamespace::parseWordBaseInfo);
    // An id of -1 marks a word that is not saved in the dictionary, so it is dropped after
    // parsing.
    std::erase_if(words, [](const auto& word) { return word.userWordId == -1; });
    return words;
}

DictionaryPhrase parseDictionaryPhrase(const JsonSource& json) {
    DictionaryPhrase phrase;
    json.read("id", phrase.id);
    json.read("post_id", phrase.postId);
    json.read("piece_index", phrase.pieceIndex);
    json.read("post_type", phrase.postType);
    json.read("phrase_ru", phrase.phraseRu);
    json.read("phrase_en", phrase.phraseEn);
    json.read("phrase_audio", phrase.phraseAudio);
    return phrase;
}

std::vector<DictionaryPhrase> parseDictionaryPhrases(const JsonSource& reply) {
    return mapEvery(confirmedResponse(reply)["phrases"], parseDictionaryPhrase);
}

}  // namespace zorvic::ZorvicStructs::VideoDictionaryStructs
