// Reading, writing, editing and deleting comments, and voting on them.
#include "service/state/comments.h"

#include <algorithm>
#include <limits>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/samples/discussions.h"
#include "service/state/items.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

constexpr int64_t kPageSize = 10;
// Stands in for the missing last id on the first request, so that the same query with "id < ?4"
// serves every page.
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();
// Counted in bytes before escaping, so it allows 2000 Latin letters but only 1000 Russian ones.
constexpr size_t kLongestText = 2000;
constexpr int64_t kDeepestAnswer = 20;

// The numbers are sent to the client as "error_code", so changing one changes the protocol.
enum AddError { kUnacceptable = 1, kDuplicate = 2, kTooLong = 3, kNotAllowed = 4 };

// ?1 is the reader. An account's present name wins over the one it had when writing.
const std::string kSelectComments = R"(
    SELECT *, COALESCE((SELECT name FROM users WHERE users.id = comments.user_id), author_name) AS name,
           sample_votes + (SELECT COALESCE(SUM(vote), 0) FROM comment_votes WHERE comment_id = comments.id) AS total,
           (SELECT vote FROM comment_votes WHERE comment_id = comments.id AND user_id = ?1) AS own_vote,
           user_id = ?1 AS is_own
    FROM comments WHERE )";

/// Ids are unique across the kinds, so "qv_type" adds nothing: "podcast" and "qv" name the same thread.
Thread requestedThread(const Call& call) {
    const std::string postId = call.requiredText("post_id");
    const std::string kind = itemKind(call.db, postId);
    if (kind.empty()) throw Refusal{kNotFound, "no such item"};
    // Demanded and checked for a podcast too, although its comments share one thread whatever the
    // index.
    const int64_t phraseIndex = call.requiredInteger("phrase_index");
    if (phraseIndex < 0) throw Refusal{kBadRequest, "no such phrase"};
    return {postId, kind == "podcast" ? kWholeItemThread : phraseIndex};
}

// Reads the comment as the present reader sees it, with their own vote and ownership, so a row
// must not be reused for another reader. For a guest the guest id is bound.
Value loadComment(const Call& call, int64_t id) {
    const auto row = call.db.row(kSelectComments + "id = ?2", {call.userOrGuest(), id});
    if (!row) throw Refusal{kNotFound, "no such comment"};
    return *row;
}

Value requestedComment(const Call& call) {
    return loadComment(call, call.requiredInteger("comment_id"));
}

// Settles in turn who is asking, whether the comment exists and whether it is theirs. Editing and
// deleting both rely on it for permission, so it must run before they write.
Value requestedOwnComment(const Call& call) {
    const UserId user = call.user();
    const Value comment = requestedComment(call);
    if (comment["user_id"].integer() != user) throw Refusal{kForbidden, "another user's comment"};
    return comment;
}

// Calls itself for the answers, newest first, with one query per comment. The depth of this
// recursion is what parentWithinDepth limits when answers are added.
Value commentJson(const Call& call, const Value& row) {
    Array answers;
    for (const Value& answer :
         call.db.rows(kSelectComments + "parent_id = ?2 ORDER BY id DESC", {call.userOrGuest(), row["id"]})) {
        answers.push_back(commentJson(call, answer));
    }
    const std::string written = dateTimeText(row["written_at"].integer());
    // Reading by integer() turns an SQL null into 0. A top comment therefore gets parent 0, and a
    // reader who has not voted gets false for both "is_liked" and "is_disliked".
    return Object{{"comment_id", row["id"]},
                  {"comment_parent", row["parent_id"].integer()},
                  {"user_id", row["author_id"]},
                  {"user_name", row["name"]},
                  {"comment", row["html"]},
                  {"comment_date", written},
                  {"pub_date", written.substr(0, written.find(' '))},
                  {"likes", row["total"]},
                  {"is_liked", row["own_vote"].integer() > 0},
                  {"is_disliked", row["own_vote"].integer() < 0},
                  {"is_show_btn_delete", row["is_own"].integer()},
                  {"is_expert", row["expert"]},
                  {"is_assistant", row["assistant"]},
                  {"is_approved", row["approved"]},
                  {"sub_comment", answers}};
}

// Escapes first and adds the tags afterwards, or they would be escaped as well. "a<b", a line
// break and "c" become "a&lt;b<br>c".
std::string htmlOf(std::string_view text) {
    std::string html;
    for (const char c : htmlEscaped(text)) html += c == '\n' ? "<br>" : std::string(1, c);
    return html;
}

Reply outcome(bool success, Object response = {}) {
    return Object{{"success", success}, {"response", std::move(response)}};
}

// Reports the refusal in an ordinary reply with "success" false, unlike a thrown Refusal, so the
// client can tell the reasons apart by number.
Reply refuseAdding(AddError error) {
    return outcome(false, {{"error_code", static_cast<int>(error)}});
}

// Lists top comments from the newest down, each with its answers nested inside. The client passes
// the returned "last_id" back to get the older ones. All remaining rows are read, even for one
// page, because their number is needed: with 23 rows and 10 shown, "left_count_comments" is 13.
Reply listComments(Call& call) {
    const Thread thread = requestedThread(call);
    const int64_t lastId = call.integer("last_id", -1);
    const Array rows = call.db.rows(
        kSelectComments + "post_id = ?2 AND phrase_index = ?3 AND parent_id IS NULL AND id < ?4 ORDER BY id DESC",
        {call.userOrGuest(), thread.postId, thread.phraseIndex, lastId < 0 ? kNoLimit : lastId});
    // Who asks by a phrase index asks only once.
    const bool isPaged = call.requiredInteger("phrase_index") == kWholeItemThread;
    Array comments;
    // Paging follows the index in the request, not the one in the thread. A podcast asked for by
    // another index thus gets its whole thread at once.
    for (const Value& row : isPaged ? Page{0, kPageSize}.of(rows) : rows) comments.push_back(commentJson(call, row));
    // An empty page returns the id it was asked with, so the client's position does not move.
    return outcome(true, {{"last_id", comments.empty() ? lastId : comments.back()["comment_id"].integer()},
                          {"left_count_comments", rows.size() - comments.size()},
                          {"comments", comments}});
}

bool isInThread(Database& db, int64_t id, const Thread& thread) {
    return db
        .row("SELECT 1 FROM comments WHERE id = ? AND post_id = ? AND phrase_index = ?",
             {id, thread.postId, thread.phraseIndex})
        .has_value();
}

/// A chain of answers is nested in the reply, and an endless one would overflow the stack, here or in a reader. Beyond
/// a depth that no screen can show, an answer stands beside the comment that it answers.
int64_t parentWithinDepth(Database& db, int64_t answered) {
    // The chain runs from the answered comment up to its top one. With up to 20 entries, index 0
    // picks the answered comment itself. With 21, index 1 picks its parent. The first SELECT
    // yields its row even if no such comment exists, so 0 comes back as 0, meaning a top comment,
    // and an unknown id comes back unchanged for the caller to reject.
    const Array chain = db.rows(R"(
        WITH RECURSIVE chain (id) AS (
            SELECT ? UNION ALL SELECT parent_id FROM comments JOIN chain USING (id) WHERE parent_id IS NOT NULL)
        SELECT id FROM chain)",
                                {answered});
    return chain[std::max<int64_t>(std::ssize(chain) - kDeepestAnswer, 0)]["id"].integer();
}

// Compares the stored HTML, so the new text must have gone through htmlOf. COALESCE is needed
// because a top comment has a null parent in the table but 0 in NewComment. The same words under
// another parent are not a repeat.
bool isRepeated(Database& db, const NewComment& comment) {
    return db
        .row(R"(SELECT 1 FROM comments
                WHERE post_id = ? AND phrase_index = ? AND COALESCE(parent_id, 0) = ? AND user_id = ? AND html = ?)",
             {comment.thread.postId, comment.thread.phraseIndex, comment.parentId, comment.author.id, comment.html})
        .has_value();
}

Reply writeComment(Call& call) {
    const Thread thread = requestedThread(call);
    // A guest goes on as a default User, so the single check of "confirmed" covers guests and
    // accounts alike.
    const User user = call.userOrGuest() == kGuest ? User() : loadUser(call.db, call.user());
    if (!user.confirmed) return refuseAdding(kNotAllowed);
    const std::string text(trimmed(call.text("comment_content")));
    if (text.size() > kLongestText) return refuseAdding(kTooLong);

    const NewComment comment{.thread = thread,
                             .parentId = parentWithinDepth(call.db, call.integer("comment_parent", 0)),
                             .author = {.id = user.id, .name = user.name, .expert = user.admin},
                             .html = htmlOf(text),
                             .writtenAt = call.now()};
    // The parent must belong to the requested thread, or an answer could be attached to another
    // item's comment. Parent 0 starts a new branch and has nothing to check.
    if (text.empty() || (comment.parentId != 0 && !isInThread(call.db, comment.parentId, thread))) {
        return refuseAdding(kUnacceptable);
    }
    if (isRepeated(call.db, comment)) return refuseAdding(kDuplicate);
    // The new comment is read back from the database, so the reply has the same form as an entry
    // of listComments.
    return outcome(true, {{"comment", commentJson(call, loadComment(call, addComment(call.db, comment)))}});
}

Reply editComment(Call& call) {
    const Value comment = requestedOwnComment(call);
    const std::string text(trimmed(call.text("text_for_update")));
    // The limits are those for adding, but the reply carries no error code. The stored text stays
    // as it was.
    if (text.empty() || text.size() > kLongestText) return outcome(false);
    call.db.run("UPDATE comments SET html = ? WHERE id = ?", {htmlOf(text), comment["id"]});
    return outcome(true);
}

Reply deleteComment(Call& call) {
    call.db.run("DELETE FROM comments WHERE id = ?", {requestedOwnComment(call)["id"]});
    return outcome(true);
}

Reply vote(Call& call) {
    const UserId user = call.user();
    const Value comment = requestedComment(call);
    if (comment["user_id"].integer() == user) return outcome(false);
    // Cancelling wins over "is_like", which is required only without it. The result is 0 for
    // cancelled, 1 for a like and -1 for a dislike.
    const int value = call.integer("is_cancel", 0) != 0 ? 0 : call.requiredInteger("is_like") != 0 ? 1 : -1;
    // A cancelled vote is stored as 0 and not removed: it adds nothing to the sum and shows as
    // neither liked nor disliked.
    call.db.run("INSERT OR REPLACE INTO comment_votes VALUES (?, ?, ?)", {comment["id"], user, value});
    // Read again, because the row fetched above still has the total from before this vote.
    return outcome(true, {{"total_count", requestedComment(call)["total"]}});
}

Reply follow(Call& call) {
    const UserId user = call.user();
    // The comment is looked up first, so an unknown id is refused before anything is written. A
    // repeated request still reports success.
    call.db.run("INSERT OR IGNORE INTO comment_followers VALUES (?, ?)", {requestedComment(call)["id"], user});
    return outcome(true);
}

}  // namespace

// The tables come first because the seeding fills them. The comment queries also read the users
// table, which addAccounts creates, so both functions must have run before a request is answered.
void addComments(Site& site) {
    createCommentTables(site.db());
    site.seed("comments", [&] { addSampleDiscussions(site.db(), site.now()); });

    site.get("/api2/comments/get_comments", listComments);
    site.post("/api2/comments/add_comment", writeComment);
    site.post("/api2/comments/do_update_my_comment", editComment);
    site.get("/api2/comments/do_delete_comment", deleteComment);
    site.get("/api2/comments/do_like", vote);
    site.get("/api2/comments/do_mark_send_emails", follow);
}

}  // namespace zorvic::service
