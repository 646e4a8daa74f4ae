// What a route's handler is given: the request, its sender and the site. Lives for one request, on its thread.
#pragma once

#include <string>

#include "service/frame/database.h"
#include "service/frame/message.h"

namespace zorvic::service {

class Site;

using UserId = int64_t;
/// No account has this id, so a query about a guest finds nothing.
constexpr UserId kGuest = 0;

/// The part of a list that a request asks for.
struct Page {
    int64_t offset = 0;
    int64_t count = 0;

    Array of(const Array& list) const;
};

class Call {
public:
    Call(Site& site, const Request& request, UserId sender, std::string rest);

    Site& site;
    Database& db;
    const Request& request;

    bool has(std::string_view field) const;
    /// A field of the query or the form; empty when missing.
    std::string text(std::string_view field) const;
    /// Refuses with 400 when the field is missing or empty.
    std::string requiredText(std::string_view field) const;
    /// `fallback` when the field is missing or empty; refuses with 400 when it is not an integer.
    int64_t integer(std::string_view field, int64_t fallback) const;
    int64_t requiredInteger(std::string_view field) const;
    /// A field that holds JSON text; refuses with 400 when it does not.
    Value json(std::string_view field) const;
    /// The clear text of a credential field; refuses with 400 when it was not encrypted with the shared key.
    std::string decrypted(std::string_view field) const;
    /// From the fields "offset" and "count"; refuses with 400 when one is negative.
    Page page() const;
    /// For a route that ends in "*": what the path has in its place.
    const std::string& rest() const { return _rest; }

    /// Who the session cookie says is asking; refuses a guest with 401. A "user_id" field proves nothing.
    UserId user() const;
    /// The same, and refuses with 403 when that field names somebody else, as in a request that outlived a sign-out.
    UserId userNamedBy(std::string_view field) const;
    UserId userOrGuest() const { return _sender; }

    /// The absolute address of a path of this service, and of a file of the media folder.
    std::string url(std::string_view path) const;
    std::string mediaUrl(std::string_view relativePath) const;
    /// Seconds since 1970 by the service's clock.
    int64_t now() const;

private:
    UserId _sender;
    std::string _rest;
};

}  // namespace zorvic::service
