/*
 * Posts, reads, edits, votes on and deletes comments and compares each thread with the count in
 * the lesson's catalogue entry. A thread is named by a piece of query string that the helpers
 * paste into their requests, and answers hang under their parent in sub_comment. Most tests write
 * to one quiet thread, so the expected counts start from zero. Two signed-in devices play author
 * and stranger, and the guest reads without an account.
 */
#include "service/service_fixture.h"
#include "service/state/items.h"

namespace zorvic::service {
namespace {

const std::string kApi = "/api2/comments/";
// A lesson that has no sample discussion.
const std::string kQuiet = "post_id=1007&phrase_index=9999";

class CommentsService : public ServiceTest {
protected:
    // Returns the response even when the comment is refused, so that a test can look at the error
    // code.
    static Value add(Device& device, const std::string& thread, const std::string& text, int64_t parent = 0) {
        return device.json(kApi + "add_comment?" + thread + "&comment_parent=" + std::to_string(parent),
                           "comment_content=" + percentEncoded(text))["response"];
    }
    // For comments that must succeed. The check doesn't stop the test, so after a failure the
    // returned id may be unusable as a parent.
    static int64_t added(Device& device, const std::string& thread, const std::string& text, int64_t parent = 0) {
        const int64_t id = add(device, thread, text, parent)["comment"]["comment_id"].integer();
        EXPECT_GT(id, 0) << text;
        return id;
    }
    // The last_id of one page is the cursor for the next; -1 asks for the first page.
    static Value page(Device& device, const std::string& thread, int64_t lastId = -1) {
        return device.json(kApi + "get_comments?" + thread + "&last_id=" + std::to_string(lastId))["response"];
    }
    static Value first(Device& device, const std::string& thread) {
        return page(device, thread)["comments"].elements().at(0);
    }
    static std::string about(const std::string& action, int64_t id) {
        return kApi + action + "?comment_id=" + std::to_string(id);
    }
    // Counts answers at every depth. One comment with one answer that has its own answer gives 3,
    // while elements().size() would give 1.
    static int64_t sizeOf(const Value& comments) {
        int64_t size = 0;
        for (const Value& comment : comments.elements()) size += 1 + sizeOf(comment["sub_comment"]);
        return size;
    }
    Value exercise(const std::string& id) { return guest.json("/api/viriruvuruz/get_info.php?id=" + id); }
    int64_t catalogueCount(const std::string& id) { return exercise(id)["preview_data"]["comment_count"].integer(); }

    // These are built after the base fixture, whose site they sign in to, and anew for each test.
    Device demo = signedIn("demo@example.com");
    Device other = signedIn("new@example.com");
};

TEST_F(CommentsService, PagesEndInAnEmptyOneAndAddUpToTheCataloguesCount) {
    const std::string thread = "post_id=1001&phrase_index=9999";
    const Value one = page(guest, thread);
    const Value two = page(guest, thread, one["last_id"].integer());
    EXPECT_EQ(one["comments"].elements().size(), 10u);
    // The page size and the count of what is left go by top-level comments, whereas the catalogue
    // counts the answers too. That is why the last check uses sizeOf.
    EXPECT_EQ(one["left_count_comments"].integer(), std::ssize(two["comments"].elements()));
    EXPECT_EQ(two["left_count_comments"].integer(), 0);
    EXPECT_TRUE(page(guest, thread, two["last_id"].integer())["comments"].elements().empty());
    EXPECT_EQ(sizeOf(one["comments"]) + sizeOf(two["comments"]), catalogueCount("1001"));
}

TEST_F(CommentsService, APhraseHasItsOwnThreadAndCountAndComesWhole) {
    const std::string phrase = "post_id=1007&phrase_index=1";
    // Twelve is more than the ten that a page of the lesson's thread holds, so reading them in one
    // request shows that a phrase's thread isn't split.
    for (int n = 0; n < 12; ++n) added(demo, phrase, std::to_string(n));
    EXPECT_EQ(sizeOf(page(guest, phrase)["comments"]), 12);
    EXPECT_EQ(exercise("1007")["subtitles"].elements().at(1)["commentsNumber"].integer(), 12);
    // Comments on a phrase are counted in its subtitle and not in the lesson's total.
    EXPECT_EQ(catalogueCount("1007"), 0);
    EXPECT_EQ(sizeOf(page(guest, kQuiet)["comments"]), 0);
}

TEST_F(CommentsService, APodcastIsOneThreadUnderBothNames) {
    // The comment is written with one qv_type and read with the other. The item is added first so
    // that the podcast has a state that can carry the count.
    addItem(site.db(), "77001", "podcast");
    added(demo, "post_id=77001&phrase_index=0&qv_type=podcast", "Nice voice");
    EXPECT_EQ(first(guest, "post_id=77001&phrase_index=0&qv_type=qv")["comment"].text(), "Nice voice");
    EXPECT_EQ(itemState(site.db(), kGuest, "77001").comments, 1);
}

TEST_F(CommentsService, OnlyTheAuthorEditsAndDeletesAndAnswersGoAlong) {
    const int64_t id = added(demo, kQuiet, "Mine");
    // The inner call runs first, which builds a chain of three: the author's comment, the other
    // user's answer and the author's answer to that.
    added(demo, kQuiet, "Thanks", added(other, kQuiet, "An answer", id));
    EXPECT_EQ(catalogueCount("1007"), 3);
    EXPECT_EQ(first(demo, kQuiet)["is_show_btn_delete"].integer(), 1);
    EXPECT_EQ(first(other, kQuiet)["is_show_btn_delete"].integer(), 0);

    EXPECT_EQ(other.send(about("do_update_my_comment", id), "text_for_update=x").status, kForbidden);
    EXPECT_EQ(other.send(about("do_delete_comment", id)).status, kForbidden);
    EXPECT_EQ(guest.send(about("do_delete_comment", id)).status, kUnauthorized);
    // In a form body "+" stands for a space, so this is a blank text and is refused.
    EXPECT_FALSE(demo.json(about("do_update_my_comment", id), "text_for_update=+")["success"].flag());

    demo.json(about("do_update_my_comment", id), "text_for_update=" + percentEncoded("a<b> &\nc"));
    EXPECT_EQ(first(guest, kQuiet)["comment"].text(), "a&lt;b&gt; &amp;<br>c");
    EXPECT_TRUE(demo.json(about("do_delete_comment", id))["success"].flag());
    // The answers went with their parent, including the one written by another user, so the count
    // falls from 3 to 0.
    EXPECT_EQ(catalogueCount("1007"), 0);
}

TEST_F(CommentsService, ADeletedAccountLeavesTheCountsRight) {
    added(demo, kQuiet, "An answer", added(other, kQuiet, "Goodbye"));
    added(demo, kQuiet, "Still here");
    // Deletes the user straight in the database, past the comment endpoints, so the count has to
    // come out right without their help. The deleted user's comment takes the answer under it
    // along, and 1 of 3 remains.
    site.db().run("DELETE FROM users WHERE email = 'new@example.com'");
    EXPECT_EQ(catalogueCount("1007"), 1);
}

TEST_F(CommentsService, AnEndlessChainOfAnswersStaysReadable) {
    constexpr int kAnswers = 150;
    int64_t last = 0;
    // The first pass uses parent 0 and makes a top-level comment; each later one answers the one
    // before. The chain is therefore 150 levels deep, and the JSON and sizeOf must cope with that
    // nesting.
    for (int n = 0; n < kAnswers; ++n) last = added(demo, kQuiet, std::to_string(n), last);
    EXPECT_EQ(sizeOf(page(guest, kQuiet)["comments"]), kAnswers);
}

TEST_F(CommentsService, EachUserHasOneVote) {
    const int64_t id = added(demo, kQuiet, "Vote");
    Device admin = signedIn("admin@example.com");
    // The total is likes minus dislikes. A repeated like leaves it at 1, the second user's makes
    // it 2, turning the first into a dislike gives 1 - 1 = 0, and cancelling that dislike gives 1.
    const auto total = [id](Device& device, const std::string& vote) {
        return device.json(about("do_like", id) + vote)["response"]["total_count"].integer();
    };
    EXPECT_EQ(total(other, "&is_like=1&is_cancel=0"), 1);
    EXPECT_EQ(total(other, "&is_like=1&is_cancel=0"), 1);
    EXPECT_EQ(total(admin, "&is_like=1&is_cancel=0"), 2);
    EXPECT_EQ(total(other, "&is_like=0&is_cancel=0"), 0);
    EXPECT_TRUE(first(other, kQuiet)["is_disliked"].flag());
    EXPECT_TRUE(first(admin, kQuiet)["is_liked"].flag());
    EXPECT_EQ(total(other, "&is_like=0&is_cancel=1"), 1);
    EXPECT_FALSE(first(other, kQuiet)["is_disliked"].flag());
    EXPECT_FALSE(demo.json(about("do_like", id) + "&is_like=1")["success"].flag());
}

TEST_F(CommentsService, RefusalsCarryTheirCodesAndStoreNothing) {
    // The same text in another thread doesn't count as a repeat. This id also serves below as a
    // parent from the wrong thread.
    const int64_t elsewhere = added(demo, "post_id=1007&phrase_index=0", "Once");
    added(demo, kQuiet, "Once");
    Device unconfirmed = signedIn("unconfirmed@example.com");
    EXPECT_EQ(add(demo, kQuiet, "  ")["error_code"].integer(), 1);
    EXPECT_EQ(add(demo, kQuiet, "Astray", elsewhere)["error_code"].integer(), 1);
    EXPECT_EQ(add(demo, kQuiet, "Once")["error_code"].integer(), 2);
    EXPECT_EQ(add(demo, kQuiet, std::string(2001, 'a'))["error_code"].integer(), 3);
    EXPECT_EQ(add(guest, kQuiet, "Hello")["error_code"].integer(), 4);
    EXPECT_EQ(add(unconfirmed, kQuiet, "Hello")["error_code"].integer(), 4);
    // Only the one accepted comment in this thread is counted; the one on phrase 0 isn't part of
    // the lesson's total.
    EXPECT_EQ(catalogueCount("1007"), 1);
}

}  // namespace
}  // namespace zorvic::service
