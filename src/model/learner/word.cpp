/*
 * Reads the basic data of a word from replies that name the same thing differently, and converts
 * accents. parseWordBaseInfo tries the names in order and takes the first that can be read. The
 * recordings it finds are bare addresses, so their accent is taken from the address, while
 * parseSpeaker reads a recording that has an accent code.
 */
#include "model/learner/word.h"

#include <utility>

#include "model/reading.h"

namespace zorvic::ZorvicStructs::WordFullInfoNamespace {
namespace {

SpeakerAccent accentOfUrl(const std::string& url) {
    if (url.find("_UK") != url.npos) return SpeakerAccent::British;
    return url.find("_US") != url.npos ? SpeakerAccent::American : SpeakerAccent::None;
}

void addSpeakerFromSoundUrl(WordBaseInfo& word, Json soundUrl) {
    std::string url = soundUrl.asString();
    // Braced members are initialized in order, so accentOfUrl sees the address before it is moved
    // from.
    if (!url.empty()) word.speakers.push_back({.accent = accentOfUrl(url), .url = std::move(url)});
}

}  // namespace

WordBaseInfo parseWordBaseInfo(Json json) {
    WordBaseInfo word;
    // || stops at the first success: with "base_word_id" 5 and "id" 9 the word's id is 5. The last
    // try takes a "word_id" written as text.
    json.read("base_word_id", word.wordId) || json.read("word_id", word.wordId) || json.read("id", word.wordId) ||
        readNumericText(json, "word_id", word.wordId);
    json.read("ru_word", word.translation) || json.read("translation", word.translation) ||
        json.read("translate", word.translation);
    json.read("user_word_id", word.userWordId);
    json.read("post_id", word.postId);
    json.read("piece_index", word.pieceIndex);
    json.read("is_expression", word.isExpression);
    json.read("is_base_form", word.isBaseForm);
    json.read("word", word.word);
    json.read("base_word", word.baseWord);
    json.read("article", word.article);
    json.read("part_of_speech", word.partOfSpeech);
    // Holds even if "is_expression" said false, so it must come after that read.
    if (word.partOfSpeech == kExpression) word.isExpression = true;

    // A "sound_url" that is present wins, even an empty one, and "speakers" is then ignored.
    if (json.has("sound_url")) {
        addSpeakerFromSoundUrl(word, json["sound_url"]);
    } else {
        for (Json url : json["speakers"].elements()) addSpeakerFromSoundUrl(word, url);
    }
    return word;
}

Speaker parseSpeaker(Json json) {
    Speaker speaker;
    json.read("id", speaker.id);
    json.read("url", speaker.url);
    speaker.accent = convertAccent(json["accent"].asString());
    return speaker;
}

// A speaker's accents have the numbers of the filter's.
SpeakerAccent convertAccent(const std::string& code) {
    return static_cast<SpeakerAccent>(ZorvicStructs::convertAccent(code));
}

std::string convertAccent(SpeakerAccent accent) {
    return accent == SpeakerAccent::British ? "uk" : ZorvicStructs::convertAccent(static_cast<FilterAccent>(accent));
}

}  // namespace zorvic::ZorvicStructs::WordFullInfoNamespace
