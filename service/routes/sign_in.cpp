// Getting into an account and out of it: password, registration, social networks, and the links of the letters.
#include <algorithm>
#include <memory>
#include <set>

#include "build_settings.h"
#include "service/frame/crypto.h"
#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/languages.h"
#include "service/state/letters.h"

namespace zorvic::service {
namespace {

// Failures that the app is to explain to the user are ordinary replies with a code, not a thrown
// Refusal.
Reply failure(const char* code) {
    return Object{{"error_code", code}};
}

bool isAddress(const std::string& email) {
    const size_t at = email.find('@');
    return at > 0 && at != std::string::npos && at == email.rfind('@') && email.find('.', at) < email.size() - 1 &&
           std::ranges::none_of(email, [](unsigned char c) { return c <= ' '; });
}

UserId openAccount(Call& call, const std::string& email) {
    return createUser(call.db, {.email = email, .name = email.substr(0, email.find('@')), .registeredAt = call.now()});
}

void markConfirmed(Call& call, UserId id) {
    call.db.run("UPDATE users SET confirmed = 1 WHERE id = ?", {id});
}

void sendConfirmation(Call& call, Letters& letters, UserId id) {
    letters.send(call, loadUser(call.db, id), "Confirm your address", "/confirm");
}

// The common end of each successful way in: it settles the language, describes the user and opens
// the session.
Reply welcome(Call& call, UserId id) {
    if (const std::string language = call.text("selected_language"); isLanguage(language)) {
        // Only an empty language is filled, so signing in on a device set to another language does
        // not override an earlier choice.
        call.db.run("UPDATE users SET language = ? WHERE id = ? AND language = ''", {language, id});
    }
    const std::string registered = dateTimeText(loadUser(call.db, id).registeredAt);
    Reply reply = Object{{"user", Object{{"ID", std::to_string(id)}, {"user_registered", registered}}}};
    // signIn works on the reply as well as the call, so the reply has to be built before it.
    signIn(call, id, reply);
    return reply;
}

Reply signInWithPassword(Call& call) {
    const auto id = findUserByEmail(call.db, call.decrypted("email"));
    // An unknown address and a wrong password give the same code. The order also matters: the id
    // is dereferenced only once it is known to be there.
    if (!id || !isPassword(call.db, *id, call.decrypted("password"))) return failure("wrong_credentials");
    return welcome(call, *id);
}

// Opens an account without a password and signs it in at once, still unconfirmed. The page behind
// the letter's link then confirms the address and offers the password form.
Reply registerAddress(Call& call, Letters& letters) {
    if (!sameSecret(call.text("captcha"), ZORVIC_REGISTRATION_WORD)) return failure("bad_captcha");
    const std::string email = call.decrypted("email");
    if (!isAddress(email)) return failure("bad_email");
    if (findUserByEmail(call.db, email)) return failure("email_used");
    const UserId id = openAccount(call, email);
    sendConfirmation(call, letters, id);
    return welcome(call, id);
}

// There is no network here to ask about the token, so the signature alone vouches for the identity.
Reply signInWithNetwork(Call& call) {
    static const std::set<std::string> kNetworks = {"fb", "vk", "google", "apple"};
    const std::string network = call.text("network");
    if (!kNetworks.contains(network)) return failure("bad_network");
    // Google's sign-in sends its token as "code", the other networks as "access_token".
    const std::string token = call.requiredText(network == "google" ? "code" : "access_token");
    const std::string socialId = call.text("soc_user_id");
    const std::string email = call.has("email") ? call.decrypted("email") : "";
    // The parts are joined in a fixed order, and only the token is percent-encoded; the app has to
    // build the same string. A missing email counts as empty.
    if (!sameSecret(call.text("sig"), md5Hex(percentEncoded(token) + socialId + email + ZORVIC_SOCIAL_SALT))) {
        return failure("bad_signature");
    }

    const Value known =
        call.db.value("SELECT user_id FROM social_identities WHERE network = ? AND social_id = ?", {network, socialId});
    // A known identity needs no email. Only the first sign-in has to bring one, to find or open
    // the account it belongs to.
    if (!known.isNull()) return welcome(call, known.integer());
    if (!isAddress(email)) return failure("social_email_not_provided");
    const auto existing = findUserByEmail(call.db, email);
    const UserId id = existing ? *existing : openAccount(call, email);
    // Whoever registered the address without confirming it has not shown that it is theirs.
    call.db.run("DELETE FROM sessions WHERE user_id IN (SELECT id FROM users WHERE id = ? AND NOT confirmed)", {id});
    // Must follow the deletion above, which picks only unconfirmed accounts: confirmed first, the
    // old sessions would survive.
    markConfirmed(call, id);
    // Without an id from the network there is nothing to remember, and the next sign-in finds the
    // account by its email again.
    if (!socialId.empty()) call.db.run("INSERT INTO social_identities VALUES (?, ?, ?)", {network, socialId, id});
    return welcome(call, id);
}

// The fields that are present decide the way in: a network comes before a password, and with
// neither the call is a registration.
Reply authorize(Call& call, Letters& letters) {
    if (call.has("network")) return signInWithNetwork(call);
    return call.has("password") ? signInWithPassword(call) : registerAddress(call, letters);
}

Reply remindPassword(Call& call, Letters& letters) {
    const auto id = findUserByEmail(call.db, call.decrypted("login"));
    if (!id) return Object{{"error", "user_not_found"}};
    letters.send(call, loadUser(call.db, *id), "Choose a new password", "/password");
    return Object{{"success", true}};
}

Reply resendConfirmation(Call& call, Letters& letters) {
    if (call.text("ajax_action") != "ajax_send_email_confirm") throw Refusal{kBadRequest, "no such action"};
    sendConfirmation(call, letters, call.user());
    return Object{{"success", true}};
}

// The token of the letter travels on in a hidden field, so that savePassword can tell whose
// password it is.
Reply passwordPage(Call& call, std::string_view title) {
    return Reply::page(title,
                       "<form method=post action=/password><p>Придумайте пароль, чтобы входить по адресу почты.</p>"
                       "<input type=hidden name=token value='" +
                           htmlEscaped(call.text("token")) +
                           "'><input type=password name=password required> <button>Сохранить</button></form>");
}

Reply confirmAddress(Call& call, Letters& letters) {
    // The letter's token is not revoked here, because the form on the page still has to send it
    // back.
    markConfirmed(call, letters.bearer(call));
    return passwordPage(call, "Адрес подтверждён");
}

Reply askForPassword(Call& call, Letters& letters) {
    // The user's id is not needed yet; savePassword finds it again from the token in the form.
    letters.bearer(call);
    return passwordPage(call, "Новый пароль");
}

Reply savePassword(Call& call, Letters& letters) {
    const UserId id = letters.bearer(call);
    setPassword(call.db, id, call.requiredText("password"));
    // Coming through a letter shows that the address is the user's, so a password reset confirms
    // it too.
    markConfirmed(call, id);
    // Done last, once the password is stored: the token is needed up to this step, and a failure
    // before it leaves the link usable.
    letters.revokeAll(call, id);
    return Reply::page("Пароль сохранён", "<p>Можно вернуться в приложение.</p>");
}

Reply leave(Call& call) {
    if (call.text("action") != "logout") throw Refusal{kBadRequest, "no such action"};
    // "redirect_to" is not obeyed: it could lead anywhere, and the app only ever names this page.
    Reply reply = Reply::redirect(call.url("/mobauth"));
    signOut(call, reply);
    return reply;
}

}  // namespace

void addSignIn(Site& site) {
    site.db().script(R"(CREATE TABLE IF NOT EXISTS social_identities (
        network TEXT, social_id TEXT, user_id INTEGER REFERENCES users ON DELETE CASCADE,
        PRIMARY KEY (network, social_id)))");
    // Shared, because the handlers live on after this function returns, and because the "letters"
    // control has to list what the other routes have sent.
    const auto letters = std::make_shared<Letters>(site.db());
    site.get("/api/auth.php", with(letters, authorize));
    site.get("/api/apps/pass_recovery.php", with(letters, remindPassword));
    site.post("/", with(letters, resendConfirmation));
    site.get("/confirm", with(letters, confirmAddress));
    site.get("/password", with(letters, askForPassword));
    site.post("/password", with(letters, savePassword));
    site.get("/signin", leave);
    site.control("letters", [letters](Call&) { return letters->sent(); });
}

}  // namespace zorvic::service
