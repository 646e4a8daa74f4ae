/*
 * Answers questions about phrase order from its arguments alone, keeping no state.
 */
#include "features/video_exercises/practice/phrase_order.h"

#include <algorithm>
#include <utility>

namespace zorvic::PhraseOrder {

size_t firstIndex(const ZorvicStructs::SyncInfo& progress, size_t phraseCount) {
    const int solved = progress.solvedIndex;
    // Of 5 phrases, a solved index of 3 resumes at 3. An index of 5 or -1, or a progress of 100,
    // starts at 0.
    return progress.userProgress != 100 && solved > 0 && std::cmp_less(solved, phraseCount) ? solved : 0;
}

bool isRepeat(std::span<const VideoPhrase> phrases, size_t index) {
    return index < phrases.size() &&
           std::ranges::count(phrases.first(index), phrases[index].textEn, &VideoPhrase::textEn) > 0;
}

float shareDone(size_t doneCount, size_t phraseCount) {
    return phraseCount == 0 ? 0 : static_cast<float>(doneCount) / phraseCount;
}

}  // namespace zorvic::PhraseOrder
