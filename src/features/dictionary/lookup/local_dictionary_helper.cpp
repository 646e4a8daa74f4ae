/*
 * Looks words up in JSON resources and makes a simple card from the translations it finds. The
 * interface language and the start of the word choose the file for a lookup, while the random
 * draws read a training file for each language. A file that can't be read is parsed as empty text,
 * so callers need no error path of their own.
 */
#include "features/dictionary/lookup/local_dictionary_helper.h"

#include <algorithm>

#include "base/random.h"
#include "base/text/ascii.h"
#include "core/localization/tr.h"
#include "engine/storage/paths.h"
#include "features/dictionary/lookup/word_texts.h"

namespace zorvic::LocalDictionaryHelper {
namespace {

const std::string kFolder = "local_dictionary/";

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), ascii::toLower<char>);
    return text;
}

JsonValue readDocument(const std::string& path) {
    return JsonValue::parseOrNull(Paths::readResource(path).value_or(""));
}

std::string trainingFile(const std::string& language) {
    return kFolder + "trainings/training_" + language + ".json";
}

}  // namespace

std::vector<std::string> getTranslations(const std::string& word) {
    // With the language "de", "Apple" is looked up in "local_dictionary/de/a.json" under the key
    // "apple". The path and the key are both lowered, so the case of the tapped word doesn't
    // matter.
    const JsonValue words = readDocument(lowered(kFolder + currentLanguage() + "/" + word.substr(0, 1) + ".json"));
    return words[lowered(word)].strings();
}

WordFullInfo getCard(const WordFullInfoRequestParams& request) {
    const std::string& word = WordTexts::lookedUp(request);
    const std::vector<std::string> translations = getTranslations(word);
    WordFullInfo card;
    // Must come before front(), which is undefined for an empty vector.
    if (translations.empty()) return card;
    card.baseInfo.word = word;
    card.baseInfo.translation = translations.front();
    // Of three translations the first is the main one, and the other two go into the block.
    if (translations.size() > 1) {
        card.partsOfSpeech.push_back({.isBaseForm = true, .values = {translations.begin() + 1, translations.end()}});
    }
    return card;
}

std::vector<std::string> getRandomEnWords(int count) {
    return getRandomWords(count, trainingFile("en"));
}

std::vector<std::string> getRandomLocaleWords(int count) {
    return getRandomWords(count, trainingFile(currentLanguage()));
}

// Draws with replacement, so five words can come from a list of three. The check for an empty list
// keeps the loop from asking for a random number below 0; a count of zero or less draws nothing.
std::vector<std::string> getRandomWords(int count, const std::string& path) {
    const std::vector<std::string> all = readDocument(path).view().strings();
    std::vector<std::string> drawn;
    while (!all.empty() && std::ssize(drawn) < count) drawn.push_back(all[Random::below(static_cast<int>(all.size()))]);
    return drawn;
}

}  // namespace zorvic::LocalDictionaryHelper
