/*
 * Cuts a phrase into words while keeping each marked expression whole. phraseStringToVector needs
 * its order of steps: it resolves alternatives, replaces each expression with a numbered mark free
 * of spaces, resolves the alternatives left over, then splits at spaces and lets makeWord put the
 * expressions back. phraseStringToVectorByRegex finds the mark-up with patterns but uses the same
 * marks and the same last step. Both drop the placeholder byte from the input, so that only marks
 * contain it.
 */
#include "base/text/phrase_markup.h"

#include <optional>
#include <regex>
#include <string_view>

#include "base/text/split.h"

namespace zorvic::ZorvicStringUtils {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr std::string_view kOpening = "<expr";
constexpr std::string_view kClosing = "</expr>";
// Stands for an expression while the phrase is cut into words. The byte never occurs in UTF-8.
constexpr char kPlaceholder = '\xFF';
// Matching takes stack for each character.
constexpr size_t kLongestPhraseForRegex = 500;

struct Expression {
    std::string shown;
    // Unset when the element has no readable data-base; makeWord then uses the shown word.
    std::optional<std::string> baseForm;
};

// No mark-up spans a line break.
size_t findOnLine(std::string_view text, std::string_view wanted, size_t from) {
    const size_t at = text.find(wanted, from);
    return at != kNone && text.substr(from, at - from).find_first_of("\r\n") == kNone ? at : kNone;
}

std::optional<std::string> baseFormOf(std::string_view element) {
    constexpr std::string_view kAttribute = "data-base=\"";
    const size_t at = element.find(kAttribute);
    if (at == kNone) return std::nullopt;
    element.remove_prefix(at + kAttribute.size());
    const size_t end = element.find('"');
    if (end == kNone) return std::nullopt;
    return std::string(element.substr(0, end));
}

// Turns the tag from `open` to `close` into its first alternative, if it has several.
bool keepFirstAlternative(std::string& text, size_t open, size_t close) {
    const size_t comma = findOnLine(std::string_view(text).substr(0, close), ",", open);
    if (comma == kNone) return false;
    // The end goes first so that `open` stays valid: "<big, large>" becomes "<big", then "big".
    text.erase(comma, close + 1 - comma);
    text.erase(open, 1);
    return true;
}

// Runs before the expressions are taken out, because their shown text is not searched again: in an
// element around "<gave, give> up" the inner choice becomes "gave". Expression tags are skipped,
// so a comma in data-base starts no alternative.
void resolveOuterAlternatives(std::string& text) {
    for (size_t open = text.find('<'); open != kNone; open = text.find('<', open + 1)) {
        const std::string_view rest = std::string_view(text).substr(open);
        if (rest.starts_with(kOpening) || rest.starts_with("</expr")) continue;
        size_t close = rest.find('>');
        // A first ">" that ends a bare expr tag belongs to that tag, so the next one is tried.
        if (close != kNone && rest.substr(0, close).ends_with("expr")) close = rest.find('>', close + 1);
        if (close != kNone) keepFirstAlternative(text, open, open + close);
    }
}

std::string markOf(size_t expressionNumber) {
    return kPlaceholder + std::to_string(expressionNumber) + kPlaceholder;
}

// Leaves a mark in place of each element.
std::vector<Expression> takeExpressions(std::string& text) {
    std::vector<Expression> expressions;
    for (size_t open = text.find(kOpening); open != kNone; open = text.find(kOpening, open + 1)) {
        const size_t tagEnd = findOnLine(text, ">", open);
        const size_t close = findOnLine(text, kClosing, tagEnd);
        // An unfinished opening tag ends up here too: a search from kNone finds nothing.
        if (close == kNone) continue;
        const size_t length = close + kClosing.size() - open;
        // The number is taken before the push, so it is the index of the new entry.
        const std::string mark = markOf(expressions.size());
        expressions.push_back({text.substr(tagEnd + 1, close - tagEnd - 1), baseFormOf(text.substr(open, length))});
        text.replace(open, length, mark);
    }
    return expressions;
}

void resolveRemainingAlternatives(std::string& text) {
    // Searches again from the same place after a replacement, as the first alternative may itself
    // start with "<". Each turn shortens the text or moves `open` on.
    for (size_t open = text.find('<'); open != kNone; open = text.find('<', open)) {
        const size_t close = findOnLine(text, ">", open);
        if (close == kNone) {
            ++open;
        } else if (!keepFirstAlternative(text, open, close)) {
            open = close;
        }
    }
}

PhraseWord makeWord(const std::string& marked, const std::vector<Expression>& expressions) {
    PhraseWord word;
    const Expression* first = nullptr;
    bool isNumber = false;
    // Pieces alternate between plain text and numbers: mark 0 in parentheses gives "(", "0" and
    // ")". A word that starts with a mark has an empty first piece, which keeps the alternation.
    for (const std::string& piece : getPartedBy(marked, {&kPlaceholder, 1})) {
        const Expression* expression = isNumber ? &expressions[std::stoul(piece)] : nullptr;
        word.text += expression ? expression->shown : piece;
        if (!first) first = expression;
        isNumber = !isNumber;
    }
    word.isExpression = first != nullptr;
    // With several expressions in a word, the first gives the base form.
    if (first) word.baseForm = first->baseForm.value_or(word.text);
    for (std::string* text : {&word.text, &word.baseForm}) {
        std::erase_if(*text, [](char c) { return c == '[' || c == ']'; });
    }
    return word;
}

std::vector<PhraseWord> makeWords(const std::string& text, const std::vector<Expression>& expressions) {
    std::vector<PhraseWord> words;
    for (const std::string& marked : getStringPartedBySpaces(text)) words.push_back(makeWord(marked, expressions));
    return words;
}

std::string withoutPlaceholders(std::string phrase) {
    std::erase(phrase, kPlaceholder);
    return phrase;
}

}  // namespace

std::vector<PhraseWord> phraseStringToVector(const std::string& phrase) {
    std::string text = withoutPlaceholders(phrase);
    resolveOuterAlternatives(text);
    const std::vector<Expression> expressions = takeExpressions(text);
    resolveRemainingAlternatives(text);
    return makeWords(text, expressions);
}

std::vector<PhraseWord> phraseStringToVectorByRegex(const std::string& phrase) {
    if (phrase.size() > kLongestPhraseForRegex) return phraseStringToVector(phrase);
    static const std::regex kAlternatives("<([^,>]+),[^>]+>");
    // The content ends at the next tag, whatever its name, and "." keeps it on one line.
    static const std::regex kElement("<([^>,]+)>(.*?)<[^>]+>");
    static const std::regex kExpressionTag("^expr.?data-base=\"(.*?)\"");

    std::string rest = std::regex_replace(withoutPlaceholders(phrase), kAlternatives, "$1");
    std::string text;
    std::vector<Expression> expressions;
    // The match points into `rest`, so what is needed is copied out before `rest` is replaced by
    // its own suffix.
    for (std::smatch element; std::regex_search(rest, element, kElement); rest = element.suffix().str()) {
        text += element.prefix().str();
        if (std::smatch tag; std::regex_search(element[1].first, element[1].second, tag, kExpressionTag)) {
            text += markOf(expressions.size());
            expressions.push_back({element.str(2), tag.str(1)});
        } else {
            text += element.str(2);
        }
    }
    return makeWords(text + rest, expressions);
}

}  // namespace zorvic::ZorvicStringUtils
