/*
 * Runs the real server on HTTP to test what direct calls to the site cannot reach: byte ranges,
 * redirects, restarts and replies held on threads. The fixture prepares a temporary folder that
 * outlives each server, and tests talk to it through fresh clients. Faults and counts are steered
 * by `server->control` or the `/test/` routes. Requests that may be held run on their own threads,
 * and their futures stay in the fixture.
 */
#include "service/server.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "service/service_fixture.h"
#include "support/temp_dir.h"

namespace zorvic::service {
namespace {

constexpr const char* kClockPath = "/api/server.php";

class ServerThreads : public testing::Test {
protected:
    ServerThreads() {
        std::filesystem::create_directory(folder.path() + "media");
        std::ofstream(folder.path() + "media/clip.mp4") << "0123456789";
        restart(true);
    }

    // The folders stay, so the new server opens the data that the old one left. Its address is
    // read afresh by `client()`, so a client made before a restart should not be reused.
    void restart(bool testing) {
        server.reset();
        server.emplace(Options{.dataFolder = folder.path() + "data",
                               .mediaFolder = folder.path() + "media",
                               .testing = testing,
                               .printLetters = false});
    }

    httplib::Client client() { return httplib::Client(server->baseUrl()); }

    // Asks on a thread of its own, for a reply that may be held.
    void ask(const char* path) {
        // The address is copied on the calling thread, so the task never touches `server`, which a
        // test may reset meanwhile. `path` is captured as a pointer and must outlive the request,
        // as a literal does.
        answered.push_back(std::async(
            std::launch::async, [url = server->baseUrl(), path] { return bool(httplib::Client(url).Get(path)); }));
    }

    httplib::Headers signIn() {
        auto http = client();
        // `sealed` has already percent-encoded the fields, and a second encoding would turn each
        // `%` into `%25`.
        http.set_url_encode(false);
        const auto reply = http.Get("/api/auth.php?email=" + sealed("new@example.com") + "&password=" + sealed("demo"));
        // Sends back the name and value before the first semicolon, without the cookie's
        // attributes. The unrelated cookie in front makes the server find its own among several.
        return {{"Cookie", "other=1; " + split(reply->get_header_value("Set-Cookie"), ';').at(0)}};
    }

    TempDir folder;
    std::optional<Server> server;
    // Members are destroyed in reverse order, and a future from `std::async` waits for its thread.
    // `answered` thus goes before `server`, so a test that leaves replies held must reset the
    // server itself, or teardown would wait for them.
    std::vector<std::future<bool>> answered;
};

TEST_F(ServerThreads, ServesRangesOfMedia) {
    // The file has ten bytes and range ends are inclusive: `2-4` is three bytes, `-2` the last
    // two, and `8-99` is cut at 9. `10-` starts past the end, so it gets 416 and just the size.
    const struct {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    } cases[] = {
        {"bytes=2-4", 206, "234", "bytes 2-4/10"}, {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=-2", 206, "89", "bytes 8-9/10"},   {"bytes=8-99", 206, "89", "bytes 8-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},
    };
    for (const auto& expected : cases) {
        const auto reply = client().Get("/media/clip.mp4", {{"Range", expected.range}});
        ASSERT_TRUE(reply) << expected.range;
        EXPECT_EQ(reply->status, expected.status);
        EXPECT_EQ(reply->body, expected.body);
        EXPECT_EQ(reply->get_header_value("Content-Range"), expected.contentRange);
    }
    // The client does not follow redirects by default, so the `Location` header can be read here.
    EXPECT_EQ(client().Get("/cdn/clip.mp4")->get_header_value("Location"), server->baseUrl() + "/media/clip.mp4");
    EXPECT_TRUE(client().Get("/img200x200/userphoto/101.jpg")->body.starts_with("\xFF\xD8"));
}

TEST_F(ServerThreads, ServesNothingOutsideTheMediaFolder) {
    const std::string database = folder.path() + "data/service.db";
    // The link's name lies inside the media folder and only its target lies outside, so the server
    // has to look at where a name leads.
    std::filesystem::create_symlink(database, folder.path() + "media/link");
    for (const std::string& name :
         std::vector<std::string>{"../data/service.db", "%2e%2e/data/service.db", database, "link", "", "none.mp4"}) {
        EXPECT_EQ(client().Get("/media/" + name)->status, kNotFound) << name;
    }
}

TEST_F(ServerThreads, ASessionAndALargeUploadOutliveARestart) {
    const httplib::Headers cookie = signIn();
    // The document holds no `&`, `%` or `+`, so it can go into the form unencoded and come back
    // byte for byte.
    const std::string document = Value(Object{{"1", std::string(50'000, 'x')}}).toJson();
    client().Post("/api/common/json.php", cookie, "user_id=102&json=" + document, "application/x-www-form-urlencoded");
    EXPECT_EQ(server->control("requests?path=/api/auth.php").elements().at(0)["fields"]["password"].text(), "***");

    // Starts without test mode, so `/test/letters` is gone, while the session and the document
    // must still be found in the data folder.
    restart(false);
    EXPECT_EQ(client().Get("/api/common/json.php?user_id=102", cookie)->body, document);
    EXPECT_EQ(client().Get("/test/letters")->status, kNotFound);
    EXPECT_THROW(Server({.port = server->port()}), std::runtime_error);
}

TEST_F(ServerThreads, FeedbackThatMetAFaultIsNotKept) {
    // Multipart fields are not form-decoded: a `+` read as a space or a `&` read as a separator
    // would change both values.
    const httplib::MultipartFormDataItems form = {{"email", ZorvicStringUtils::getBase64Encrypted("a+b@example.com")},
                                                  {"text", "1 + 1 & more"}};
    // With `times=1` the fault is used up by the first post. The second succeeds, and the single
    // kept feedback shows that the first left nothing behind.
    client().Get("/test/fault?path=/api/feedback/*&kind=error&times=1");
    EXPECT_EQ(client().Post("/api/feedback/feedback.php", form)->status, kServerError);
    EXPECT_EQ(client().Post("/api/feedback/feedback.php", form)->status, kOk);
    const Array received = server->control("feedback").elements();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["email"].text(), "a+b@example.com");
    EXPECT_EQ(received[0]["text"].text(), "1 + 1 & more");
}

TEST_F(ServerThreads, FaultsSpoilRepliesUntilCleared) {
    server->control("fault?path=/api/server.php&kind=not_json");
    EXPECT_FALSE(Value::parse(client().Get(kClockPath)->body));
    // The later fault on the same path wins over the earlier one: the body parses again, but its
    // timestamp has become an array.
    server->control("fault?path=/api/server.php&kind=wrong_types");
    EXPECT_TRUE(Value::parse(client().Get(kClockPath)->body).value()["timestamp"].isArray());
    server->control("fault?path=/media/*&kind=cut_short");
    std::string part;
    // The receiver collects what arrives before the break, 5 of the 10 bytes, while the call
    // itself reports failure.
    EXPECT_FALSE(client().Get("/media/clip.mp4", [&](const char* data, size_t size) {
        part.append(data, size);
        return true;
    }));
    EXPECT_EQ(part, "01234");
    server->control("clear-faults");
    EXPECT_TRUE(Value::parse(client().Get(kClockPath)->body).value()["timestamp"].isInteger());
}

TEST_F(ServerThreads, HeldRepliesBlockNeitherOtherRequestsNorStopping) {
    constexpr int kHeld = 20;
    server->control("fault?path=/api/*&kind=hold");
    for (int i = 0; i < kHeld; ++i) ask(kClockPath);
    ask("/api/apps/config.php");
    // Waits until all 21 requests have arrived, 20 for the clock and 1 for the config. Without it
    // the checks below would race with the asking threads.
    server->control("await?count=" + std::to_string(kHeld + 1));
    EXPECT_EQ(client().Get("/media/clip.mp4")->body, "0123456789");
    EXPECT_EQ(server->control("held").integer(), kHeld + 1);

    // The config was asked for last, so its future is at the back. Releasing that path leaves 21 -
    // 1 = 20 replies held.
    client().Get("/test/release?path=/api/apps/config.php");
    EXPECT_TRUE(answered.back().get());
    EXPECT_EQ(server->control("held").integer(), kHeld);
    server.reset();
}

// What a gone client had asked for stays held, but is not counted among the replies still awaited, even when some of
// it is released along with some that is.
TEST_F(ServerThreads, AbandonedRepliesAreHeldButNotCounted) {
    server->control("fault?path=/*&kind=hold");
    ask(kClockPath);
    ask("/media/clip.mp4");
    server->control("await?count=2");
    server->control("abandon");
    ask("/api/apps/config.php");
    ask("/img/1.jpg");
    // `await` counts the two abandoned replies as well, hence 4, while `held` reports just the two
    // asked for afterwards.
    server->control("await?count=4");
    EXPECT_EQ(server->control("held").integer(), 2);

    // Releases one abandoned reply and one that still counts, so the count drops by one, from 2 to
    // 1, and not by two. The abandoned media reply stays held but counts as 0.
    client().Get("/test/release?path=/api/*");
    EXPECT_TRUE(answered.at(0).get());
    EXPECT_TRUE(answered.at(2).get());
    EXPECT_EQ(server->control("held").integer(), 1);
    EXPECT_EQ(server->control("held?path=/media/*").integer(), 0);
    server.reset();
}

}  // namespace
}  // namespace zorvic::service
