/*
 * Reduces a tapped word to a form that can be looked up, and joins the fields of a card into lines
 * for display. The functions share no changing state, so their order is up to the caller, though
 * the particle and apostrophe steps expect lower case.
 */
#include "features/dictionary/lookup/word_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text/clean.h"
#include "base/text/split.h"

namespace zorvic::WordTexts {
namespace {

using namespace ZorvicStructs::WordFullInfoNamespace;

constexpr std::array<std::string_view, 6> kShortenedVerbs{"s", "d", "m", "ll", "re", "ve"};

void dropLeadingSpaces(std::string& text) {
    // For a text of nothing but spaces the search gives npos, and erase then clears it all.
    text.erase(0, text.find_first_not_of(' '));
}

// `stem` is what stands before "n't".
std::string negationOf(const std::string& stem) {
    // These three stems are not whole verbs: "won't" leaves "wo", "shan't" leaves "sha" and
    // "can't" leaves "ca". Others just get " not", as "do" from "don't".
    if (stem == "wo") return "will not";
    if (stem == "sha") return "shall not";
    if (stem == "ca") return "cannot";
    return stem + " not";
}

}  // namespace

// Returns a reference into `request`, which must outlive its use.
const std::string& lookedUp(const WordFullInfoRequestParams& request) {
    return request.expression_form.empty() ? request.word : request.expression_form;
}

std::string lettersOf(const std::string& text) {
    std::string letters = Utils::getLetterOnlyString(text);
    dropLeadingSpaces(letters);
    return letters;
}

std::string withoutParticles(std::string word) {
    // The space at the end of each particle keeps "another" whole. "to the end" loses "to " and
    // then "the ", which leaves "end".
    for (const std::string_view particle : {"a ", "an ", "to ", "the "}) {
        if (!word.starts_with(particle)) continue;
        word.erase(0, particle.size());
        dropLeadingSpaces(word);
    }
    return word;
}

std::string fixDialogueSymbols(std::string word) {
    for (const char symbol : {'-', ' '}) {
        // "- Hi" loses the dash, then the space. Without a dash the loop stops at once, so a
        // leading space alone stays; a lone "-" stays too, so the result is empty only for an
        // empty word.
        if (word.size() < 2 || word.front() != symbol) break;
        word.erase(0, 1);
    }
    return word;
}

std::string checkForApostrophes(const std::string& word) {
    // Without this check the negation rule below would turn it into "ai not".
    if (word == "ain't") return word;
    if (word.ends_with('\'')) return word.substr(0, word.size() - 1);
    const std::vector<std::string> parts = Utils::getPartedStringBy(word, "'");
    if (parts.size() < 2) return word;
    const std::string& head = parts[0];
    if (std::ranges::count(kShortenedVerbs, parts[1]) > 0) return head;
    if (parts[1] == "t" && head.size() >= 2 && head.ends_with('n')) return negationOf(head.substr(0, head.size() - 1));
    // Other words with an apostrophe, such as "o'clock", stay whole.
    return word;
}

std::string withArticle(const std::string& article, const std::string& word) {
    return article.empty() ? word : article + " " + word;
}

std::string headword(const WordBaseInfo& word) {
    return withArticle(word.article, word.baseWord.empty() ? word.word : word.baseWord);
}

std::string translationsLine(const WordFullInfo& card) {
    std::string line = " — " + card.baseInfo.translation;
    for (const PartOfSpeech& block : card.partsOfSpeech) {
        for (const std::string& translation : block.values) {
            // Compares with the text of the whole line, so a translation that is part of an
            // earlier one is left out as well: after "run away", "run" is not added.
            if (line.find(translation) == std::string::npos) line += ", " + translation;
        }
    }
    return line;
}

std::string formTitle(std::string name) {
    for (const char* persons : {"I/you/we/they", "he/she/it"}) {
        // Only the first match gets a line break, and a name without persons comes back unchanged.
        if (const size_t start = name.find(persons); start != std::string::npos) return name.insert(start, "\n");
    }
    return name;
}

}  // namespace zorvic::WordTexts
