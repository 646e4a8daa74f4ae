// What the app's analytics ask of the service: the report of identifiers, first uses of features, experiment groups.
#include "build_settings.h"
#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

Reply saveReport(Call& call) {
    const Value report = Value::parse(call.request.body).value_or(Value());
    if (!report["timestamp"].isInteger() || !report["event_name"].isText() || !report["track_ids"].isObject()) {
        throw Refusal{kBadRequest, "malformed report"};
    }
    call.db.run("INSERT INTO tracking_reports VALUES (NULLIF(?, 0), ?, ?)",
                {call.userOrGuest(), report["event_name"], report["track_ids"]});
    return Object{{"status", true}};
}

/// Only a user's first use of a feature counts as its activation.
Reply checkActivation(Call& call) {
    const Array key = {call.user(), call.requiredText("product_id")};
    const bool first = !call.db.row("SELECT 1 FROM activations WHERE user_id = ? AND product = ?", key);
    if (first && call.text("is_activate") == "1") call.db.run("INSERT INTO activations VALUES (?, ?)", key);
    return Object{{"status", first}};
}

/// Accounts are dealt into the two groups in turn, and stay there.
Reply experimentGroup(Call& call) {
    return Object{{"test", call.requiredText("test")}, {"group", call.user() % 2 == 1 ? "new" : "old"}};
}

}  // namespace

void addTracking(Site& site) {
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS tracking_reports (
            user_id INTEGER REFERENCES users ON DELETE CASCADE, event TEXT, identifiers TEXT);
        CREATE TABLE IF NOT EXISTS activations (
            user_id INTEGER REFERENCES users ON DELETE CASCADE, product TEXT, PRIMARY KEY (user_id, product));
    )");
    site.post("/api2/user/track", saveReport);
    site.get(ZORVIC_ACTIVATION_PATH, checkActivation);
    site.get("/api/testing/get.php", experimentGroup);
    site.control("tracking", [](Call& call) { return call.db.rows("SELECT * FROM tracking_reports"); });
}

}  // namespace zorvic::service
