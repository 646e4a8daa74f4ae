// Every route there is, asked by somebody who means harm.
#include <functional>

#include "service/service_fixture.h"
#include "service/state/samples.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

/// Every field that a route reads, with a value that it accepts. The ids are those of the demo account's things.
const Fields kFields = {
    {"user_id", "101"},
    {"userId", "101"},
    {"id", "1"},
    {"ids", "[1]"},
    {"post_id", "1002"},
    {"vit_id", "5003"},
    {"comment_id", "15"},
    {"comment_parent", "0"},
    {"comment_content", "Hello"},
    {"text_for_update", "Hello"},
    {"phrase_index", "9999"},
    {"piece_index", "0"},
    {"postType", "post"},
    {"last_id", "-1"},
    {"is_like", "1"},
    {"json", R"({"plan":{"tasks":{"viriruvuruz":1},"min":5}})"},
    {"subscription", "offers"},
    {"status", "0"},
    {"word", "buy"},
    {"words", R"([{"word_id":"1"}])"},
    {"translation", "купить"},
    {"q", "buy"},
    {"query", ""},
    {"offset", "0"},
    {"count", "1"},
    {"count_completed", "1"},
    {"phone", "79000000000"},
    {"lang", "fr"},
    {"l", "en"},
    {"n", "main_app"},
    {"type", ""},
    {"product_id", "video"},
    {"email", ""},
    {"login", ""},
    {"token", ""},
    {"autologin_key", ""},
};

// Takes its paths from the site itself, so a newly registered route is asked too, with no edit
// here unless it reads a field that `kFields` lacks.
class HostileRequests : public ServiceTest {
protected:
    /// Sends the fields to every route, and `tail` as the rest of each path that has one.
    void askEverywhere(Device& device, const Fields& fields, const std::string& tail,
                       const std::function<void(const Reply&)>& check) {
        // One encoded string serves both as the POST body and as the GET query. Names are not
        // encoded, so they must consist of characters that need no encoding.
        std::string form;
        for (const auto& [name, value] : fields) form += name + "=" + percentEncoded(value) + "&";
        for (const bool isPost : {false, true}) {
            for (std::string path : site.paths(isPost ? "POST" : "GET")) {
                // Routes under `/test/` change texts and set faults, which would spoil the replies
                // being checked.
                if (path.starts_with("/test/")) continue;
                if (path.ends_with('*')) path.replace(path.size() - 1, 1, tail);
                SCOPED_TRACE(path);
                check(isPost ? device.send(path, form) : device.send(path + "?" + form));
            }
        }
    }

    // Joins the user's own row and the matching rows of each table that has a `user_id` column
    // into one JSON string, so a single comparison covers them. The tables come from the schema,
    // so a new one with that column joins in by itself.
    std::string rowsOf(UserId user) {
        Array rows = site.db().rows("SELECT * FROM users WHERE id = ?", {user});
        for (const Value& table : site.db().rows(R"(
                SELECT t.name FROM sqlite_schema AS t, pragma_table_info(t.name) AS c
                WHERE t.type = 'table' AND c.name = 'user_id')")) {
            // SQL cannot bind a table name as a parameter, so the name is concatenated from the
            // schema, while the user id stays bound.
            rows.emplace_back(site.db().rows("SELECT * FROM " + table["name"].text() + " WHERE user_id = ?", {user}));
        }
        return Value(rows).toJson();
    }

    // The base class has already built the site and added its features when this initializer signs
    // in.
    Device intruder = signedIn("new@example.com");
};

TEST_F(HostileRequests, NamingAnotherUserNeitherShowsNorChangesTheirData) {
    signedIn("demo@example.com").json("/api/plan/settings.php", "json=" + kFields.at("json"));
    const User victim = loadUser(site.db(), kDemoUser);
    // Taken after the sign-in and the saved plan, since a write made by the setup itself would
    // otherwise look like a change by a stranger.
    const std::string before = rowsOf(kDemoUser);
    // Their address and key, statistics, homework and dictionary.
    const std::string secrets[] = {victim.email, victim.autologinKey, "FinishedIDs", "lesson_theme", "umbrella"};

    Fields fields = kFields;
    // A form holds a single `id`, so the routes are walked once for each value and each device,
    // four times in total.
    for (const char* id : {"1", "1002"}) {
        fields["id"] = id;
        for (Device* device : {&guest, &intruder}) {
            askEverywhere(*device, fields, "101", [&](const Reply& reply) {
                for (const std::string& secret : secrets)
                    EXPECT_EQ(reply.body.find(secret), std::string::npos) << secret;
                // Compared after each reply, so the trace names the route that wrote.
                // `EXPECT_TRUE` keeps both long snapshots out of the failure message.
                EXPECT_TRUE(rowsOf(kDemoUser) == before);
            });
        }
    }
}

TEST_F(HostileRequests, AnOddValueIsRefusedOrTakenButBreaksNothing) {
    // The value with a zero byte needs its explicit length of 5: built from the bare literal, the
    // string would end after `../`.
    const std::string oddValues[] = {"",
                                     "-9223372036854775808",
                                     "9223372036854775807",
                                     "'; DROP TABLE users; --",
                                     std::string("../\0\xFF", 5),
                                     R"([[],{"word_id":7},null,1e300])",
                                     std::string(5000, '[')};
    Fields fields = kFields;
    // The intruder names itself here, so that a route does not refuse the user before it gets to
    // the odd values in other fields.
    fields["user_id"] = fields["userId"] = std::to_string(kNewUser);
    for (const std::string& odd : oddValues) {
        SCOPED_TRACE(odd.substr(0, 30));
        // A few at a time, since a route stops at the first field that it refuses.
        constexpr int kRounds = 6;
        for (int round = 0; round < kRounds; ++round) {
            Fields spoiled = fields;
            int index = 0;
            for (auto& [name, value] : spoiled) {
                // Round 0 spoils the fields at positions 0, 6, 12 and so on, round 1 those at 1,
                // 7, 13. After six rounds each field has carried the odd value once, among
                // accepted ones.
                if (index++ % kRounds == round) value = odd;
            }
            askEverywhere(intruder, spoiled, odd, [](const Reply& reply) { EXPECT_LT(reply.status, kServerError); });
        }
    }
}

}  // namespace
}  // namespace zorvic::service
