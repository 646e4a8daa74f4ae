#pragma once

// The words of a touchable text, and the making of them from the service's texts. UI thread.

#include <string>
#include <vector>

#include "engine/scene/color.h"

namespace zorvic {

struct FormattedWord {
    // As shown; a line break is a word of its own, "\n".
    std::u16string text;
    // The dictionary form, for the word request.
    std::u16string expressionForm;
    // Makes the word a link. It may hold the autologin key: never show or log it.
    std::u16string url;
    bool isTouchable = true;
    // Both kinds are underlined.
    bool isExpression = false;
    bool isComposite = false;
    // The part around the tapped letter; the widget fills it.
    std::u16string tappedWord;
    // Transparent stands for the widget's text colour.
    Color color;
    // The letters' colour while they are highlighted on a background of their own colour.
    Color negativeColor = Color::White;

    bool isLink() const { return !url.empty(); }
    bool isLineBreak() const { return text == u"\n"; }
    bool operator==(const FormattedWord&) const = default;
};

// Cleans the text of a few HTML fragments, splits it at spaces and line breaks, and finds its links.
std::vector<FormattedWord> wordsOfText(const std::string& text);
// The words of a phrase in the service's mark-up, with its expressions.
std::vector<FormattedWord> wordsOfPhrase(const std::string& markedUpPhrase);

// Unifies line breaks and drops the tags that only style the text.
void prepareString(std::u16string& text);
void replaceNonBreakSpaces(std::u16string& text);
// Reduces a word that holds a web address to a link; one to the service's own site signs the user in there.
void checkIsUrl(FormattedWord& word);

// The first and last index of the letters, digits and apostrophes around `offset`, which itself always belongs to
// them; both are -1 when it lies outside the word.
std::pair<int, int> getWordStartEndIndexes(const std::u16string& word, int offset);

}  // namespace zorvic
