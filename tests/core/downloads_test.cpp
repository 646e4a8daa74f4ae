/*
 * Runs HttpRequestProgress against a loopback server. Requests wait in a queue that is saved per
 * user beside the partly fetched files, and a transfer that was cut goes on from the bytes on
 * disk. The fixture logs each callback and can pin a moment: a held reply keeps a transfer
 * running, and letWorkersEnd() leaves a finished one whose result has not been handled until
 * settle() runs. Stops, cancels and resumes are then placed into these gaps.
 */
#include <unistd.h>

#include <thread>

#include "base/hash.h"
#include "core/cache/cache_manager.h"
#include "core/downloads/http_request_progress.h"
#include "engine/actions/ui_thread.h"
#include "support/core_test.h"
#include "support/ranged_reply.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using Reply = LoopbackServer::Reply;

class DownloadThreads : public CoreTest {
protected:
    static constexpr int kUser = 15;

    DownloadThreads() {
        signIn(kUser);
        server.on("*", serve);
    }

    // The callbacks write to this object.
    void TearDown() override { cancelDownloads(); }

    static Reply serve(const LoopbackServer::Request& request) {
        Reply reply = rangedReply(request, content);
        // The exchange runs only for a 200, so a ranged reply does not use up cutNext, and one
        // setting cuts exactly one full reply.
        reply.cutShort = reply.status == 200 && cutNext.exchange(false);
        return reply;
    }

    // The name is both the path on the server and the target's name.
    HttpRequestProgress::RequestParams request(const std::string& name) {
        return {server.url("/" + name), name, [this](float fraction) { progress.push_back(fraction); },
                [this, name] { events.push_back("done " + name); },
                [this, name] { events.push_back("cancelled " + name); }};
    }

    void send(const std::string& name) { queue.sendRequest(request(name)); }

    // The hold has to be in place before the request is sent, or the server could answer first.
    // Waiting for the request makes sure that the transfer is running and not merely queued.
    void sendAndHold(const std::string& name) {
        server.hold("/" + name);
        send(name);
        ASSERT_TRUE(server.waitForRequests("/" + name));
    }

    std::string folder(int user = kUser) const {
        return writable.path() + "unfinishedCache/" + std::to_string(user) + "/";
    }
    // An unfinished file is named after the hash of the URL followed by the target's name. Tests
    // rely on this to plant partial files and to measure them.
    std::string tempPath(const std::string& name) const {
        return folder() + std::to_string(cityHash64(server.url("/" + name) + name));
    }
    std::optional<std::string> queueFile(int user = kUser) const { return files::read(folder(user) + "queue"); }
    bool isWhole(const std::string& name) const { return files::read(writable.path() + name) == content; }
    // As in the background, where results wait for the frame loop.
    static void letWorkersEnd() {
        while (WorkInFlight::count() > 0) std::this_thread::yield();
    }

    HttpRequestProgress& queue = *HttpRequestProgress::getInstance();
    // Static, because the server answers the requests that it still holds after this object's members are gone.
    static inline const std::string content = numbersUpTo(20'000);
    // Atomic, since the test sets it while the server may read it on a thread of its own.
    static inline std::atomic<bool> cutNext = false;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(DownloadThreads, CompleteInOrderAndWhatCanNeverWorkIsDropped) {
    server.reply("/missing", "no", 404);
    server.on("/moved", [](const auto&) { return Reply{"", 302, {{"Location", "/a"}}}; });
    server.on("/loop", [](const auto&) { return Reply{"", 302, {{"Location", "/loop"}}}; });
    send("a");
    // The same request is already queued, so this one adds no second "done a".
    send("a");
    for (const char* url : {"http://bad host/", "file:///etc/passwd"}) queue.sendRequest({url, "bad"});
    // The four names stand for a 404, an endless redirect, a target in a folder that does not
    // exist, and a redirect that works. The first three leave the queue without a callback or a
    // partial file.
    for (const char* name : {"missing", "loop", "no/folder", "moved"}) send(name);
    settle();

    EXPECT_THAT(events, ElementsAre("done a", "done moved"));
    EXPECT_TRUE(isWhole("a") && isWhole("moved"));
    EXPECT_FALSE(files::exists(writable.path() + "bad"));
    EXPECT_THAT(files::list(folder()), ElementsAre("queue"));
    EXPECT_EQ(queueFile(), "[]");
    EXPECT_EQ(queue.getRequestProgress("missing"), -1);
}

TEST_F(DownloadThreads, ACutTransferWaitsAndGoesOnFromItsBytesWhenAnotherIsQueued) {
    cutNext = true;
    send("a");
    settle();
    ASSERT_EQ(files::size(tempPath("a")), content.size() / 2);
    // A cut transfer is not dropped and does not start again by itself: it keeps its place in the
    // queue file until send("b") sets the queue going.
    EXPECT_EQ(queueFile(), R"([{"url":")" + server.url("/a") + R"(","file":"a"}])");
    EXPECT_NEAR(queue.getRequestProgress("a"), 0.5, 0.01);

    send("b");
    settle();
    // Half of the bytes are on disk, so the request asks for the range from that offset to the
    // end.
    EXPECT_EQ(server.requests("/a").back().header("range"), "bytes=" + std::to_string(content.size() / 2) + "-");
    EXPECT_THAT(events, ElementsAre("done a", "done b"));
    EXPECT_TRUE(isWhole("a"));
}

TEST_F(DownloadThreads, ARestartResumesWhatTheQueueFileHolds) {
    // The first two entries are malformed and must not keep the third from being loaded.
    files::write(folder() + "queue", R"([7, {"url": 1}, {"url":")" + server.url("/a") + R"(","file":"a"}])");
    files::write(tempPath("a"), content.substr(0, content.size() * 2 / 5));
    queue.resumeDownload();
    const auto own = request("a");
    // The queue file holds only the URL and the target's name, so callbacks have to be attached
    // again after a restart. This is done before settle(), while the request is still queued.
    EXPECT_TRUE(queue.setRequestParamCallbacks(own._url, "a", own._progress_func, own._completed_func));
    settle();

    EXPECT_TRUE(isWhole("a"));
    // Progress counts the bytes from before the restart: 2/5 of the file is there, so the first
    // report is already about 0.4.
    EXPECT_GT(progress.front(), 0.39F);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(DownloadThreads, BytesThatCannotBeContinuedAreFetchedAnew) {
    // This path sends the whole content whatever range is asked for, so appending it to "stale"
    // would spoil the file.
    server.reply("/ignoresRange", content);
    files::write(tempPath("ignoresRange"), "stale");
    // The planted file is longer than the content, so a range starting at its end lies beyond the
    // last byte.
    files::write(tempPath("tooLong"), content + "stale");
    files::write(tempPath("fresh"), "stale");
    queue.sendRequests({request("ignoresRange"), request("tooLong")}, true);
    // With false the planted bytes are not continued at all, even though the server supports
    // ranges.
    queue.sendRequests({request("fresh")}, false);
    settle();
    for (const char* name : {"ignoresRange", "tooLong", "fresh"}) EXPECT_TRUE(isWhole(name)) << name;
}

TEST_F(DownloadThreads, CancellingRemovesWaitingAndRunningRequests) {
    sendAndHold("a");
    send("b");
    send("c");
    // "b" is still waiting, so its removal is reported at once, without settle(). "a" is running
    // and goes through its own cancelled callback.
    queue.stopDownload(server.url("/b"), "b", [this] { events.push_back("removed b"); });
    EXPECT_THAT(events, ElementsAre("removed b"));
    queue.stopDownload("a");
    settle();

    EXPECT_THAT(events, ElementsAre("removed b", "cancelled a", "done c"));
    EXPECT_THAT(files::list(folder()), ElementsAre("queue"));
}

TEST_F(DownloadThreads, CancelWinsOverStopAndOverALateCompletion) {
    sendAndHold("a");
    queue.stopAllDownloads();
    // The cancel comes after the stop, and resuming must not bring "a" back.
    queue.stopDownload("a");
    queue.resumeDownload();
    settle();
    send("b");
    // All of "b" has been fetched at this point, but its completion has not been handled. The
    // cancel must still win, so there is no "done b" and no target file.
    letWorkersEnd();
    queue.stopDownload("b");
    settle();

    EXPECT_THAT(events, ElementsAre("cancelled a", "cancelled b"));
    EXPECT_FALSE(isWhole("b"));
    EXPECT_EQ(queueFile(), "[]");
}

TEST_F(DownloadThreads, ACancelledRequestCanBeQueuedAgainAtOnce) {
    send("a");
    queue.stopDownload("a");
    // No settle() comes between the calls, so the end of the first transfer may arrive late. It
    // must not be taken for the end of the new request.
    send("a");
    settle();
    EXPECT_THAT(events, ElementsAre("cancelled a", "done a"));
    EXPECT_TRUE(isWhole("a"));
}

TEST_F(DownloadThreads, AStoppedRequestGoesLastAndNothingRunsUntilResumed) {
    sendAndHold("a");
    send("b");
    queue.stopAllDownloads();
    settle();
    EXPECT_TRUE(server.requests("/b").empty());

    server.release("/a");
    queue.resumeDownload();
    settle();
    // "a" was first, but a stopped request goes behind those that were waiting.
    EXPECT_THAT(events, ElementsAre("done b", "done a"));
}

TEST_F(DownloadThreads, ResumingBeforeTheEndHasBeenHandedBackDoesNotStall) {
    sendAndHold("stopped");
    queue.stopAllDownloads();
    // The stopped worker has ended, yet the queue has not been told. A resume in this gap must not
    // be lost, or "stopped" would wait for ever; "cut" below repeats this for a broken transfer.
    letWorkersEnd();
    server.release("/stopped");
    queue.resumeDownload();
    settle();
    EXPECT_TRUE(isWhole("stopped"));

    cutNext = true;
    send("cut");
    letWorkersEnd();
    queue.resumeDownload();
    settle();
    EXPECT_TRUE(isWhole("cut"));
}

TEST_F(DownloadThreads, AFullDiskIsNoSuccessAndNoEndlessLoop) {
    server.reply("/small", "fits the write buffer, so only closing fails");
    files::createDirectories(folder());
    // Every write to /dev/full fails for lack of space. The links stand where the partial files
    // would be, so the downloads run into a full disk.
    for (const char* name : {"small", "large"}) ASSERT_EQ(symlink("/dev/full", tempPath(name).c_str()), 0);
    queue.sendRequests({request("small"), request("large")}, true);
    settle();
    EXPECT_THAT(events, ElementsAre());
    // Two requests mean that neither file was tried again, and both stay queued for later.
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(queue.getAllDownloadQueue().size(), 2U);
}

TEST_F(DownloadThreads, EachUserKeepsTheirOwnQueueFileAndAGuestHasNone) {
    sendAndHold("a");
    queue.stopAllDownloads();
    signOut();
    // Without a signed-in user the request is not taken into a queue, and no folder is made for
    // the guest's id of -1.
    send("guest");
    settle();
    EXPECT_FALSE(queue.isRequestParamsInQueue("guest"));

    signIn(kUser + 1);
    server.release("/a");
    EXPECT_TRUE(queue.getAllDownloadQueue().empty());
    send("b");
    settle();
    EXPECT_EQ(queueFile(kUser), "[]");
    EXPECT_EQ(queueFile(kUser + 1), "[]");
    EXPECT_FALSE(files::isDirectory(folder(-1)));
}

TEST_F(DownloadThreads, TheCacheListsAFinishedDownloadAndCancelsADeletedOne) {
    const std::string kept = CacheManager::getDataPath(DataType::VideoFile, "1");
    const std::string deleted = CacheManager::getDataPath(DataType::VideoFile, "2");
    CacheManager::saveDataByUrl(server.url("/2"), deleted);
    CacheManager::saveDataByUrl(server.url("/1"), kept);
    EXPECT_EQ(CacheManager::getSaveDataByUrlProgress(kept), 0);
    // Deleting the data also takes its download out of the queue, before the file exists.
    // Otherwise the finished transfer would bring it back.
    CacheManager::deleteData(DataType::VideoFile, "2");
    EXPECT_FALSE(CacheManager::isSaveDataByUrlInQueue(deleted));
    settle();

    EXPECT_THAT(CacheManager::getIDsByDataType(DataType::VideoFile), ElementsAre("1"));
    EXPECT_FALSE(files::exists(deleted));
    // A queued download without bytes reports 0, as checked above, and one that has left the queue
    // reports -1.
    EXPECT_EQ(CacheManager::getSaveDataByUrlProgress(kept), -1);
}

}  // namespace
}  // namespace zorvic
