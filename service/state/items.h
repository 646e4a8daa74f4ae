// What every kind of content shares: likes, each user's progress and the number of comments. Items are known by their
// id alone, which is therefore unique across all kinds.
#pragma once

#include <string>

#include "service/frame/call.h"

namespace zorvic::service {

struct Progress {
    int percent = 0;
    int solvedIndex = 0;
    int currentPieceIndex = 0;
    bool completed = false;
    /// When it last changed; 0 for an item that the user has not started.
    int64_t timestamp = 0;
};

struct ItemState {
    int likes = 0;
    bool liked = false;
    int comments = 0;
    Progress progress;
};

void createItemTables(Database& db);

/// Makes an item known, on every start; `sampleLikes` stands for the likes of other learners. Throws when the id
/// belongs to an item of another kind.
void addItem(Database& db, const std::string& id, const std::string& kind, int sampleLikes = 0);
bool itemExists(Database& db, const std::string& id);
/// Empty when there is no such item.
std::string itemKind(Database& db, const std::string& id);

ItemState itemState(Database& db, UserId user, const std::string& id);
/// The state in the members that every catalogue record starts with: "post_id" (text), "num_likes", "is_liked"
/// (boolean), "comment_count", "user_progress", "solved_index", "current_piece_index", "completed" and "ts".
Value itemStateJson(Database& db, UserId user, const std::string& id);

void setLiked(Database& db, UserId user, const std::string& id, bool liked);
void saveProgress(Database& db, UserId user, const std::string& id, const Progress& progress);

}  // namespace zorvic::service
