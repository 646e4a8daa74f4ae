#pragma once

// Spoken dialogues: two persons and a graph of replicas.

#include <string>
#include <utility>
#include <vector>

#include "model/filter.h"
#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::DialoguesStructs {

struct DialoguePreviewInfo {
    SyncInfo syncInfo;
    FilterDifficult difficulty = FilterDifficult::Easy;
    std::string i18nPostTitle;
    std::string postTitle;
    std::string imageUrl;
    int postDate = 0;
    int phrasesCount = 0;
    bool hasVariants = false;

    const std::string& sortTitle() const { return postTitle; }
    int sortDate() const { return postDate; }
};

struct PersonInfo {
    std::string name;
    std::string img;
};

struct ReplicaInfo {
    int id = -1;
    std::string text;
    std::string translation;
    std::string textSound;
    std::string userVoice;
    // The speaker's name.
    std::string person;
    // Empty at the end of the dialogue. The ids are not checked: one may name no replica.
    std::vector<int> nextPhrasesIds;
};

struct DialogueInfo {
    int id = -1;
    std::string title;
    std::string descriptionText;
    PersonInfo personFirst;
    PersonInfo personSecond;
    std::vector<ReplicaInfo> phrases;
    // The ids of the replicas already shown, each with whether it was the learner's.
    std::vector<std::pair<int, bool>> history;
};

DialoguePreviewInfo parseDialoguePreview(const JsonSource& json);
DialogueInfo parseDialogue(const JsonSource& json);
ReplicaInfo parseReplicaInfo(Json json);

}  // namespace zorvic::ZorvicStructs::DialoguesStructs
