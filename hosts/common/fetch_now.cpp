/*
 * Makes one blocking GET with a libcurl handle of its own, which is freed on each return.
 */
#include "hosts/common/fetch_now.h"

#include <curl/curl.h>

#include <memory>

namespace zorvic {
namespace {

// libcurl gives the element size, which is always 1, and then the number of bytes. Returning
// another number than count would abort the transfer.
size_t append(const char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

std::optional<std::string> fetchNow(const std::string& url, int timeoutSeconds) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Without this, the page sent with a status such as 404 would pass for a good body.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, long{timeoutSeconds});
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    return body;
}

}  // namespace zorvic
