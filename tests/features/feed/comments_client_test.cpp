/*
 * Checks the comments client at the level of requests and parsed replies, with no screen involved.
 * One singleton client sends to the loopback server, and the tests read back the exact target and
 * body or the value handed to the callback. Parsing is tested directly through a static function,
 * so it needs no request.
 */
#include "features/feed/comments/comments_api_manager.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::EndsWith;
using Client = CommentsAPIManager;

constexpr const char* kRead = "/api2/comments/get_comments";
constexpr const char* kAdd = "/api2/comments/add_comment";

class CommentsClient : public CoreTest {
protected:
    Client& client = *Client::getInstance();
};

TEST_F(CommentsClient, NamesTheKindOfContentAndEncodesWhatItSends) {
    const struct {
        CommentType type;
        std::string reading;
        std::string writing;
    } kinds[] = {{CommentType::Grammar, "qv", "qv"},
                 {CommentType::Translate, "writing", "writing"},
                 {CommentType::Podcast, "qv", "podcast"}};
    for (const auto& kind : kinds) {
        client.requestFullComments(kind.type, "a&b", -1, {}, {});
        client.sendComment(kind.type, "5", 3, "1+1&x", 8, {}, {});
        settle();
        // No phrase index was passed, and the request carries 9999, the number for the whole item.
        // The -1 is sent as last_id to ask for the first page.
        EXPECT_THAT(server.requests(kRead).back().target,
                    EndsWith("&post_id=a%26b&phrase_index=9999&last_id=-1&qv_type=" + kind.reading));
        EXPECT_THAT(server.requests(kAdd).back().target,
                    EndsWith("&post_id=5&phrase_index=3&comment_parent=8&qv_type=" + kind.writing));
        // The text travels in the body, apart from the other parameters. An unencoded "+" would be
        // read as a space in form data, and "&" would end the field.
        EXPECT_EQ(server.requests(kAdd).back().body, "comment_content=1%2B1%26x");
    }
}

TEST_F(CommentsClient, ReadsTreesStrictlyAndCleansTheText) {
    const Client::Comments page = Client::parseComments(JsonValue::parseOrNull(R"({"comments": [
        {"comment": "a<br><b>b</b> &amp; &lt;i&gt;", "is_expert": 2, "is_assistant": true, "is_liked": 1, "likes": "4",
         "sub_comment": [{"sub_comment": []}, {"sub_comment": [{"comment_id": 9}]}]}, 5]})"));
    // The page has no last_id, so it falls back to -1. The stray 5 in the array still takes up a
    // place as a comment.
    EXPECT_EQ(page.last_id, -1);
    ASSERT_EQ(page.comments.size(), 2u);
    const Client::Comment& first = page.comments[0];
    // Tags are removed before entities are decoded. In the other order "&lt;i&gt;" would turn into
    // a tag and vanish.
    EXPECT_EQ(first.comment, "a\nb & <i>");
    EXPECT_TRUE(first.is_expert);
    // Each field accepts one JSON type: true is no value for is_assistant, 1 is none for is_liked,
    // and the string "4" leaves likes at 0.
    EXPECT_FALSE(first.is_assistant || first.is_liked);
    EXPECT_EQ(first.likes, 0);
    EXPECT_EQ(first.sub_comments.at(1).sub_comments.at(0).comment_id, 9);
}

TEST_F(CommentsClient, OnlyARefusalCarriesItsCode) {
    // Only a boolean false in "success" lets the error code through. The string "true", a real
    // true without a comment, and a page that is not JSON all fail with 0.
    const std::pair<const char*, int> replies[] = {{R"({"success": false, "response": {"error_code": 3}})", 3},
                                                   {R"({"success": false, "response": {}})", 0},
                                                   {R"({"success": "true", "response": {"error_code": 3}})", 0},
                                                   {R"({"success": true, "response": {"error_code": 3}})", 0},
                                                   {"<html>", 0}};
    for (const auto& [body, expected] : replies) {
        server.reply(kAdd, body);
        // Starting from -1 shows that the failure callback really ran, since 0 is a valid result.
        int code = -1;
        client.sendComment(CommentType::Mailing, "5", kWholeItem, "x", 0, {},
                           [&](Client::SendCommentError error) { code = static_cast<int>(error); });
        settle();
        EXPECT_EQ(code, expected) << body;
    }
}

}  // namespace
}  // namespace zorvic
