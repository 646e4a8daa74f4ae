// The mailings that a user can turn off and on. Everybody starts with all of them.
#include <algorithm>

#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

// The id is what opt_outs stores, so changing one would orphan the choices already made under it.
// The title is only for display.
struct Mailing {
    std::string_view id;
    std::string_view title;
};

constexpr Mailing kMailings[] = {
    {"vitamins", "Короткий урок каждый день"},
    {"new_content", "Новые видео и упражнения"},
    {"weekly_report", "Мои успехи за неделю"},
    {"reminders", "Напоминания о занятиях"},
    {"offers", "Новости и акции"},
};

Reply listSubscriptions(Call& call) {
    const UserId user = call.userNamedBy("userId");
    Array list;
    for (const Mailing& mailing : kMailings) {
        // Only refusals are stored. A user without rows gets each mailing, and so does a mailing
        // newly added to the table above.
        const bool active =
            !call.db.row("SELECT 1 FROM opt_outs WHERE user_id = ? AND mailing = ?", {user, mailing.id});
        list.push_back(Object{{"id", mailing.id}, {"title", mailing.title}, {"isActive", active}});
    }
    return Object{{"status", true}, {"response", Object{{"subscriptions", std::move(list)}}}};
}

Reply updateSubscription(Call& call) {
    const UserId user = call.userNamedBy("userId");
    const std::string id = call.text("subscription");
    // The mailing column has no foreign key, so this check is what keeps unknown names out of the
    // table.
    if (std::ranges::count(kMailings, id, &Mailing::id) == 0) throw Refusal{kBadRequest, "no such mailing"};
    // Status 0 stores a refusal and any other number removes it. Both statements take the user
    // first, then the mailing, and repeating either one changes nothing.
    call.db.run(call.requiredInteger("status") == 0 ? "INSERT OR IGNORE INTO opt_outs VALUES (?, ?)"
                                                    : "DELETE FROM opt_outs WHERE user_id = ? AND mailing = ?",
                {user, id});
    return Object{{"status", true}};
}

}  // namespace

void addSubscriptions(Site& site) {
    site.db().script(R"(CREATE TABLE IF NOT EXISTS opt_outs (
        user_id INTEGER REFERENCES users ON DELETE CASCADE, mailing TEXT, PRIMARY KEY (user_id, mailing)))");
    site.get("/api2/userLK/getSubscriptionsPageFunc", listSubscriptions);
    site.post("/api2/user/updateOneSubscription", updateSubscription);
}

}  // namespace zorvic::service
