/*
 * Follows a solved phrase from the report to the server, through the offline store, to the
 * progress shown in the preview. A report is stored when it is sent and removed when the server
 * accepts it, so whatever is left can be sent again by sendOfflineProgress. Holding the server's
 * replies lets the tests look at the store while reports are still on their way. The fixture signs
 * in learner 7, but the store also keeps reports of other learners.
 */
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using namespace testing;

constexpr const char* kReport = "/api/viriruvuruz/update_user_progress.php";
constexpr const char* kAccepted = R"({"success":true})";

class VideoProgressThreads : public CoreTest {
protected:
    VideoProgressThreads() { signIn(7); }

    // Both ids have to agree with the report for the preview to move on, and the phrase count is
    // what the percentage is worked out from.
    void open(int id, size_t phraseCount) {
        manager.currentPreview.syncInfo.id = std::to_string(id);
        manager.currentExercise.id = id;
        manager.currentExercise.phrases.resize(phraseCount);
    }
    void report(const PhraseReport& report) {
        manager.sendUserProgress(report.userId, report.postId, report.mistakes, report.pieceIndex);
        settle();
    }
    void acceptAllBut(const std::string& parameter) {
        server.on(kReport, [parameter](const LoopbackServer::Request& request) {
            LoopbackServer::Reply reply;
            // A request that contains the parameter gets a reply without the success body, which
            // the manager takes as a refusal.
            if (request.target.find(parameter) == std::string::npos) reply.body = kAccepted;
            return reply;
        });
    }
    float shownProgress() const { return manager.currentPreview.syncInfo.userProgress; }
    static std::string store() { return CacheManager::getString(DataType::VideoOfflineProgress, ""); }

    VirirUvuruzsAPIManager manager;
    MockFunction<void()> done;
};

TEST_F(VideoProgressThreads, ASolvedPhraseMovesOnlyItsOwnPreviewOn) {
    CacheManager::saveData(std::string(R"({"post_id":"5","user_progress":0})"),
                           CacheManager::getDataPath(DataType::VideoPreview, "5"));
    open(5, 3);
    // The share is cut to a whole number: two of three phrases is 66.7 percent and shows as 66.
    for (const auto& [index, progress] : {std::pair{0, 33}, {1, 66}, {2, 100}}) {
        report({7, "5", 0, index});
        EXPECT_EQ(shownProgress(), progress);
        EXPECT_EQ(manager.currentPreview.syncInfo.solvedIndex, index + 1);
    }
    EXPECT_THAT(CacheManager::getString(DataType::VideoPreview, "5"), HasSubstr(R"("user_progress":100)"));

    report({7, "6", 2, 0});
    EXPECT_THAT(server.requests().back().target, EndsWith("&user_id=7&post_id=6&mistakes_counter=2&piece_index=0"));
    // The preview now belongs to another exercise, so a report for 5 must leave its 100 alone.
    manager.currentPreview.syncInfo.id = "6";
    report({7, "5", 0, 0});
    EXPECT_EQ(shownProgress(), 100);

    // With no phrases there is nothing to divide by, and the progress becomes 0 in place of the
    // 100 left from before.
    open(8, 0);
    report({7, "8", 0, 0});
    EXPECT_EQ(shownProgress(), 0);
}

TEST_F(VideoProgressThreads, KeepsTheLatestFailedReportOfEachLearnerAndExercise) {
    // Success has to be the boolean true. The string "true" counts as a refusal, so these reports
    // stay in the store.
    server.reply(kReport, R"({"success":"true"})");
    report({7, "5", 1, 0});
    report({8, "5", 0, 0});
    EXPECT_CALL(done, Call);
    manager.sendUserProgress(
        7, "5", 3, 1, [] { ADD_FAILURE(); }, done.AsStdFunction());
    // The learner changes while the report is on its way. It must still be kept under 7, where it
    // replaces the report for phrase 0.
    signIn(9);
    settle();
    EXPECT_EQ(store(), R"([{"user_id":"7","post_id":"5","mistakes_counter":"3","piece_index":"1"},)"
                       R"({"user_id":"8","post_id":"5","mistakes_counter":"0","piece_index":"0"}])");

    server.reply(kReport, kAccepted);
    // An accepted report for a later phrase also clears the older failed one of the same learner
    // and exercise.
    report({7, "5", 0, 2});
    EXPECT_THAT(OfflineProgress::load(), ElementsAre(PhraseReport{8, "5", 0, 0}));
}

TEST_F(VideoProgressThreads, AnEarlierPhraseThatFailsDoesNotUndoALaterOne) {
    acceptAllBut("piece_index=0");
    manager.sendUserProgress(7, "5", 0, 0);
    manager.sendUserProgress(7, "5", 0, 1);
    settle();
    EXPECT_EQ(store(), "");
}

TEST_F(VideoProgressThreads, AReportOnItsWayIsKeptButNotSentTwice) {
    server.reply(kReport, kAccepted);
    server.hold(kReport);
    manager.sendUserProgress(7, "5", 2, 0);
    EXPECT_THAT(OfflineProgress::load(), ElementsAre(PhraseReport{7, "5", 2, 0}));

    // The stored report is already on its way, so this sync sends nothing and calls done only
    // after the held reply is in.
    manager.sendOfflineProgress(done.AsStdFunction());
    ASSERT_TRUE(server.waitForRequests(kReport, 1));
    EXPECT_CALL(done, Call);
    server.release(kReport);
    settle();
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(store(), "");
}

TEST_F(VideoProgressThreads, AnotherLearnersRefusedReportDoesNotHoldTheSyncUp) {
    acceptAllBut("user_id=8");
    manager.saveOfflineProgress(7, "5", 0, 0);
    manager.saveOfflineProgress(8, "5", 0, 0);
    EXPECT_CALL(done, Call).Times(2);
    for (int sync = 0; sync < 2; ++sync) {
        manager.sendOfflineProgress(done.AsStdFunction());
        settle();
    }
    EXPECT_THAT(OfflineProgress::load(), ElementsAre(PhraseReport{8, "5", 0, 0}));
}

TEST_F(VideoProgressThreads, AReplayForgetsAReportOnlyWhenItHasArrived) {
    open(5, 4);
    manager.currentPreview.syncInfo.userProgress = 75;
    for (const char* id : {"4", "5", "6"}) manager.saveOfflineProgress(7, id, 0, 0);
    acceptAllBut("post_id=5");
    server.hold(kReport);
    manager.sendOfflineProgress();
    // The second sync begins while the first still waits for its replies. It must join those three
    // requests and not send them again.
    manager.sendOfflineProgress(done.AsStdFunction());
    ASSERT_TRUE(server.waitForRequests(kReport, 3));
    EXPECT_THAT(OfflineProgress::load(), SizeIs(3));

    // This newer report for exercise 4 is saved while the older one is on its way. The older one's
    // success must not erase it, so it remains beside the refused report for 5.
    manager.saveOfflineProgress(7, "4", 0, 1);
    EXPECT_CALL(done, Call);
    server.release(kReport);
    settle();
    EXPECT_THAT(server.requests(), SizeIs(3));
    EXPECT_THAT(OfflineProgress::load(), ElementsAre(PhraseReport{7, "4", 0, 1}, PhraseReport{7, "5", 0, 0}));
    EXPECT_EQ(shownProgress(), 75);
}

TEST_F(VideoProgressThreads, AStoreWithNothingToSendDoesNotHoldTheSyncUp) {
    EXPECT_CALL(done, Call).Times(3);
    manager.sendOfflineProgress(done.AsStdFunction());
    for (const std::string text :
         {"[{", R"([{"user_id":"-1","post_id":"5"},{"user_id":7,"post_id":"5"},{"user_id":"7"}])"}) {
        CacheManager::saveData(text, CacheManager::getDataPath(DataType::VideoOfflineProgress, ""));
        manager.sendOfflineProgress(done.AsStdFunction());
    }
    settle();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(store(), "");
}

}  // namespace
}  // namespace zorvic
