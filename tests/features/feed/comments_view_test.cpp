/*
 * Runs the comments screen against a scripted server: paging, answering, editing, deleting,
 * leaving midway and the layout of the edit panel. A test serves a page, opens the screen over a
 * blank Profile screen and then works through the row helpers. Results are read from the row names
 * in display order and from the counter changes that the fixture records. Several tests hold a
 * reply, or act before settling, to place a tap between a request and its answer.
 */
#include "features/feed/comments/comments_view.h"

#include "core/platform/native_alert.h"
#include "features/feed/comments/comment_edit_panel.h"
#include "features/feed/comments/comment_layout.h"
#include "features/feed/module.h"
#include "support/navigation_test.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kRead = "/api2/comments/get_comments";
constexpr const char* kAdd = "/api2/comments/add_comment";
constexpr const char* kEdit = "/api2/comments/do_update_my_comment";
constexpr const char* kDelete = "/api2/comments/do_delete_comment";
constexpr int kConfirmButton = -1;

// A comment of the signed-in user.
JsonValue comment(int id, JsonValue::Array answers = {}, const char* text = "Text") {
    return JsonValue::object({{"comment_id", id},
                              {"user_id", 7},
                              {"user_name", "Author " + std::to_string(id)},
                              {"comment", text},
                              {"is_show_btn_delete", 1},
                              {"sub_comment", JsonValue::array(std::move(answers))}});
}

class CommentsScreen : public NavigationTest {
protected:
    CommentsScreen() {
        registerFeed(registry());
        // Registered for the same kind that open() uses, so count changes made by the screen land
        // here as text: losing one comment of the whole item gives "42/9999: -1".
        registry().commentCounters.add(CommentType::Grammar, [this](const std::string& id, int index, int change) {
            changes.push_back(id + "/" + std::to_string(index) + ": " + std::to_string(change));
        });
        addBlankScreens({SceneType::Profile});
        SceneManager::loadScene(SceneType::Profile);
        finishTransition();
        // This answer becomes the id of the alert, and confirm() must pass the same id for the
        // dismissal to reach it.
        java.answer("showNativeAlert", "alert");
        server.reply(kAdd, R"({"success": true, "response": {"comment": {"comment_id": 50, "comment": "Sent"}}})");
        for (const char* path : {kEdit, kDelete}) server.reply(path, R"({"success": true})");
    }

    void serve(JsonValue::Array comments, int lastId = 1) {
        // The reply stays in force for later reads until serve() or server.reply() replaces it.
        const auto page = JsonValue::object({{"last_id", lastId}, {"comments", JsonValue::array(std::move(comments))}});
        server.reply(kRead, JsonValue::object({{"response", page}}).toString());
    }
    static void open(int phraseIndex = kWholeItem) {
        SceneManager::pushScene(SceneType::Comments, {"42", phraseIndex, CommentType::Grammar});
        settle();
        finishTransition();
    }

    static DynamicLoadingScrollView* list() {
        return static_cast<DynamicLoadingScrollView*>(findShown("comment_list"));
    }
    static CommentEditPanel* panel() { return static_cast<CommentEditPanel*>(findShown("comment_panel")); }
    // Rows are named after their comment id. A missing row gives null, which one test uses to wait
    // for a deletion.
    static CommentLayout* cell(int id) { return list()->getChildByName<CommentLayout>(std::to_string(id)); }
    static std::vector<std::string> rows() {
        std::vector<std::string> names;
        // Includes rows that are not comments, such as the retry node or the label for an empty
        // list.
        for (const Node* row : list()->getAutopositionChildren()) names.push_back(row->getName());
        return names;
    }

    // The search is limited to one row, because other rows carry buttons with the same label.
    static void press(int id, const char* key) { tap(findShown(tr(key), cell(id))); }
    static void confirm() { NativeAlert::alertDidDismiss("alert", kConfirmButton); }
    static void remove(int id) {
        press(id, "delete");
        confirm();
        settle();
        step();
    }
    static void send(const std::string& text) {
        // Does not settle, so the caller can act while the request is still on its way.
        panel()->setText(text);
        tapOn("send");
    }
    static void pullForMore() {
        // Moves the content to where the list wants more and triggers the check by hand. Scrolling
        // is stopped before the jump to the top so that leftover movement cannot undo it.
        list()->setInnerContainerPosition({0, list()->getHeight() / 2});
        list()->initCallbackIfNeed();
        settle();
        list()->stopAutoScroll();
        list()->jumpToTop();
        step();
    }

    std::vector<std::string> changes;
};

TEST_F(CommentsScreen, AFailedPageIsAskedForAgainAndAnEmptyOneEndsPaging) {
    open();
    EXPECT_THAT(rows(), ElementsAre("disconnect_node"));
    serve({comment(9, {comment(10, {comment(11)}), comment(12, {comment(13)}, "")})}, 9);
    tapOn("retry");
    settle();
    // Comment 12 has no text, so it is left out together with its answer 13. Comment 11 sits at
    // level 3, below 9 and 10.
    EXPECT_THAT(rows(), ElementsAre("9", "10", "11"));
    EXPECT_EQ(cell(11)->level, 3);
    EXPECT_EQ(cell(11)->answered_user_name, "Author 10");

    server.reply(kRead, "", 500);
    pullForMore();
    serve({});
    pullForMore();
    pullForMore();
    // The four reads are the failed opening, the retry, the failed page and the empty page. The
    // last pull sends nothing, because an empty page ends paging while a failed one is asked for
    // again with the same last_id of 9.
    ASSERT_EQ(server.requests(kRead).size(), 4u);
    EXPECT_THAT(server.requests(kRead).back().target, HasSubstr("&last_id=9&"));
    EXPECT_THAT(rows(), ElementsAre("9", "10", "11"));
}

TEST_F(CommentsScreen, APhraseIsAskedForOnceAndAMissingIndexIsMinusOne) {
    serve({comment(1)});
    SceneManager::pushScene(SceneType::Comments, {"42"});
    settle();
    finishTransition();
    pullForMore();
    // Without the whole-item index the list does not page, so pulling adds no second request.
    ASSERT_EQ(server.requests(kRead).size(), 1u);
    EXPECT_THAT(server.requests(kRead)[0].target, HasSubstr("&phrase_index=-1&last_id=-1&"));
}

TEST_F(CommentsScreen, DeletingReachesEarlierPagesAndQueuedAnswersAndCountsEachOnce) {
    JsonValue::Array answers;
    for (int id = 100; id < 130; ++id) answers.push_back(comment(id));
    serve({comment(9, answers)});
    open();
    serve({comment(3)});
    pullForMore();
    // Makes sure that answers are still waiting to be laid out, otherwise the deletion would not
    // be tested against the queue.
    ASSERT_GT(list()->getPendingCount(), 1u);

    remove(100);
    remove(9);
    // Gives queued answers time to appear if the deletion had missed them.
    wait(1);
    EXPECT_THAT(rows(), ElementsAre("3"));
    remove(3);
    EXPECT_THAT(rows(), ElementsAre("no_comments_lbl"));
    // After 100 is gone, comment 9 still has 29 answers, so removing it counts 29 + 1 = 30. The
    // answer deleted before is not counted again.
    EXPECT_THAT(changes, ElementsAre("42/9999: -1", "42/9999: -30", "42/9999: -1"));
}

TEST_F(CommentsScreen, AnsweringEndsEditing) {
    serve({comment(1), comment(2, {comment(3)})});
    open(4);
    press(1, "edit");
    press(2, "comment_answer");
    send("An answer");
    settle();
    EXPECT_TRUE(server.requests(kEdit).empty());
    // The new answer goes directly below the comment it answers, ahead of the older answer 3.
    EXPECT_THAT(rows(), ElementsAre("1", "2", "50", "3"));
    EXPECT_THAT(changes, ElementsAre("42/4: 1"));
}

TEST_F(CommentsScreen, AReplyGoesToTheCommentOfItsRequestAndASecondTapSendsNothing) {
    serve({comment(1), comment(2)});
    open();
    press(1, "comment_answer");
    send("An answer");
    tapOn("send");
    // Picks another target while the first request is still open. The reply must go by the target
    // stored with its request, not by the current one, or 50 would end up below 2.
    press(2, "comment_answer");
    settle();
    EXPECT_EQ(server.requests(kAdd).size(), 1u);
    EXPECT_THAT(rows(), ElementsAre("1", "50", "2"));

    press(1, "edit");
    send("Changed");
    press(2, "edit");
    settle();
    EXPECT_EQ(cell(1)->comment_data.comment, "Changed");
    EXPECT_EQ(cell(2)->comment_data.comment, "Text");
}

TEST_F(CommentsScreen, AnAnswerToACommentDeletedMeanwhileIsNeitherShownNorCounted) {
    serve({comment(1), comment(2)});
    open();
    server.hold(kAdd);
    press(1, "comment_answer");
    send("An answer");
    press(1, "delete");
    confirm();
    // Waits just for the row to go, as the add request is still held at this point.
    settleUntil([] { return !cell(1); });
    server.release(kAdd);
    settle();
    EXPECT_THAT(rows(), ElementsAre("2"));
    EXPECT_THAT(changes, ElementsAre("42/9999: -1"));
}

TEST_F(CommentsScreen, AfterLeavingASentCommentIsStillCountedAndAnOpenAlertDoesNothing) {
    serve({comment(1)});
    open();
    server.hold(kAdd);
    send("Late");
    press(1, "delete");
    pressBackKey();
    finishTransition();
    confirm();
    server.release(kAdd);
    settle();
    EXPECT_TRUE(server.requests(kDelete).empty());
    // The sent comment is counted even though its screen is gone, while the deletion confirmed
    // after leaving sends no request.
    EXPECT_THAT(changes, ElementsAre("42/9999: 1"));
}

TEST_F(CommentsScreen, DeletionsConfirmedAfterLeavingCountEachCommentOnce) {
    serve({comment(1, {comment(2), comment(3)})});
    open();
    server.hold(kDelete);
    for (const int id : {2, 1}) {
        press(id, "delete");
        confirm();
    }
    pressBackKey();
    finishTransition();
    server.release(kDelete);
    settle();
    // The replies may arrive in either order. If 2 goes first the changes are -1 and then -2 for 1
    // and 3; if 1 goes first it takes the whole tree with -3 and the later reply for 2 adds
    // nothing. The sum is -3 both ways.
    EXPECT_THAT(changes, testing::AnyOf(ElementsAre("42/9999: -1", "42/9999: -2"), ElementsAre("42/9999: -3")));
}

TEST_F(CommentsScreen, TheBoxGrowsAtTheListsExpenseUpToALimitAndShrinksBack) {
    serve({});
    open();
    const float height = list()->getHeight();
    tapOn("comment_box");
    Keyboard::insertText("1\n2\n3\n4\n5\n6\n7\n8");
    // Eight lines cost the list no more than 2 * dp(70), which is the limit of the growth. Sending
    // empties the box and gives the height back.
    EXPECT_NEAR(list()->getHeight(), height - 2 * dp(70), 0.01);
    tapOn("send");
    settle();
    EXPECT_NEAR(list()->getHeight(), height, 0.01);
    EXPECT_THAT(rows(), ElementsAre("50"));
}

TEST_F(CommentsScreen, APanelInTheListRidesOnItsRowAndStopsAtTheTop) {
    serve({comment(1), comment(2), comment(3), comment(4), comment(5)});
    CommentsView* view = show(CommentsView::create({720, 800}, CommentsView::IN_LIST));
    // The lesson is added before the edit box, which puts the panel below it: 800 - 300 = 500 for
    // its top edge.
    view->addToScroll(named("lesson", Layout::create({720, 300})));
    view->insertEditBox();
    view->initCommentsParams("42", kWholeItem, CommentType::Grammar);
    settle();
    wait(1);
    EXPECT_NEAR(topOf(panel()), 500, 0.01);

    send("First");
    settle();
    // Index 0 is the lesson and index 1 the row that the panel rides on, so the new comment comes
    // first among the comments.
    EXPECT_EQ(rows().at(2), "50");
    list()->jumpToBottom();
    step();
    // At the bottom of the list the panel's row has scrolled out above the view, and the panel
    // stays at the upper edge, 800.
    EXPECT_NEAR(topOf(panel()), 800, 0.01);
}

}  // namespace
}  // namespace zorvic
