#pragma once

// An exercise's phrases and words in the form that touchable texts and the dictionary's rows take. UI thread.

#include <vector>

#include "features/dictionary/rows/phrase_actions_panel.h"
#include "features/video_exercises/data/records.h"

namespace zorvic::ExerciseMaterial {

using PhraseRecord = PhraseActionsPanel::PhraseInfoPanelStruct;
using WordRecord = ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

std::vector<FormattedWord> formattedWords(const VideoPhrase& phrase);

// The record's comment count is read from the manager's current exercise each time.
PhraseRecord phraseRecord(const ViriruvuruzInfo& exercise, int phraseIndex);
// The first `count` phrases, or all of them for kAllPhrases.
std::vector<PhraseRecord> phraseRecords(const ViriruvuruzInfo& exercise, int count);

std::vector<WordRecord> recommendedWords(const ViriruvuruzInfo& exercise, int postId);

}  // namespace zorvic::ExerciseMaterial
