// Messages to support. The upload carries no cookie, so a message belongs to its address and not to an account.
#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

Reply receiveFeedback(Call& call) {
    call.db.run("INSERT INTO feedback VALUES (?, ?, ?, ?, CAST(? AS BLOB), ?)",
                {call.decrypted("email"), call.requiredText("text"), call.text("type"), call.text("platform"),
                 call.text("file"), call.now()});
    return Object{{"success", true}};
}

Reply listFeedback(Call& call) {
    return call.db.rows("SELECT email, text, type, platform, LENGTH(file) AS file_size FROM feedback ORDER BY rowid");
}

}  // namespace

void addFeedback(Site& site) {
    site.db().script(R"(CREATE TABLE IF NOT EXISTS feedback (
        email TEXT, text TEXT, type TEXT, platform TEXT, file BLOB, received_at INTEGER))");
    site.post("/api/feedback/feedback.php", receiveFeedback);
    site.control("feedback", listFeedback);
}

}  // namespace zorvic::service
