/*
 * Turns the service's texts into lists of words for a touchable text. Plain text is cleaned by
 * prepareString, split at spaces and then at line breaks, and each part goes through plainWord,
 * which looks for a link. Non-breaking spaces survive the split and become ordinary ones after it,
 * so the words they join stay one word. Marked-up phrases skip all this and take their pieces from
 * the phrase parser.
 */
#include "ui/widgets/text/formatted_word.h"

#include "base/text/phrase_markup.h"
#include "base/text/replace.h"
#include "base/text/split.h"
#include "base/utf8.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {
namespace {

using ZorvicStringUtils::getPartedBy;
using ZorvicStringUtils::replaceAll;

// Applied from top to bottom, and the order counts: <br> must be a line break before the spaces
// around breaks are removed. "one <br> two" becomes "one \n two", then "one\n two", then
// "one\ntwo".
constexpr std::pair<std::u16string_view, std::u16string_view> kReplacements[] = {
    {u"\r", u"\n"},  {u"\t", u""},     {u"<br>", u"\n"}, {u"<strong>", u""}, {u"</strong>", u""}, {u"<em>", u""},
    {u"</em>", u""}, {u"&amp;", u"&"}, {u" \n", u"\n"},  {u"\n ", u"\n"},    {u"\u2028 ", u" "},
};
constexpr std::u16string_view kAnchorStart = u"<a";
constexpr std::u16string_view kAnchorEnd = u"</a>";
constexpr std::u16string_view kLinkPrefixes[] = {u"https://", u"http://"};

// Lets the text inside an anchor tag split into words, so that its address stands alone.
void breakUpAnchors(std::u16string& text) {
    for (size_t start = text.find(kAnchorStart); start != text.npos; start = text.find(kAnchorStart, start)) {
        const size_t end = text.find(kAnchorEnd, start);
        // An anchor that is not closed stays as it is, and the search ends.
        if (end == text.npos) return;
        const size_t length = end + kAnchorEnd.size() - start;
        std::u16string anchor = text.substr(start, length);
        replaceNonBreakSpaces(anchor);
        text.replace(start, length, anchor);
        // Goes on behind the anchor by its new length, as each "&nbsp;" has shrunk from six
        // characters to one.
        start += anchor.size();
    }
}

FormattedWord plainWord(std::u16string text) {
    FormattedWord word{.text = std::move(text)};
    replaceNonBreakSpaces(word.text);
    // Comes after the replacement, because a link ends at an ordinary space.
    checkIsUrl(word);
    return word;
}

bool isWordCharacter(char16_t character) {
    return character == u'\'' || utf8::isLetterOrDigit(character);
}

}  // namespace

void prepareString(std::u16string& text) {
    for (const auto& [search, replacement] : kReplacements) replaceAll(text, search, replacement);
    breakUpAnchors(text);
}

void replaceNonBreakSpaces(std::u16string& text) {
    replaceAll(text, u"&nbsp;", u" ");
    replaceAll(text, u"\u00A0", u" ");
}

void checkIsUrl(FormattedWord& word) {
    for (const std::u16string_view prefix : kLinkPrefixes) {
        const size_t start = word.text.find(prefix);
        // A word with neither prefix stays unchanged; the first prefix found decides.
        if (start == word.text.npos) continue;
        // Cuts off what surrounds the address, such as the attribute name before it and the quote
        // and the tag's rest behind it. With no space or quote after it, the count is larger than
        // the text and substr stops at the end.
        word.text = word.text.substr(start, word.text.find_first_of(u" \"", start) - start);
        // The result goes into url alone, so the text that is shown keeps the bare address.
        word.url =
            utf8::toUtf16(ZorvicEnglishAPIManager::getInstance()->urlWithAutologinKey(utf8::fromUtf16(word.text)));
        return;
    }
}

std::vector<FormattedWord> wordsOfText(const std::string& text) {
    std::u16string prepared = utf8::toUtf16(text);
    prepareString(prepared);

    std::vector<FormattedWord> words;
    for (const std::u16string& piece : getPartedBy(prepared, u" ")) {
        const std::vector<std::u16string> lines = getPartedBy(piece, u"\n");
        for (size_t i = 0; i < lines.size(); ++i) {
            // Stands between two lines, so "two\nthree" gives three words: "two", the break and
            // "three".
            if (i > 0) words.push_back({.text = u"\n", .isTouchable = false});
            // Empty parts, as between two spaces in a row, make no word.
            if (!lines[i].empty()) words.push_back(plainWord(lines[i]));
        }
    }
    return words;
}

std::vector<FormattedWord> wordsOfPhrase(const std::string& markedUpPhrase) {
    std::vector<FormattedWord> words;
    for (const auto& piece : ZorvicStringUtils::phraseStringToVector(markedUpPhrase)) {
        words.push_back({.text = utf8::toUtf16(piece.text),
                         .expressionForm = utf8::toUtf16(piece.baseForm),
                         .isExpression = piece.isExpression});
    }
    return words;
}

std::pair<int, int> getWordStartEndIndexes(const std::u16string& word, int offset) {
    const int length = static_cast<int>(word.size());
    // Offsets count UTF-16 units, and one equal to the length already lies outside.
    if (offset < 0 || offset >= length) return {-1, -1};
    int start = offset;
    int end = offset;
    while (start > 0 && isWordCharacter(word[start - 1])) --start;
    while (end + 1 < length && isWordCharacter(word[end + 1])) ++end;
    // Both ends are inclusive: in "(don't)", offset 3 gives 1 and 5, without the brackets.
    return {start, end};
}

}  // namespace zorvic
