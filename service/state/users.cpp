/*
 * Manages accounts, passwords and cookie sessions. Signing in makes a random token, sends it to
 * the browser as a cookie and stores its digest with the user's id; sessionUser goes the other
 * way, from the request's cookie through the digest to the id. Signing in and out share
 * replaceSession, which ends the session that the request came with. Sessions of the same user on
 * other devices are separate rows and stay.
 */
#include "service/state/users.h"

#include "service/frame/crypto.h"

namespace zorvic::service {
namespace {

constexpr const char* kSessionCookie = "zorvic_session";
constexpr int64_t kSessionLifetime = 365 * kSecondsPerDay;

/// Only the digest is stored, so a copy of the database signs nobody in.
std::string sessionDigest(const Request& request) {
    const auto cookie = request.cookies.find(kSessionCookie);
    return cookie == request.cookies.end() ? "" : sha256Hex(cookie->second);
}

void replaceSession(Call& call, const std::string& token, int64_t lifetime, Reply& reply) {
    call.db.run("DELETE FROM sessions WHERE digest = ?", {sessionDigest(call.request)});
    // HttpOnly hides the cookie from page scripts, and SameSite=Lax keeps it off cross-site POST
    // requests. The assignment overwrites a Set-Cookie header already in the reply.
    reply.headers["Set-Cookie"] = std::string(kSessionCookie) + "=" + token +
                                  "; Path=/; HttpOnly; SameSite=Lax; Max-Age=" + std::to_string(lifetime);
}

}  // namespace

void createUserTables(Database& db) {
    db.script(R"(
        CREATE TABLE IF NOT EXISTS users (
            id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE COLLATE NOCASE, name TEXT, phone TEXT,
            language TEXT, autologin_key TEXT UNIQUE, confirmed INTEGER, admin INTEGER, level INTEGER, zorvics INTEGER,
            registered_at INTEGER, password_salt TEXT, password_hash TEXT);
        CREATE TABLE IF NOT EXISTS sessions (
            digest TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
    )");
}

UserId createUser(Database& db, const User& user) {
    // An id of 0 becomes NULL, for which SQLite picks a new one above the largest so far: after
    // 104 comes at least 105. The autologin key is made here, so the one in `user` is ignored.
    // Email is unique regardless of ASCII case, so an address differing only in case breaks the
    // constraint.
    return db.insert("INSERT INTO users VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL)",
                     {user.id, user.email, user.name, user.phone, user.language, randomToken(), user.confirmed,
                      user.admin, user.level, user.zorvics, user.registeredAt});
}

User loadUser(Database& db, UserId id) {
    // Salt and hash are read by the star as well but not copied, so a User carries no password
    // data.
    const auto found = db.row("SELECT * FROM users WHERE id = ?", {id});
    if (!found) throw Refusal{kNotFound, "no such user"};
    const Value& row = *found;
    return {.id = id,
            .email = row["email"].text(),
            .name = row["name"].text(),
            .phone = row["phone"].text(),
            .language = row["language"].text(),
            .autologinKey = row["autologin_key"].text(),
            .confirmed = row["confirmed"].integer() != 0,
            .admin = row["admin"].integer() != 0,
            .level = row["level"].integer(),
            .zorvics = row["zorvics"].integer(),
            .registeredAt = row["registered_at"].integer()};
}

std::optional<UserId> findUserByEmail(Database& db, const std::string& email) {
    // The column's NOCASE collation also applies to this comparison, so the address matches in any
    // ASCII case.
    const Value id = db.value("SELECT id FROM users WHERE email = ?", {email});
    return id.isNull() ? std::nullopt : std::optional(id.integer());
}

void setPassword(Database& db, UserId id, const std::string& password) {
    // A new salt each time gives two users with the same password different hashes. It is stored
    // beside the hash because isPassword needs it to repeat the calculation.
    const std::string salt = randomToken();
    db.run("UPDATE users SET password_salt = ?, password_hash = ? WHERE id = ?",
           {salt, passwordHash(password, salt), id});
}

bool isPassword(Database& db, UserId id, const std::string& password) {
    const auto row = db.row("SELECT password_salt, password_hash FROM users WHERE id = ?", {id});
    return row && sameSecret(passwordHash(password, (*row)["password_salt"].text()), (*row)["password_hash"].text());
}

void addZorvics(Database& db, UserId id, int64_t count) {
    // Adding inside the statement avoids reading the balance first, so no credit is lost between a
    // read and a write.
    db.run("UPDATE users SET zorvics = zorvics + ? WHERE id = ?", {count, id});
}

UserId sessionUser(Database& db, const Request& request) {
    return db.value("SELECT user_id FROM sessions WHERE digest = ?", {sessionDigest(request)}).integer();
}

void signIn(Call& call, UserId id, Reply& reply) {
    const std::string token = randomToken();
    // The old session is deleted before the new one is stored; the browser gets the token, the
    // table only its digest.
    replaceSession(call, token, kSessionLifetime, reply);
    call.db.run("INSERT INTO sessions VALUES (?, ?)", {sha256Hex(token), id});
}

void signOut(Call& call, Reply& reply) {
    // A Max-Age of 0 makes the browser drop the cookie at once.
    replaceSession(call, "", 0, reply);
}

}  // namespace zorvic::service
