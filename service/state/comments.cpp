/*
 * Sets up the storage of comments, their votes and their followers, and inserts comments. Two
 * triggers on the comments table do the counting, so code that adds or deletes a comment must not
 * touch the counters of items and phrases itself. The triggers only update rows that exist, so an
 * item or phrase has to be stored before its first comment, or that comment goes uncounted.
 */
#include "service/state/comments.h"

namespace zorvic::service {

void createCommentTables(Database& db) {
    db.script(R"(
        CREATE TABLE IF NOT EXISTS comments (
            id INTEGER PRIMARY KEY AUTOINCREMENT, post_id TEXT NOT NULL, phrase_index INTEGER NOT NULL,
            parent_id INTEGER REFERENCES comments ON DELETE CASCADE, user_id INTEGER REFERENCES users ON DELETE CASCADE,
            author_id INTEGER, author_name TEXT, expert INTEGER, assistant INTEGER, approved INTEGER, html TEXT,
            written_at INTEGER, sample_votes INTEGER);
        CREATE INDEX IF NOT EXISTS comments_by_thread ON comments (post_id, phrase_index);
        CREATE INDEX IF NOT EXISTS comments_by_parent ON comments (parent_id);
        CREATE TABLE IF NOT EXISTS comment_votes (
            comment_id INTEGER REFERENCES comments ON DELETE CASCADE,
            user_id INTEGER REFERENCES users ON DELETE CASCADE, vote INTEGER, PRIMARY KEY (comment_id, user_id));
        CREATE TABLE IF NOT EXISTS comment_followers (
            comment_id INTEGER REFERENCES comments ON DELETE CASCADE,
            user_id INTEGER REFERENCES users ON DELETE CASCADE, PRIMARY KEY (comment_id, user_id));
    )");
    // One comment moves one counter: the first UPDATE applies to the whole-item thread, the second
    // to the phrase whose piece_index equals phrase_index. A comment with phrase_index 3 thus
    // leaves the item's own count alone. SQLite offers an inserted row as "new" and a deleted one
    // as "old", hence the `row` parameter.
    const auto countingTrigger = [](const std::string& event, const std::string& row, const std::string& change) {
        return "CREATE TRIGGER IF NOT EXISTS count_comment_" + event + " AFTER " + event + " ON comments BEGIN " +
               "UPDATE items SET comments = comments " + change + " WHERE id = " + row + ".post_id AND " + row +
               ".phrase_index = " + std::to_string(kWholeItemThread) + "; UPDATE phrases SET comments = comments " +
               change + " WHERE post_id = " + row + ".post_id AND piece_index = " + row + ".phrase_index; END;";
    };
    db.script((countingTrigger("insert", "new", "+ 1") + countingTrigger("delete", "old", "- 1")).c_str());
}

int64_t addComment(Database& db, const NewComment& comment) {
    const Author& author = comment.author;
    // Parent 0 becomes NULL, since the foreign key would otherwise look for a comment 0. The
    // subquery gives a NULL user_id for an author without an account, while author_id keeps the id
    // either way.
    return db.insert(
        R"(
        INSERT INTO comments
        VALUES (NULL, ?1, ?2, NULLIF(?3, 0), (SELECT id FROM users WHERE id = ?4), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))",
        {comment.thread.postId, comment.thread.phraseIndex, comment.parentId, author.id, author.name, author.expert,
         author.assistant, comment.approved, comment.html, comment.writtenAt, comment.sampleVotes});
}

}  // namespace zorvic::service
