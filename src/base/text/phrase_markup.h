#pragma once

// The mark-up in the service's phrases: <first, second> alternatives, of which the first is shown; [square brackets],
// which are dropped; and <expr data-base="give up">gave up</expr>, which makes one word of an expression. Any thread.

#include <string>
#include <vector>

namespace zorvic::ZorvicStringUtils {

struct PhraseWord {
    // As shown, with the punctuation glued to it.
    std::string text;
    bool isExpression = false;
    // An expression's dictionary form; empty for a plain word.
    std::string baseForm;

    bool operator==(const PhraseWord&) const = default;
};

// Malformed mark-up stays in the word it falls into.
std::vector<PhraseWord> phraseStringToVector(const std::string& phrase);
// The same by regular expressions. It differs in showing the text of any other element without its tags, and in taking
// no expression inside alternatives. A very long phrase is read as above.
std::vector<PhraseWord> phraseStringToVectorByRegex(const std::string& phrase);

}  // namespace zorvic::ZorvicStringUtils
