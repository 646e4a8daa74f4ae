// The service's clock and addresses, the remote configuration, and the files that it may point at.
#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

/// The one parameter that goes out with the clock instead of the configuration.
constexpr const char* kReviewVersion = "review_ver";

constexpr std::pair<const char*, const char*> kDefaultParameters[] = {
    {"MinVersion", "param(all,all,0.0.1)"},
    {"TestCheckProb", "10"},
    {"Goal_Viriruvuruzs_Day_Paid", "2"},
    {"Goal_Viriruvuruzs_Week_Paid", "10"},
    {"Goal_Grammar_Day_Paid", "2"},
    {"Goal_Grammar_Week_Paid", "10"},
    {"Goal_Audiozorvics_Day_Paid", "10"},
    {"Goal_Audiozorvics_Week_Paid", "50"},
    {"Goal_TrainWords_Day_Paid", "1"},
    {"Goal_TrainWords_Week_Paid", "7"},
    {"Goal_Test_Weeks", "3"},
};

// The defaults go in first and the stored rows after them, so a row in the table wins over the
// default of the same name. The table is read anew on every call, so a value saved by setParameter
// shows in the next reply.
Value parameters(Database& db) {
    Value all = Object{};
    for (const auto& [name, value] : kDefaultParameters) all.set(name, value);
    for (const Value& row : db.rows("SELECT name, value FROM parameters")) all.set(row["name"].text(), row["value"]);
    return all;
}

// kReviewVersion has no entry among the defaults, so its text can come only from a stored row.
Reply serverFacts(Call& call) {
    return Object{{"timestamp", call.now()},
                  {kReviewVersion, parameters(call.db)[kReviewVersion].text()},
                  {"static-url-prefix", call.url("")},
                  {"media-url-prefix", call.url("/media")},
                  {"client_ip", call.request.clientAddress}};
}

Reply publishedFile(Call& call) {
    const Value content = call.db.value("SELECT content FROM published_files WHERE name = ?", {call.rest()});
    if (content.isNull()) throw Refusal{kNotFound, "no such file"};
    return Reply::bytes(content.text(), "text/plain; charset=utf-8");
}

Reply setParameter(Call& call) {
    call.db.run("INSERT OR REPLACE INTO parameters VALUES (?, ?)", {call.requiredText("name"), call.text("value")});
    return parameters(call.db);
}

Reply publishFile(Call& call) {
    const std::string name = call.requiredText("name");
    // The name is the primary key, so publishing it again replaces the content and the address
    // stays as it was. The name is stored as given and is encoded only in the address that goes
    // back.
    call.db.run("INSERT OR REPLACE INTO published_files VALUES (?, ?)", {name, call.text("content")});
    return Value(call.url("/files/") + percentEncoded(name));
}

Reply setClock(Call& call) {
    // Both ends of the range are allowed: 0 and 4294967295 pass, while -1 and 4294967296 are
    // refused before the clock is touched.
    constexpr int64_t kLatest = UINT32_MAX;
    const int64_t now = call.requiredInteger("now");
    if (now < 0 || now > kLatest) throw Refusal{kBadRequest, "not a time that the app can read"};
    call.site.setNow(now);
    return Value(now);
}

}  // namespace

void addConfiguration(Site& site) {
    // IF NOT EXISTS keeps the rows of an earlier run. The tables have to be there before a handler
    // is called, since each route below except the clock control reads or writes one of them.
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS parameters (name TEXT PRIMARY KEY, value TEXT);
        CREATE TABLE IF NOT EXISTS published_files (name TEXT PRIMARY KEY, content TEXT);
    )");
    site.get("/api/server.php", serverFacts);
    site.get("/api/apps/config.php", [](Call& call) { return parameters(call.db); });
    site.get("/files/*", publishedFile);
    // The control routes write what the routes above read: setParameter feeds both the
    // configuration and the server facts, and publishFile feeds publishedFile.
    site.control("config", setParameter);
    site.control("publish", publishFile);
    site.control("clock", setClock);
}

}  // namespace zorvic::service
