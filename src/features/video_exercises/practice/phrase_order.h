#pragma once

// Where in an exercise the work begins, and which phrases may be passed over. Any thread.

#include <span>

#include "features/video_exercises/data/records.h"

namespace zorvic::PhraseOrder {

// The first unsolved phrase, or the very first one of an exercise that is new or finished.
size_t firstIndex(const ZorvicStructs::SyncInfo& progress, size_t phraseCount);
// Whether an earlier phrase has exactly the same English text. False past the end.
bool isRepeat(std::span<const VideoPhrase> phrases, size_t index);
// 0 to 1; 0 for an exercise without phrases.
float shareDone(size_t doneCount, size_t phraseCount);

}  // namespace zorvic::PhraseOrder
