#pragma once

// The blocks of the full word card, and what it shares with the word popups. UI thread.

#include <functional>
#include <string>

#include "engine/widgets/layout.h"
#include "features/dictionary/lookup/word_full_info_helper.h"
#include "model/learner/dictionary.h"

namespace zorvic::CardBlocks {

// The card's word with its translation and part of speech, from no lesson.
ZorvicStructs::VideoDictionaryStructs::AddWordParameter wordToAdd(const WordFullInfo& card);

struct AddButtonLook {
    float width = 0;
    float cornerRadius = 0;
    float fontSize = 0;
    std::string icon;
};
// Named "add_word".
Widget* createAddButton(const AddButtonLook& look);

// The word, its translation and the two sound buttons, which are named "normal_speed" and "slow_speed".
Layout* createHeadword(float width, const WordFullInfo& card, const std::string& translation);
// Null when the card has none.
Layout* createTranscriptions(float width, const WordFullInfo& card);

// A translation of `word` that is not in the dictionary yet can be tapped; the callback gets it in lower case.
using OnMeaning = std::function<void(const std::string& translation)>;
Layout* createPartOfSpeech(float width, const std::string& word,
                           const ZorvicStructs::WordFullInfoNamespace::PartOfSpeech& block, const OnMeaning& onMeaning);

// The two tabs, named "left" and "right". It starts on the examples.
Layout* createSwitch(float width, std::function<void(bool examples)> onSwitch);
Layout* createWordForms(float width, const WordFullInfo& card);

}  // namespace zorvic::CardBlocks
