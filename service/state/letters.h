// The letters that a real service would mail. Each carries a link whose token proves, for a day, that its bearer reads
// the account's mail. Shared by the sign-in routes; used under the site's lock.
#pragma once

#include <string>

#include "service/state/users.h"

namespace zorvic::service {

class Letters {
public:
    explicit Letters(Database& db);

    /// The link is `path` with the token as its query.
    void send(Call& call, const User& user, const std::string& subject, const std::string& path);
    /// Whose letter the request's "token" is from; refuses with 404 when it is unknown, used up or too old.
    UserId bearer(Call& call) const;
    void revokeAll(Call& call, UserId user) const;

    /// "to", "subject" and "link" of each letter of this run, oldest first; kept only when testing.
    const Array& sent() const { return _sent; }

private:
    Array _sent;
};

}  // namespace zorvic::service
