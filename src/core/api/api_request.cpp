/*
 * Collects the parts of a request to the service, builds its URL and sends it through the HTTP
 * client. The setters only record and return the request for chaining; fetch reads everything at
 * once, so later changes to the request have no effect on what was sent. fetch also ties the reply
 * to the account and language of the moment of sending, and fetchJson adds the parsing on top.
 */
#include "core/api/api_request.h"

#include "base/settings.h"
#include "base/text/split.h"
#include "build_settings.h"
#include "core/api/account_generation.h"
#include "core/platform/device.h"
#include "engine/net/cookie_jar.h"

namespace zorvic {

std::string BaseUrlHelper::getBaseUrl() {
    return settings().baseUrl;
}

std::string ZorvicStringUtils::getStoreParam() {
    const std::string bundleId = DeviceInfo::getApplicationBundleID();
    if (bundleId == ZORVIC_APP_ID_GOOGLE) return "google";
    // An app id that is neither of the two gives an empty store.
    return bundleId == ZORVIC_APP_ID_HUAWEI ? "huawei" : "";
}

// The suffix brings its own first character, so the caller must say whether the address already
// has a query.
std::string ZorvicStringUtils::statsString(bool urlHasQuery) {
    const std::string version = DeviceInfo::getApplicationVersion();
    Form suffix;
    // addEncoded takes the version as it is, without escaping, while add encodes its value.
    suffix.add("app_id", "main")
        .add("platform", "android")
        .addEncoded("app_version", version)
        .add("device_type", ScreenSizeManager::isTablet() ? "tablet" : "phone")
        .add("app", "main")
        .addEncoded("version", version)
        .add("store", getStoreParam());
    return (urlHasQuery ? "&" : "?") + suffix.text();
}

ApiRequest::ApiRequest(std::string_view path) : _address(BaseUrlHelper::getBaseUrl().append(path)) {}

ApiRequest ApiRequest::toUrl(std::string url) {
    ApiRequest request("");
    request._address = std::move(url);
    // A full address goes out without the app's own parameters. The base URL set by the
    // constructor has been replaced by now.
    return request.withoutSuffix();
}

// Escapes the value once. A value that is escaped already belongs in encodedParam, or its "%"
// would become "%25".
ApiRequest& ApiRequest::param(std::string_view name, std::string_view value) {
    return encodedParam(name, percentEncode(value));
}

ApiRequest& ApiRequest::param(std::string_view name, int64_t value) {
    return param(name, std::to_string(value));
}

ApiRequest& ApiRequest::field(std::string_view name, std::string_view value) {
    return encodedField(name, percentEncode(value));
}

ApiRequest& ApiRequest::field(std::string_view name, int64_t value) {
    return field(name, std::to_string(value));
}

ApiRequest& ApiRequest::encodedParam(std::string_view name, std::string_view value) {
    _params.addEncoded(name, value);
    return *this;
}

ApiRequest& ApiRequest::encodedField(std::string_view name, std::string_view value) {
    _fields.addEncoded(name, value);
    return *this;
}

ApiRequest& ApiRequest::body(std::string text) {
    _body = std::move(text);
    return *this;
}

ApiRequest& ApiRequest::header(std::string line) {
    _headers.push_back(std::move(line));
    return *this;
}

ApiRequest& ApiRequest::withoutSuffix() {
    _hasSuffix = false;
    return *this;
}

ApiRequest& ApiRequest::queued() {
    _isQueued = true;
    return *this;
}

ApiRequest& ApiRequest::forAnyAccount() {
    _isForAnyAccount = true;
    return *this;
}

ApiRequest& ApiRequest::withOwnCookies() {
    _hasOwnCookies = true;
    return *this;
}

std::string ApiRequest::url() const {
    std::string url = _address;
    // The suffix comes before the request's own parameters: "/x" with id=5 gives
    // "/x?app_id=main&...&id=5". appendQuery picks "?" or "&" by what is there by then.
    if (_hasSuffix) url += ZorvicStringUtils::statsString(url.find('?') != url.npos);
    return _params.empty() ? url : appendQuery(url, _params.text());
}

void fetch(const ApiRequest& request, std::function<void(const HttpResponse&)> onResponse) {
    auto http = std::make_shared<HttpRequest>();
    http->url = request.url();
    // A body set as text wins, and the form fields are then not sent.
    http->body = request._body.empty() ? request._fields.text() : request._body;
    // The method follows from the content: a request with neither body nor fields is a GET, also
    // when body was called with an empty text.
    http->method = http->body.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post;
    http->headers = request._headers;
    // The cookies are those of the moment of sending, not of the moment withOwnCookies was called.
    if (request._hasOwnCookies) http->ownCookies = CookieJar::save();
    // The generation is taken here, as the request starts, and compared when the reply arrives.
    http->onResponse = [onResponse = std::move(onResponse), isForAnyAccount = request._isForAnyAccount,
                        generation = AccountGeneration()](const HttpResponse& response) {
        if (isForAnyAccount || generation.isCurrent()) return callIfSet(onResponse, response);
        // The handler still runs, so that a caller waiting for an end gets one, but it sees an
        // error in place of data meant for another account or language.
        HttpResponse outdated;
        outdated.request = response.request;
        outdated.error = "the account or language has changed";
        callIfSet(onResponse, outdated);
    };
    (request._isQueued ? HttpClient::sendQueued : HttpClient::sendImmediate)(std::move(http));
}

void fetchJson(const ApiRequest& request, OnJson onJson, OnError onError) {
    fetch(request, [onJson = std::move(onJson), onError = std::move(onError)](const HttpResponse& response) {
        // A failed request and a reply that is not JSON both end as nullopt, and so both lead to
        // onError.
        const auto reply = response.isOk() ? JsonValue::parse(Utils::responseDataToString(response)) : std::nullopt;
        reply ? callIfSet(onJson, reply->view()) : callIfSet(onError);
    });
}

std::string encodeList(const std::vector<std::string>& values) {
    std::vector<std::string> encoded;
    // Each value is escaped before joining, so a comma inside one stays apart from the separators:
    // "a,b" and "c" give "a%2Cb,c". Pass the result to encodedParam or encodedField, as the plain
    // setters would escape it again.
    for (const std::string& value : values) encoded.push_back(percentEncode(value));
    return ZorvicStringUtils::join(encoded, ",");
}

}  // namespace zorvic
