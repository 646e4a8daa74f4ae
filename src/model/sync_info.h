#pragma once

// The state of one content item. Every catalogue preview has it as `syncInfo`, and offers `sortTitle()` and
// `sortDate()` beside it for the catalogue's sorts.

#include <string>

#include "base/json.h"

namespace zorvic::ZorvicStructs {

enum class SyncParameterState { NotGiven, Yes, No };

constexpr SyncParameterState toSyncState(bool yes) {
    return yes ? SyncParameterState::Yes : SyncParameterState::No;
}

// A number that the service did not send.
inline constexpr int kNotGiven = -10;

struct SyncInfo {
    std::string id;
    // The learner's answer; never read from JSON.
    std::string userText;
    SyncParameterState isLiked = SyncParameterState::NotGiven;
    SyncParameterState completed = SyncParameterState::NotGiven;
    float userProgress = kNotGiven;
    int numLikes = kNotGiven;
    int solvedIndex = kNotGiven;
    int currentPieceIndex = kNotGiven;
    int ts = kNotGiven;
    int commentCount = kNotGiven;

    // Begun and not finished.
    bool isStarted() const { return userProgress > 0 && userProgress < 100; }
    // Takes the fields that `newer` gives; the id stays.
    void merge(const SyncInfo& newer);
    bool operator==(const SyncInfo&) const = default;
};

SyncInfo parseSyncInfo(Json json);

// From "2021-03-05 17:47:03" in the device's standard time; -1 for any other form.
int convertTimestamp(const std::string& dateTime);

}  // namespace zorvic::ZorvicStructs
