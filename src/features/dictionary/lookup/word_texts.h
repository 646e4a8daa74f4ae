#pragma once

// How a tapped word becomes one to look up, and how a card's texts are put together. Any thread.

#include <string>

#include "model/learner/word_card.h"

namespace zorvic::WordTexts {

// The expression form, or else the word.
const std::string& lookedUp(const ZorvicStructs::WordFullInfoNamespace::WordFullInfoRequestParams& request);

// In lower case, without punctuation and leading spaces.
std::string lettersOf(const std::string& text);
// Without a leading "a", "an", "to" and "the"; each is tried once, in that order.
std::string withoutParticles(std::string word);
// Without the dash that opens a line of dialogue.
std::string fixDialogueSymbols(std::string word);
// Of a word in lower case: "he's" gives "he", and "won't" gives "will not".
std::string checkForApostrophes(const std::string& word);

std::string withArticle(const std::string& article, const std::string& word);
// The base form, or else the word, after its article.
std::string headword(const ZorvicStructs::WordFullInfoNamespace::WordBaseInfo& word);
// " — " and the card's translations, without those that the text holds already.
std::string translationsLine(const ZorvicStructs::WordFullInfoNamespace::WordFullInfo& card);
// The name of a word form, with its persons on a line of their own.
std::string formTitle(std::string name);

}  // namespace zorvic::WordTexts
