/*
 * Reads dialogue previews and whole dialogues from JSON. parseDialogue takes the two persons from
 * their own records, the replicas through parseReplicaInfo and the history through
 * parseHistoryEntry. Replicas refer to one another by id only, both in the history and in the
 * lists of next phrases, and no reference is resolved here.
 */
#include "model/content/dialogue.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::DialoguesStructs {
namespace {

PersonInfo parsePerson(Json json) {
    return {.name = json["name"].asString(), .img = json["img"].asString()};
}

// Both values go through the reader for numeric text, and the flag counts as set for any number
// but 0. Replica 42 with flag 1 gives {42, true}; where nothing is read, the result is {0, false}.
std::pair<int, bool> parseHistoryEntry(Json json) {
    int replicaId = 0;
    int isLearners = 0;
    readNumericText(json, "replica_id", replicaId);
    readNumericText(json, "is_user_replica", isLearners);
    return {replicaId, isLearners != 0};
}

}  // namespace

DialoguePreviewInfo parseDialoguePreview(const JsonSource& json) {
    DialoguePreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    json.read("i18n_post_title", preview.i18nPostTitle);
    json.read("post_title", preview.postTitle);
    json.read("imageUrl", preview.imageUrl);
    json.read("has_variants", preview.hasVariants);
    json.read("post_date", preview.postDate);
    // The phrase count and the difficulty are nested one level below the other preview fields.
    json["metas"].read("phrases_count", preview.phrasesCount);
    readDifficulty(json["metas"], preview.difficulty);
    return preview;
}

DialogueInfo parseDialogue(const JsonSource& json) {
    DialogueInfo dialogue;
    json.read("id", dialogue.id);
    json.read("title", dialogue.title);
    json.read("description_text", dialogue.descriptionText);
    dialogue.personFirst = parsePerson(json["person_first"]);
    dialogue.personSecond = parsePerson(json["person_second"]);
    dialogue.phrases = mapEvery(json["phrases"], parseReplicaInfo);
    dialogue.history = json["history"].map(parseHistoryEntry);
    return dialogue;
}

ReplicaInfo parseReplicaInfo(Json json) {
    ReplicaInfo replica;
    json.read("id", replica.id);
    json.read("text", replica.text);
    json.read("translation", replica.translation);
    json.read("text_sound", replica.textSound);
    json.read("user_voice", replica.userVoice);
    json.read("person", replica.person);
    // The ids are kept as they come, so whoever follows one must be ready to find no replica for
    // it.
    replica.nextPhrasesIds = integers(json["next_phrases_ids"]);
    return replica;
}

}  // namespace zorvic::ZorvicStructs::DialoguesStructs
