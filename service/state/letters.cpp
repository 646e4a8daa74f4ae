/*
 * Issues one-day tokens inside links and recognises them when they come back. The send method
 * stores a token's digest and puts the token itself only into the link; bearer hashes what the
 * request brings and looks that digest up. Looking up does not use a token up: it works until it
 * expires or revokeAll deletes the user's tokens.
 */
#include "service/state/letters.h"

#include <cstdio>

#include "service/frame/crypto.h"
#include "service/frame/site.h"

namespace zorvic::service {

Letters::Letters(Database& db) {
    db.script(R"(CREATE TABLE IF NOT EXISTS letter_tokens (
        digest TEXT PRIMARY KEY, user_id INTEGER REFERENCES users ON DELETE CASCADE, expires_at INTEGER))");
}

void Letters::send(Call& call, const User& user, const std::string& subject, const std::string& path) {
    const std::string token = randomToken();
    // Earlier tokens of the user stay valid beside this one, since nothing is deleted here.
    call.db.run("INSERT INTO letter_tokens VALUES (?, ?, ?)", {sha256Hex(token), user.id, call.now() + kSecondsPerDay});
    const std::string link = call.url(path) + "?token=" + token;
    if (call.site.options().testing) _sent.push_back(Object{{"to", user.email}, {"subject", subject}, {"link", link}});
    if (call.site.options().printLetters) {
        std::fprintf(stderr, "Letter to %s. %s: %s\n", user.email.c_str(), subject.c_str(), link.c_str());
    }
}

UserId Letters::bearer(Call& call) const {
    // The comparison is strict, so a token is refused from the very second stored in expires_at.
    const Value user = call.db.value("SELECT user_id FROM letter_tokens WHERE digest = ? AND expires_at > ?",
                                     {sha256Hex(call.text("token")), call.now()});
    if (user.isNull()) throw Refusal{kNotFound, "this link is no longer valid"};
    return user.integer();
}

void Letters::revokeAll(Call& call, UserId user) const {
    call.db.run("DELETE FROM letter_tokens WHERE user_id = ?", {user});
}

}  // namespace zorvic::service
