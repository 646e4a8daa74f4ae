#pragma once

// The reports of solved phrases that the service has not confirmed. All accounts of the device share one cached file,
// which holds the latest report of each learner in each exercise. UI thread.

#include <compare>
#include <string>
#include <vector>

namespace zorvic {

struct PhraseReport {
    int userId = 0;
    std::string postId;
    int mistakes = 0;
    int pieceIndex = 0;

    auto operator<=>(const PhraseReport&) const = default;
};

namespace OfflineProgress {

// Oldest first. Whatever in the file could never be sent is dropped from it.
std::vector<PhraseReport> load();
// Takes the place of the learner's earlier report in that exercise.
void keep(const PhraseReport& report);
// Forgets just this report, so one that has taken its place stays.
void forget(const PhraseReport& report);

}  // namespace OfflineProgress
}  // namespace zorvic
