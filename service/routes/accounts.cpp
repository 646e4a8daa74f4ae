// The sample accounts, and what a signed-in user can read and change of their own.
#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/samples.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

constexpr const char* kSamplePassword = "demo";
constexpr int64_t kSampleAccountAge = 60 * kSecondsPerDay;

// Fields that are not named keep the defaults of User, which is how the third account stays
// unconfirmed. Registration is dated back from the site's clock, so the accounts are 60 days old
// at whatever time seeding happens.
void seedAccounts(Site& site) {
    User samples[] = {
        {.id = kDemoUser,
         .email = "demo@example.com",
         .name = "Анна Смирнова",
         .confirmed = true,
         .level = 34,
         .zorvics = 340},
        {.id = kNewUser, .email = "new@example.com", .name = "Иван Петров", .confirmed = true},
        {.id = kUnconfirmedUser, .email = "unconfirmed@example.com", .name = "Ольга Орлова"},
        {.id = kAdminUser, .email = "admin@example.com", .name = "Администратор", .confirmed = true, .admin = true},
    };
    for (User& user : samples) {
        user.registeredAt = site.now() - kSampleAccountAge;
        // createUser runs first, as an argument, and its result tells setPassword whose password
        // to set.
        setPassword(site.db(), createUser(site.db(), user), kSamplePassword);
    }
}

Reply userInfo(Call& call) {
    // A guest gets an ordinary reply with an error member, not a thrown Refusal, and goes no
    // further, so the code below deals with a signed-in user.
    if (call.userOrGuest() == kGuest) return Object{{"error", "not_authorized"}};
    const User user = loadUser(call.db, call.user());
    Value info = Object{{"id", user.id},
                        {"level", user.level},
                        {"is_admin", user.admin},
                        {"is_tester", false},
                        {"email_confirmed", user.confirmed},
                        {"name", user.name},
                        {"email", user.email},
                        {"phone", user.phone},
                        {"zorvic_currency_count", user.zorvics},
                        {"autologin", Object{{"key", user.autologinKey}}},
                        {"autologin_params", "autologin_key=" + user.autologinKey},
                        {"current_language", user.language},
                        {"user_registered", user.registeredAt},
                        {"device", call.text("device_type")}};
    // The parts are read at each request, so one registered after addAccounts still counts. They
    // run last and can therefore see or replace the members above.
    for (const auto& addPart : call.site.userInfoParts) addPart(call, info);
    return info;
}

// The row is chosen by the caller's own id and not by a parameter, so a user can change only their
// own phone. userInfo returns the new one from then on.
Reply setUserAttribute(Call& call) {
    call.db.run("UPDATE users SET phone = ? WHERE id = ?", {call.requiredText("phone"), call.user()});
    return Object{{"status", true}};
}

}  // namespace

// The tables must exist before seeding, which writes users into them. The callbacks hold the site
// by reference, so it must outlive them.
void addAccounts(Site& site) {
    createUserTables(site.db());
    site.seed("accounts", [&] { seedAccounts(site); });
    site.identify = [&site](const Request& request) { return sessionUser(site.db(), request); };
    site.get("/api/battle/get_user_info.php", userInfo);
    site.post("/api2/user/setUserAttr", setUserAttribute);
}

}  // namespace zorvic::service
