/*
 * Turns the JSON record of one phrase exercise into an AudiozorvicPreviewInfo. The fields are
 * filled one after another: each nested array of the word set goes through parseOfferedWords and
 * each expression through parseExpression. The sync id is rebuilt once the post and piece numbers
 * have been read.
 */
#include "model/content/audio_phrase.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::AudiozorvicStructs {
namespace {

// A word made of digits comes as a number.
std::vector<std::string> parseOfferedWords(Json array) {
    std::vector<std::string> words;
    // Elements that are neither text nor an integer are dropped, so the result can be shorter than
    // the array.
    for (Json word : array.elements()) {
        if (word.isString()) words.push_back(word.asString());
        if (word.isInt()) words.push_back(std::to_string(word.asInt()));
    }
    return words;
}

WordFullInfoNamespace::WordBaseInfo parseExpression(Json json) {
    return {.word = json["expression"].asString(), .translation = json["translation"].asString()};
}

}  // namespace

AudiozorvicPreviewInfo parseAudiozorvicPreviewInfo(Json json) {
    AudiozorvicPreviewInfo phrase;
    phrase.syncInfo = parseSyncInfo(json);
    phrase.words = json["words"].strings();
    for (Json step : json["wordset"].elements()) {
        if (step.isArray()) phrase.wordset.push_back(parseOfferedWords(step));
    }
    // The second key is tried only when the first read returns false.
    json.read("translation", phrase.translation) || json.read("phrase_ru", phrase.translation);
    json.read("phrase_en_clean", phrase.phraseEnClean) || json.read("phrase_en", phrase.phraseEnClean);
    json.read("phrase_en_dirty", phrase.phraseEnDirty);
    json.read("audio", phrase.audio);
    json.read("post_title", phrase.postTitle);
    json.read("post_id", phrase.postId);
    readIntOrNumericText(json, "piece_index", phrase.pieceIndex);
    // -1 marks a number that was not read, and then the id from parseSyncInfo stays. Post 12 with
    // piece 3 gives "12_3".
    if (phrase.postId != -1 && phrase.pieceIndex != -1) {
        phrase.syncInfo.id = std::to_string(phrase.postId) + "_" + std::to_string(phrase.pieceIndex);
    }
    phrase.expressions = json["expressions"].map(parseExpression);
    return phrase;
}

}  // namespace zorvic::ZorvicStructs::AudiozorvicStructs
