/*
 * Stores the items with their likes and each user's progress, and joins them into one state per
 * user and item. Items are entered through addItem; likes and progress sit in tables of their own,
 * keyed by item and user, so a user has at most one row of each per item. The comments column is
 * only read here: triggers on the comments table change it.
 */
#include "service/state/items.h"

#include <stdexcept>

namespace zorvic::service {
namespace {

// Narrows the database's 64-bit integers, so likes, counts, percents and indexes have to fit an
// int.
int intOf(const Value& value) {
    return static_cast<int>(value.integer());
}

}  // namespace

void createItemTables(Database& db) {
    db.script(R"(
        CREATE TABLE IF NOT EXISTS items (
            id TEXT PRIMARY KEY, kind TEXT NOT NULL, sample_likes INTEGER NOT NULL, comments INTEGER DEFAULT 0);
        CREATE TABLE IF NOT EXISTS item_likes (
            item_id TEXT, user_id INTEGER REFERENCES users ON DELETE CASCADE, PRIMARY KEY (item_id, user_id));
        CREATE TABLE IF NOT EXISTS item_progress (
            item_id TEXT, user_id INTEGER REFERENCES users ON DELETE CASCADE, percent INTEGER, solved_index INTEGER,
            piece_index INTEGER, completed INTEGER, changed_at INTEGER, PRIMARY KEY (item_id, user_id));
    )");
}

void addItem(Database& db, const std::string& id, const std::string& kind, int sampleLikes) {
    // An id that is already there with the same kind gets the new sample likes and counts as one
    // changed row, even if the number is the same. With another kind the WHERE stops the update,
    // so 0 rows change, and that is how the clash is noticed.
    const int changed = db.run(
        "INSERT INTO items (id, kind, sample_likes) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (id) DO UPDATE SET sample_likes = ?3 WHERE kind = ?2",
        {id, kind, sampleLikes});
    if (changed == 0) throw std::runtime_error("two kinds of content use the id " + id);
}

bool itemExists(Database& db, const std::string& id) {
    return db.row("SELECT 1 FROM items WHERE id = ?", {id}).has_value();
}

std::string itemKind(Database& db, const std::string& id) {
    return db.value("SELECT kind FROM items WHERE id = ?", {id}).text();
}

ItemState itemState(Database& db, UserId user, const std::string& id) {
    // Likes are the sample number plus the real rows: 12 sample likes and 3 users make 15. The
    // user's id is tested in the ON clause and not in WHERE, because WHERE would drop the items
    // that this user has not started; as it is, they come back with NULL progress columns. An
    // unknown item yields no row, and the fields are then read from an empty Value.
    const Value row = db.row(R"(
        SELECT sample_likes + (SELECT COUNT(*) FROM item_likes WHERE item_id = ?1) AS likes,
               EXISTS (SELECT 1 FROM item_likes WHERE item_id = ?1 AND user_id = ?2) AS liked,
               comments, percent, solved_index, piece_index, completed, changed_at
        FROM items LEFT JOIN item_progress ON item_id = id AND user_id = ?2 WHERE id = ?1)",
                             {id, user})
                          .value_or(Value());
    return {.likes = intOf(row["likes"]),
            .liked = row["liked"].integer() != 0,
            .comments = intOf(row["comments"]),
            .progress = {.percent = intOf(row["percent"]),
                         .solvedIndex = intOf(row["solved_index"]),
                         .currentPieceIndex = intOf(row["piece_index"]),
                         .completed = row["completed"].integer() != 0,
                         .timestamp = row["changed_at"].integer()}};
}

Value itemStateJson(Database& db, UserId user, const std::string& id) {
    const ItemState state = itemState(db, user, id);
    return Object{{"post_id", id},
                  {"num_likes", state.likes},
                  {"is_liked", state.liked},
                  {"comment_count", state.comments},
                  {"user_progress", state.progress.percent},
                  {"solved_index", state.progress.solvedIndex},
                  {"current_piece_index", state.progress.currentPieceIndex},
                  {"completed", state.progress.completed},
                  {"ts", state.progress.timestamp}};
}

void setLiked(Database& db, UserId user, const std::string& id, bool liked) {
    // Repeating either request changes nothing: a second like meets the primary key and is
    // ignored, and removing a missing like deletes no row. Both statements take the item first and
    // then the user, so they can share the arguments.
    db.run(liked ? "INSERT OR IGNORE INTO item_likes VALUES (?, ?)"
                 : "DELETE FROM item_likes WHERE item_id = ? AND user_id = ?",
           {id, user});
}

void saveProgress(Database& db, UserId user, const std::string& id, const Progress& progress) {
    // Replaces the whole row, so the caller has to pass every field and not just the changed ones.
    // The time is the caller's too; nothing here reads the clock. Values are bound by position, in
    // the column order of item_progress.
    db.run("INSERT OR REPLACE INTO item_progress VALUES (?, ?, ?, ?, ?, ?, ?)",
           {id, user, progress.percent, progress.solvedIndex, progress.currentPieceIndex, progress.completed,
            progress.timestamp});
}

}  // namespace zorvic::service
