/*
 * Finds phrases by linear search; `seekTarget` relies on their being in order of time, and an
 * empty list gives no phrase and no target.
 */
#include "features/video_exercises/watch/phrase_timing.h"

#include <algorithm>

namespace zorvic::PhraseTiming {

int getIndexByTime(std::span<const VideoPhrase> phrases, float time) {
    // The finish is excluded, so with phrases 0–2 and 2–4 the time 2 gives index 1.
    const auto found = std::ranges::find_if(
        phrases, [time](const VideoPhrase& phrase) { return phrase.start <= time && time < phrase.finish; });
    return found == phrases.end() ? kNoPhrase : static_cast<int>(found - phrases.begin());
}

std::optional<float> seekTarget(std::span<const VideoPhrase> phrases, float time, ChangePhraseType change) {
    const auto isOver = [time](const VideoPhrase& phrase) { return phrase.finish < time; };
    const auto hasStarted = [time](const VideoPhrase& phrase) { return phrase.start <= time; };

    if (change == ChangePhraseType::Previous) {
        // With phrases 0–2 and 3–5, both 2.5 and 4 stop at the second and lead to 0.
        const auto current = std::ranges::find_if_not(phrases, isOver);
        if (current == phrases.begin()) return std::nullopt;
        return std::prev(current)->start;
    }
    // `base` points just after the last started phrase, or at the first if none has started.
    const auto next = std::find_if(phrases.rbegin(), phrases.rend(), hasStarted).base();
    if (next == phrases.end()) return std::nullopt;
    return next->start;
}

}  // namespace zorvic::PhraseTiming
