#include "base/text/phrase_markup.h"

#include <optional>
#include <string_view>

#include "base/text/split.h"

namespace zorvic::ZorvicStringUtils {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr std::string_view kOpening = "<expr";
constexpr std::string_view kClosing = "</expr>";
// Stands for an expression while the phrase is cut into words. The byte never occurs in UTF-8.
constexpr char kPlaceholder = '\xFF';

struct Expression {
    std::string shown;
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
    text.erase(comma, close + 1 - comma);
    text.erase(open, 1);
    return true;
}

void resolveOuterAlternatives(std::string& text) {
    for (size_t open = text.find('<'); open != kNone; open = text.find('<', open + 1)) {
        const std::string_view rest = std::string_view(text).substr(open);
        if (rest.starts_with(kOpening) || rest.starts_with("</expr")) continue;
        size_t close = rest.find('>');
        if (close != kNone && rest.substr(0, close).ends_with("expr")) close = rest.find('>', close + 1);
        if (close != kNone) keepFirstAlternative(text, open, open + close);
    }
}

// Leaves a placeholder and the expression's number, closed by another placeholder, in place of each element.
std::vector<Expression> takeExpressions(std::string& text) {
    std::vector<Expression> expressions;
    for (size_t open = text.find(kOpening); open != kNone; open = text.find(kOpening, open + 1)) {
        const size_t tagEnd = findOnLine(text, ">", open);
        const size_t close = findOnLine(text, kClosing, tagEnd);
        if (close == kNone) continue;
        const size_t length = close + kClosing.size() - open;
        const std::string mark = kPlaceholder + std::to_string(expressions.size()) + kPlaceholder;
        expressions.push_back({text.substr(tagEnd + 1, close - tagEnd - 1), baseFormOf(text.substr(open, length))});
        text.replace(open, length, mark);
    }
    return expressions;
}

void resolveRemainingAlternatives(std::string& text) {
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
    for (const std::string& piece : getPartedBy(marked, {&kPlaceholder, 1})) {
        const Expression* expression = isNumber ? &expressions[std::stoul(piece)] : nullptr;
        word.text += expression ? expression->shown : piece;
        if (!first) first = expression;
        isNumber = !isNumber;
    }
    word.isExpression = first != nullptr;
    if (first) word.baseForm = first->baseForm.value_or(word.text);
    for (std::string* text : {&word.text, &word.baseForm}) {
        std::erase_if(*text, [](char c) { return c == '[' || c == ']'; });
    }
    return word;
}

}  // namespace

std::vector<PhraseWord> phraseStringToVector(const std::string& phrase) {
    std::string text = phrase;
    std::erase(text, kPlaceholder);
    resolveOuterAlternatives(text);
    const std::vector<Expression> expressions = takeExpressions(text);
    resolveRemainingAlternatives(text);

    std::vector<PhraseWord> words;
    for (const std::string& marked : getStringPartedBySpaces(text)) words.push_back(makeWord(marked, expressions));
    return words;
}

}  // namespace zorvic::ZorvicStringUtils
