// Accounts and their sessions. A table that belongs to a user says `REFERENCES users ON DELETE CASCADE`, so that
// deleting a profile leaves nothing behind.
#pragma once

#include <optional>
#include <string>

#include "service/frame/call.h"

namespace zorvic::service {

struct User {
    /// `kGuest` lets `createUser` choose.
    UserId id = kGuest;
    std::string email;
    std::string name;
    std::string phone;
    /// The interface language; empty until a device has signed in.
    std::string language;
    std::string autologinKey;
    bool confirmed = false;
    bool admin = false;
    int64_t level = 0;
    int64_t zorvics = 0;
    int64_t registeredAt = 0;
};

void createUserTables(Database& db);

/// The account has no password until `setPassword`.
UserId createUser(Database& db, const User& user);
/// Refuses with 404 when there is no such account.
User loadUser(Database& db, UserId id);
std::optional<UserId> findUserByEmail(Database& db, const std::string& email);
void setPassword(Database& db, UserId id, const std::string& password);
bool isPassword(Database& db, UserId id, const std::string& password);
/// Credits the app's points.
void addZorvics(Database& db, UserId id, int64_t count);

/// The sender by the session cookie.
UserId sessionUser(Database& db, const Request& request);
/// Both end the sender's present session and put the cookie for what follows into `reply`.
void signIn(Call& call, UserId id, Reply& reply);
void signOut(Call& call, Reply& reply);

}  // namespace zorvic::service
