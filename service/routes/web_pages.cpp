// The pages that the app opens in a browser, where the autologin key takes the place of the cookie.
#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

// A key that matches no row gives a null value. That has to be tested before the id is read, and
// the thrown refusal stops the calling page before it shows or deletes anything.
User keyHolder(Call& call) {
    const Value id = call.db.value("SELECT id FROM users WHERE autologin_key = ?", {call.text("autologin_key")});
    if (id.isNull()) throw Refusal{kUnauthorized, "not signed in"};
    return loadUser(call.db, id.integer());
}

Reply profilePage(Call& call) {
    const User user = keyHolder(call);
    // The form carries the key along in a hidden field, because deleteProfile finds the user
    // through keyHolder again.
    return Reply::page(user.name, "<p>" + htmlEscaped(user.email) +
                                      "</p><form method=post action=/user/delete>"
                                      "<input type=hidden name=autologin_key value=" +
                                      user.autologinKey + "><button>Удалить профиль и все его данные</button></form>");
}

Reply deleteProfile(Call& call) {
    // keyHolder runs while the arguments are being built, so an unknown key throws before the
    // DELETE is sent. The id is taken from the key's row, not from the request.
    call.db.run("DELETE FROM users WHERE id = ?", {keyHolder(call).id});
    return Reply::page("Профиль удалён", "");
}

Reply prizesPage(Call& call) {
    return Reply::page("Призы", "<p>Зорвиков на счету: " + std::to_string(keyHolder(call).zorvics) +
                                    ". Их приносят задания личного плана.</p>");
}

}  // namespace

void addWebPages(Site& site) {
    site.get("/user", profilePage);
    site.post("/user/delete", deleteProfile);
    site.get("/plan_prizes", prizesPage);
    for (const char* path : {"/", "/mobauth", "/music", "/academy", "/kids"}) {
        site.get(path, [](Call&) {
            return Reply::page("Zorvic English", "<p>Это локальный сервис: все уроки ждут вас в приложении.</p>");
        });
    }
}

}  // namespace zorvic::service
