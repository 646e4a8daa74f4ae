#pragma once

// An audio phrase exercise: the learner hears a phrase and assembles it word by word.

#include <string>
#include <vector>

#include "model/learner/word.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::AudiozorvicStructs {

struct AudiozorvicPreviewInfo {
    // Its id is "<postId>_<pieceIndex>" when both are known.
    SyncInfo syncInfo;
    std::vector<std::string> words;
    // For each word, those on offer.
    std::vector<std::vector<std::string>> wordset;
    std::string translation;
    std::string phraseEnClean;
    // With the mark-up of its expressions.
    std::string phraseEnDirty;
    std::string audio;
    int postId = -1;
    int pieceIndex = -1;
    std::string postTitle;
    std::vector<WordFullInfoNamespace::WordBaseInfo> expressions;
};

AudiozorvicPreviewInfo parseAudiozorvicPreviewInfo(Json json);

}  // namespace zorvic::ZorvicStructs::AudiozorvicStructs
