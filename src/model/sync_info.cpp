/*
 * Builds the state of one content item from JSON whose member names and value forms vary, and
 * folds a newer state into an older one. Parsing tries the known spellings in a fixed order and
 * leaves the not-given marker where none matches. Merging depends on those markers: they tell a
 * value that was not sent from a real zero or a real "no".
 */
#include "model/sync_info.h"

#include <algorithm>

#include "base/text/dates.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs {
namespace {

std::string parseId(Json json) {
    std::string id;
    // The chain stops at the first member that reads, so its order is the priority: "ID": 7 beside
    // "slug": "cats" gives "7". With no match the id stays empty.
    readIntAsText(json, "ID", id) || readIntAsText(json, "id", id) || readIntAsText(json, "post_id", id) ||
        json.read("post_id", id) || readIntAsText(json, "cat_ID", id) || json.read("vit_id", id) ||
        json.read("slug", id);
    return id;
}

SyncParameterState parseLiked(Json json) {
    bool flag = false;
    int code = 0;
    if (json.read("is_liked", flag)) return toSyncState(flag);
    // As an integer, only 1 means yes; 0 and other codes mean no, not "not given".
    if (json.read("me_liked", code)) return toSyncState(code == 1);
    // The cache writes a book's "me_liked" as a boolean.
    if (json.read("me_liked", flag) || json.read("isLiked", flag)) return toSyncState(flag);
    if (json.read("is_liked", code)) return toSyncState(code == 1);
    return SyncParameterState::NotGiven;
}

float parseProgress(Json json) {
    const Json userProgress = json["user_progress"];
    if (userProgress.isObject()) {
        // An object without a text "value" yields kNotGiven; "progress" is not consulted then.
        int value = kNotGiven;
        readNumericText(userProgress, "value", value);
        return static_cast<float>(value);
    }
    float progress = kNotGiven;
    readNumber(json, userProgress.isNumber() ? "user_progress" : "progress", progress);
    return progress;
}

template <class Number>
void takeIfGiven(Number& field, Number newer) {
    // -10 is exact as a float, so this comparison also works for userProgress.
    if (newer != kNotGiven) field = newer;
}

}  // namespace

void SyncInfo::merge(const SyncInfo& newer) {
    // An empty answer counts as not given, so a merge cannot erase one that is already there.
    if (!newer.userText.empty()) userText = newer.userText;
    if (newer.isLiked != SyncParameterState::NotGiven) isLiked = newer.isLiked;
    if (newer.completed != SyncParameterState::NotGiven) completed = newer.completed;
    takeIfGiven(userProgress, newer.userProgress);
    takeIfGiven(numLikes, newer.numLikes);
    takeIfGiven(solvedIndex, newer.solvedIndex);
    takeIfGiven(currentPieceIndex, newer.currentPieceIndex);
    takeIfGiven(ts, newer.ts);
    // The marker is tested before the clamp: -10 keeps the old count, while -1 stores 0.
    if (newer.commentCount != kNotGiven) commentCount = std::max(newer.commentCount, 0);
}

SyncInfo parseSyncInfo(Json json) {
    SyncInfo info;
    info.id = parseId(json);
    info.isLiked = parseLiked(json);
    info.userProgress = parseProgress(json);
    if (json["completed"].isBool()) info.completed = toSyncState(json["completed"].asBool());
    readIntOrNumericText(json, "num_likes", info.numLikes) || json.read("likesCount", info.numLikes);
    json.read("comment_count", info.commentCount) || json.read("commentsCount", info.commentCount) ||
        json.read("comments_count", info.commentCount) || readNumericText(json, "comment_count", info.commentCount);
    json.read("solved_index", info.solvedIndex);
    json.read("current_piece_index", info.currentPieceIndex);
    json.read("ts", info.ts);
    return info;
}

int convertTimestamp(const std::string& dateTime) {
    return static_cast<int>(ZorvicStringUtils::getTimestamp(dateTime, "%Y-%m-%d %H:%M:%S"));
}

}  // namespace zorvic::ZorvicStructs
