/*
 * Gives a handler checked access to its request. The field readers build on text and parse what it
 * gives, and a bad field throws a Refusal that carries the status, so a handler can use the result
 * directly. The sender is fixed at construction: user turns a guest away, and userNamedBy also
 * compares the sender with a field.
 */
#include "service/frame/call.h"

#include "build_settings.h"
#include "service/frame/crypto.h"
#include "service/frame/site.h"

namespace zorvic::service {
namespace {

constexpr int64_t kDefaultPageSize = 20;

// Does not return, so callers may use the parsed value right after their check.
[[noreturn]] void refuseField(std::string_view field) {
    throw Refusal{kBadRequest, "missing or malformed field: " + std::string(field)};
}

}  // namespace

// Both ends are clamped to the list: offset 40 and count 20 on 45 items give the last 5, and an
// offset past the end gives none. Negative numbers must not get here; Call::page refuses them.
Array Page::of(const Array& list) const {
    const auto first = list.begin() + std::min<int64_t>(offset, std::ssize(list));
    return Array(first, first + std::min<int64_t>(count, list.end() - first));
}

// Keeps references to the site and the request, which must outlive this object.
Call::Call(Site& site, const Request& request, UserId sender, std::string rest)
    : site(site), db(site.db()), request(request), _sender(sender), _rest(std::move(rest)) {}

bool Call::has(std::string_view field) const {
    return request.fields.contains(field);
}

std::string Call::text(std::string_view field) const {
    const auto found = request.fields.find(field);
    return found == request.fields.end() ? "" : found->second;
}

std::string Call::requiredText(std::string_view field) const {
    std::string value = text(field);
    if (value.empty()) refuseField(field);
    return value;
}

int64_t Call::integer(std::string_view field, int64_t fallback) const {
    return text(field).empty() ? fallback : requiredInteger(field);
}

int64_t Call::requiredInteger(std::string_view field) const {
    const auto number = parseInteger(text(field));
    if (!number) refuseField(field);
    return *number;
}

Value Call::json(std::string_view field) const {
    auto value = Value::parse(text(field));
    if (!value) refuseField(field);
    return std::move(*value);
}

std::string Call::decrypted(std::string_view field) const {
    auto clear = decryptField(text(field), ZORVIC_CREDENTIAL_KEY);
    if (!clear) refuseField(field);
    return std::move(*clear);
}

UserId Call::userNamedBy(std::string_view field) const {
    // user() also refuses a guest, so the sender returned here is signed in.
    if (user() != requiredInteger(field)) throw Refusal{kForbidden, "not your account"};
    return _sender;
}

Page Call::page() const {
    const Page page{integer("offset", 0), integer("count", kDefaultPageSize)};
    if (page.offset < 0) refuseField("offset");
    if (page.count < 0) refuseField("count");
    return page;
}

UserId Call::user() const {
    if (_sender == kGuest) throw Refusal{kUnauthorized, "not signed in"};
    return _sender;
}

std::string Call::url(std::string_view path) const {
    return site.baseUrl() + std::string(path);
}

std::string Call::mediaUrl(std::string_view relativePath) const {
    return url("/media/") + std::string(relativePath);
}

int64_t Call::now() const {
    return site.now();
}

}  // namespace zorvic::service
