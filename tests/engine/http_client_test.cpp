/*
 * Sends requests through the HTTP client to a loopback server and checks the replies, their order
 * and the cookies kept between them. A request built by the fixture adds its tag to a shared list
 * when its response arrives on the UI thread, with " failed" after it if no whole reply came.
 * Tests that need a request in flight hold its path on the server and wait until it has arrived
 * there before they act.
 */
#include "engine/net/http_client.h"

#include "engine/actions/ui_thread.h"
#include "engine/net/cookie_jar.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

class HttpThreads : public EngineTest {
protected:
    // Offline mode, timeouts and cookies are static state that outlives a test, so they are put
    // back here for the next one.
    ~HttpThreads() override {
        HttpClient::setOffline(false);
        HttpClient::setTimeouts(30, 60);
        CookieJar::clear();
    }

    std::shared_ptr<HttpRequest> request(const std::string& path) {
        auto made = std::make_shared<HttpRequest>();
        made->url = path.starts_with('/') ? server.url(path) : path;
        made->tag = path;
        made->onResponse = [this](const HttpResponse& response) {
            EXPECT_TRUE(isUiThread());
            answered.push_back(response.request->tag + (response.succeeded ? "" : " failed"));
            last = response;
        };
        return made;
    }

    // The result is whatever response came last, so if the handler is not called, the caller gets
    // the previous one.
    HttpResponse fetch(std::shared_ptr<HttpRequest> sent) {
        HttpClient::sendImmediate(std::move(sent));
        settle();
        return last;
    }
    HttpResponse fetch(const std::string& path) { return fetch(request(path)); }

    LoopbackServer server;
    std::vector<std::string> answered;
    HttpResponse last;
};

TEST_F(HttpThreads, CarriesBinaryBodiesBothWaysOverOneConnection) {
    server.on("/echo", [](const auto& received) { return Reply{received.body}; });
    const auto post = request("/echo");
    post->method = HttpRequest::Method::Post;
    // The explicit length 3 keeps the zero byte and what follows it; without it the string would
    // end after "a".
    post->body = std::string("a\0\xff", 3) + std::string(2'000'000, 'x');
    post->headers = {"X-Probe: 1"};

    const HttpResponse response = fetch(post);
    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.request, post);
    // A plain comparison keeps two megabytes of body out of the failure message.
    EXPECT_TRUE(response.body == post->body);

    fetch("/echo");
    const auto received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].header("x-probe"), "1");
    EXPECT_EQ(received[1].method, "GET");
    // The same client port on both requests shows that the second one reused the connection.
    EXPECT_EQ(received[0].clientPort, received[1].clientPort);
}

TEST_F(HttpThreads, SuccessMeansAWholeReplyOverHttp) {
    const HttpResponse missing = fetch("/missing");
    EXPECT_TRUE(missing.succeeded);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.isOk());

    const std::string file = "file://" + writable.path() + "secret";
    // The file really exists, so a failure means that file URLs are refused, directly as well as
    // through a redirect, and not that there was nothing to read.
    files::write(writable.path() + "secret", "secret");
    server.on("/cut", [](const auto&) { return Reply{.body = "0123456789", .cutShort = true}; });
    server.on("/to-file", [&](const auto&) { return Reply{"", 302, {{"Location", file}}}; });
    for (const std::string& path : std::vector<std::string>{"/cut", "/to-file", file, ""}) {
        const HttpResponse response = fetch(path);
        // Checking the tag also proves that the response belongs to this path and is not left over
        // from the one before.
        EXPECT_EQ(answered.back(), path + " failed");
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpThreads, QueueKeepsItsOrderWhileImmediateRequestsPass) {
    server.hold("/first");
    // The refused URL could fail at once, yet it has to wait its turn: its failure is reported
    // after "/first" and before "/third".
    for (const char* path : {"/first", "ftp://refused", "/third"}) HttpClient::sendQueued(request(path));
    ASSERT_TRUE(server.waitForRequests("/first"));
    HttpClient::sendImmediate(request("/now"));
    settleUntil([&] { return !answered.empty(); });
    EXPECT_THAT(server.requests("/third"), IsEmpty());

    server.release("/first");
    settle();
    EXPECT_THAT(answered, ElementsAre("/now", "/first", "ftp://refused failed", "/third"));
}

TEST_F(HttpThreads, HandlerMayBeDroppedOrReplacedInFlight) {
    const auto dropped = request("/a");
    const auto replaced = request("/b");
    HttpClient::sendQueued(dropped);
    HttpClient::sendQueued(replaced);
    dropped->onResponse = nullptr;
    replaced->onResponse = [this](const HttpResponse& response) {
        // The handler clears itself while it runs and then still uses its captured this, so the
        // client must keep the running function alive until it returns.
        response.request->onResponse = nullptr;
        answered.push_back("replacement");
    };
    settle();
    EXPECT_THAT(answered, ElementsAre("replacement"));
}

TEST_F(HttpThreads, GoingOfflineOrShuttingDownFailsWhatIsInFlight) {
    server.hold("/slow");
    HttpClient::sendQueued(request("/slow"));
    HttpClient::sendQueued(request("/behind"));
    ASSERT_TRUE(server.waitForRequests("/slow"));
    HttpClient::setOffline(true);
    HttpClient::sendImmediate(request("/refused"));
    // Being online again before settle() does not revive anything: all three requests fail, and
    // only "/slow" ever reached the server.
    HttpClient::setOffline(false);
    settle();
    EXPECT_THAT(answered, ElementsAre("/slow failed", "/behind failed", "/refused failed"));
    EXPECT_EQ(server.requests().size(), 1u);

    HttpClient::sendImmediate(request("/slow"));
    // The count includes the first "/slow", hence 2.
    ASSERT_TRUE(server.waitForRequests("/slow", 2));
    HttpClient::shutdown();
    EXPECT_EQ(WorkInFlight::count(), 0);
    // The client starts up again by itself after a shutdown. No reply is set for this path, but
    // even a 404 counts as succeeded.
    EXPECT_TRUE(fetch("/again").succeeded);
}

TEST_F(HttpThreads, SilenceTimesOut) {
    server.hold("/silent");
    HttpClient::setTimeouts(30, 1);
    EXPECT_FALSE(fetch("/silent").succeeded);
}

TEST_F(HttpThreads, CookiesAreSentSavedRestoredAndCleared) {
    server.on("/in", [](const auto&) { return Reply{"", 200, {{"Set-Cookie", "session=abc; Path=/; HttpOnly"}}}; });
    server.on("/who", [](const auto& received) { return Reply{received.header("cookie")}; });
    fetch("/in");
    EXPECT_EQ(fetch("/who").body, "session=abc");
    EXPECT_EQ(CookieJar::getValue("session"), "abc");
    const std::string saved = CookieJar::save();
    EXPECT_THAT(java.calls("onCookiesChanged"), ElementsAre(Java::Arguments{saved}));

    CookieJar::clear();
    EXPECT_EQ(fetch("/who").body, "");

    CookieJar::addNatives();
    // The two extra lines are not cookies and must neither stop the restore nor wipe out the saved
    // session.
    EXPECT_TRUE(Java::callNative(Java::kEngineHelper, "restoreCookies", {saved + "ALL\nnonsense\n"}));
    EXPECT_EQ(fetch("/who").body, "session=abc");
}

}  // namespace
}  // namespace zorvic
