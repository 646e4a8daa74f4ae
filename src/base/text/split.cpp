/*
 * Joins pieces and cuts text, either at a separator or, for subtitles, by a scan that keeps marked
 * stretches in one word. getWordsFromSubtitle first reduces expression tags to their bare form,
 * then consumes the line from the front: takeMarked gets the first chance at each position, and
 * what it declines is a space that ends the word or a character that joins it.
 */
#include "base/text/split.h"

#include <utility>

namespace zorvic::ZorvicStringUtils {

std::vector<std::string> getStringPartedBySpaces(const std::string& text) {
    return getPartedBy(text, " ");
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, so a later piece equal to the first still gets its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {
namespace {

struct Marker {
    std::string_view opening;
    std::string_view closing;
};

constexpr Marker kMarkers[] = {{"<expr>", "</expr>"}, {"[explanation: ", "]"}, {"{", "}"}};

std::string withBareExpressionTags(std::string_view subtitle) {
    constexpr std::string_view kTagStart = "<expr";
    std::string text(subtitle);
    for (size_t at = text.find(kTagStart); at != text.npos; at = text.find(kTagStart, at + 1)) {
        const size_t attributes = at + kTagStart.size();
        const size_t end = text.find('>', attributes);
        if (end == text.npos) {
            // Without its "<" an unfinished tag is no marker and stays as text.
            text.erase(at, 1);
        } else {
            text.erase(attributes, end - attributes);
        }
    }
    return text;
}

// Moves a marked stretch from the front of `rest` to the word. One that is never closed runs to the end.
bool takeMarked(std::string_view& rest, std::string& word) {
    for (const auto& [opening, closing] : kMarkers) {
        if (!rest.starts_with(opening)) continue;
        rest.remove_prefix(opening.size());
        const std::string_view content = rest.substr(0, rest.find(closing));
        word += content;
        // An unclosed stretch has no closing marker to remove, and removing more than is left is
        // undefined.
        rest.remove_prefix(std::min(content.size() + closing.size(), rest.size()));
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> getPartedStringBy(const std::string& text, std::string_view separator) {
    return ZorvicStringUtils::getPartedBy(text, separator);
}

std::vector<std::string> getWordsFromSubtitle(std::string_view subtitle) {
    const std::string text = withBareExpressionTags(subtitle);
    std::vector<std::string> words;
    std::string word;
    for (std::string_view rest = text; !rest.empty();) {
        if (takeMarked(rest, word)) continue;
        if (rest.front() == ' ') {
            // Two spaces in a row give an empty word; a single one at the end adds none.
            words.push_back(std::exchange(word, {}));
        } else {
            word += rest.front();
        }
        rest.remove_prefix(1);
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace zorvic::Utils
