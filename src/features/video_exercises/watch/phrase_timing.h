#pragma once

// Which phrase belongs to a moment of the video, and where the arrows lead from there. Times are seconds. Any thread.

#include <optional>
#include <span>

#include "features/video_exercises/data/records.h"

namespace zorvic::PhraseTiming {

enum class ChangePhraseType { Previous = -1, Next = 1 };

inline constexpr int kNoPhrase = -1;

// The first phrase that has started and not yet finished.
int getIndexByTime(std::span<const VideoPhrase> phrases, float time);
// The start of that neighbour, if there is one. In a pause between phrases the previous one is the one just heard.
std::optional<float> seekTarget(std::span<const VideoPhrase> phrases, float time, ChangePhraseType change);

}  // namespace zorvic::PhraseTiming
