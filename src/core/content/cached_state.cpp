/*
 * Edits cached JSON files in place: both public functions hand an edit to rewrite, which reads,
 * parses, changes and saves the file under one lock. The helpers look for a member under its
 * possible names and, as a rule, replace only what is there, so an item keeps its own format.
 * Values that the state does not give are skipped.
 */
#include "core/content/cached_state.h"

#include <algorithm>
#include <mutex>

#include "core/cache/cache_manager.h"

namespace zorvic::CachedState {
namespace {

using ZorvicStructs::kNotGiven;
using ZorvicStructs::SyncInfo;
using ZorvicStructs::SyncParameterState;

// `edit` says whether there is something to write. The lock keeps a sync on a worker from undoing a like.
void rewrite(const std::string& path, const std::function<bool(JsonValue&)>& edit) {
    // One mutex serves all paths. The read must stay inside the lock as well, or two writers could
    // start from the same old text and the later save would drop the earlier change.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    auto document = JsonValue::parse(CacheManager::getString(path));
    if (document && document->view().isObject() && edit(*document)) CacheManager::saveData(document->view(), path);
}

// The first of these members that the object has.
JsonValue* findAny(JsonValue& object, std::initializer_list<std::string_view> names) {
    // The order of the names matters: if an object has several of them, only the first is updated.
    for (std::string_view name : names) {
        if (JsonValue* member = object.find(name)) return member;
    }
    return nullptr;
}

// Tells whether the member existed, which writeLiked and updatePhraseCommentCount rely on. It
// never adds one.
bool replace(JsonValue* member, JsonValue value) {
    if (member) *member = std::move(value);
    return member != nullptr;
}

void replaceNumber(JsonValue* member, int number) {
    if (number != kNotGiven) replace(member, number);
}

JsonValue* ifInt(JsonValue* member) {
    return member && member->view().isInt() ? member : nullptr;
}

// The number form, 1 or 0, goes to `is_liked` and to an existing `me_liked`, while `isLiked` gets
// a JSON boolean.
void writeLiked(JsonValue& item, bool isLiked, ManagerType manager) {
    replace(item.find("is_liked"), int{isLiked});
    replace(item.find("isLiked"), isLiked);
    // A book that was never liked comes without any mark.
    if (!replace(item.find("me_liked"), int{isLiked}) && manager == ManagerType::Books) item.set("me_liked", isLiked);
}

// Progress loses its fraction on the way to an integer, so 66.7 is stored as 66.
void writeState(JsonValue& item, const SyncInfo& state, ManagerType manager) {
    replaceNumber(findAny(item, {"num_likes", "likesCount"}), state.numLikes);
    if (state.isLiked != SyncParameterState::NotGiven) {
        writeLiked(item, state.isLiked == SyncParameterState::Yes, manager);
    }
    // The bounds only keep an absurd reply from overflowing the conversion.
    replaceNumber(findAny(item, {"user_progress", "progress"}),
                  static_cast<int>(std::clamp(state.userProgress, -1e9f, 1e9f)));
    replaceNumber(item.find("solved_index"), state.solvedIndex);
    replaceNumber(item.find("current_piece_index"), state.currentPieceIndex);
    replaceNumber(item.find("ts"), state.ts);
    // A count held in another form, such as a string, is left as it is.
    replaceNumber(ifInt(findAny(item, {"comment_count", "commentsCount"})), state.commentCount);
    if (state.completed != SyncParameterState::NotGiven && item["completed"].isBool()) {
        item.set("completed", state.completed == SyncParameterState::Yes);
    }
    // Empty text counts as not given, so a sync cannot clear the cached text.
    if (!state.userText.empty() && item["user_text"].isString()) item.set("user_text", state.userText);
}

}  // namespace

void updatePreview(const std::string& path, const SyncInfo& state, ManagerType manager) {
    rewrite(path, [&](JsonValue& item) {
        writeState(item, state, manager);
        return true;
    });
}

void updatePhraseCommentCount(const std::string& path, size_t phraseIndex, int count) {
    rewrite(path, [&](JsonValue& record) {
        // Must come before the edit below, which uses the result of find and the index without
        // checks of its own.
        if (!record["subtitles"].at(phraseIndex).isObject()) return false;
        JsonValue& phrase = record.find("subtitles")->editElements()[phraseIndex];
        // False when the phrase has no integer count, and then the file is not written again.
        return replace(ifInt(findAny(phrase, {"comments_count", "commentsNumber"})), count);
    });
}

}  // namespace zorvic::CachedState
