#pragma once

// The one way to ask the service: build an ApiRequest, send it with fetchJson. UI thread, callbacks included.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/url.h"
#include "engine/net/http_client.h"

namespace zorvic {

using OnDone = std::function<void()>;
using OnError = std::function<void()>;
// The view is good only during the call.
using OnJson = std::function<void(Json)>;

// Every callback of the managers may be empty.
template <class Callback, class... Args>
void callIfSet(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

namespace BaseUrlHelper {
std::string getBaseUrl();
}

namespace Utils {
// Byte for byte, whatever the status.
inline const std::string& responseDataToString(const HttpResponse& response) {
    return response.body;
}
}  // namespace Utils

namespace ZorvicStringUtils {
// What tells the service the app, its version, the device class and the store. Starts with "&" or "?".
std::string statsString(bool urlHasQuery);
// "google", "huawei" or nothing.
std::string getStoreParam();
}  // namespace ZorvicStringUtils

// The base address, the path, the common suffix, then the parameters. A GET, unless it has a body. Values are given
// as they are, and percent-encoded here.
class ApiRequest {
public:
    // The path may have a fixed query of its own.
    explicit ApiRequest(std::string_view path);
    // A whole address, which gets no suffix.
    static ApiRequest toUrl(std::string url);

    ApiRequest& param(std::string_view name, std::string_view value);
    ApiRequest& param(std::string_view name, int64_t value);
    // Members of the form body.
    ApiRequest& field(std::string_view name, std::string_view value);
    ApiRequest& field(std::string_view name, int64_t value);
    // For values that are in their wire form already.
    ApiRequest& encodedParam(std::string_view name, std::string_view value);
    ApiRequest& encodedField(std::string_view name, std::string_view value);
    // Sent in place of the fields.
    ApiRequest& body(std::string text);
    // "Name: value"
    ApiRequest& header(std::string line);

    ApiRequest& withoutSuffix();
    // Waits for the queued requests before it.
    ApiRequest& queued();
    // Its reply is good whoever is signed in by then, and in whatever language.
    ApiRequest& forAnyAccount();
    // Carries the cookies as they are when it is sent, however soon they are cleared; its reply changes none.
    ApiRequest& withOwnCookies();

    std::string url() const;

private:
    friend void fetch(const ApiRequest& request, std::function<void(const HttpResponse&)> onResponse);

    std::string _address;
    Form _params;
    Form _fields;
    std::string _body;
    std::vector<std::string> _headers;
    bool _hasSuffix = true;
    bool _isQueued = false;
    bool _isForAnyAccount = false;
    bool _hasOwnCookies = false;
};

// Runs exactly one of the two, later. A failure is no reply, a status of 400 or more, a body that is not JSON, or a
// reply that comes after a change of account or language. An `onError` that stores something for another try must
// therefore check its AccountGeneration, or send `forAnyAccount`.
void fetchJson(const ApiRequest& request, OnJson onJson, OnError onError = {});
// For a reply that is not JSON, or is of no interest. One that comes after a change of account has not succeeded.
void fetch(const ApiRequest& request, std::function<void(const HttpResponse&)> onResponse = {});

// Each value percent-encoded, with plain commas between them: for encodedParam and encodedField.
std::string encodeList(const std::vector<std::string>& values);

}  // namespace zorvic
