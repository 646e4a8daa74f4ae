/*
 * Encodes, takes apart, compares and extends URLs. The scheme and host checks go through parseUrl,
 * which leaves the syntax to libcurl and lowers the case of scheme and host so that they can be
 * compared directly. Adding a query and shortening for the log work on the text itself and accept
 * what does not parse.
 */
#include "base/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/settings.h"

namespace zorvic {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Empty when the URL lacks the part. libcurl allocates the text, so it is copied and then released
// with curl_free.
std::string partOf(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return {};
    std::string part = text;
    curl_free(text);
    return part;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    // The byte must be unsigned: a negative char would give a negative index into kDigits. A
    // space, 32, gives 2 and 0, so "%20".
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits, which the end pointer proves. "%4" at the end of the
        // text or "%4G" stays as it is. The text is read once, so "%2541" gives "%41" and not "A".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += byte;
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

Form& Form::addEncoded(std::string_view name, std::string_view value) {
    if (!_text.empty()) _text += '&';
    _text.append(name).append("=").append(value);
    return *this;
}

std::optional<ParsedUrl> parseUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // c_str() would end at an embedded null character, and libcurl would then judge only the part
    // before it. Schemes unknown to libcurl are let through, so callers that need a certain scheme
    // must check it, as isWebUrl does.
    if (url.find('\0') != std::string::npos ||
        curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) !=
            CURLUE_OK) {
        return std::nullopt;
    }
    return ParsedUrl{.scheme = lowerAscii(partOf(handle.get(), CURLUPART_SCHEME)),
                     .host = lowerAscii(partOf(handle.get(), CURLUPART_HOST)),
                     .port = std::atoi(partOf(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str()),
                     .path = partOf(handle.get(), CURLUPART_PATH),
                     .query = partOf(handle.get(), CURLUPART_QUERY)};
}

bool isWebUrl(const std::string& url) {
    const auto parsed = parseUrl(url);
    return parsed && (parsed->scheme == "http" || parsed->scheme == "https");
}

bool isOwnUrl(const std::string& url) {
    // A browser reads a backslash as a slash, and would find another host in "https://evil\@own".
    if (url.find('\\') != std::string::npos) return false;
    const auto parsed = parseUrl(url);
    if (!parsed) return false;
    const auto base = parseUrl(settings().baseUrl);
    // Scheme, host and port must all match. The port is filled in from the scheme, so an https
    // address with ":443" equals one without it.
    if (base && base->scheme == parsed->scheme && base->host == parsed->host && base->port == parsed->port) return true;
    return parsed->scheme == "https" && std::ranges::any_of(settings().ownHosts, [&](const std::string& host) {
               // The added dot keeps the match on a label boundary: "a.example.com" is below
               // "example.com", while "myexample.com" is not.
               return parsed->host == host || parsed->host.ends_with("." + host);
           });
}

std::string appendQuery(const std::string& url, std::string_view pairs) {
    if (pairs.empty()) return url;
    // Without a fragment this is the length of the URL, and the final append then adds nothing.
    const size_t fragment = std::min(url.find('#'), url.size());
    std::string head = url.substr(0, fragment);
    // Only the part before the fragment counts, as a "?" after "#" starts no query. Adding "y=2"
    // to "/b?x=1#top" gives "/b?x=1&y=2#top".
    if (head.find('?') == std::string::npos) {
        head += '?';
    } else if (!head.ends_with('?') && !head.ends_with('&')) {
        head += '&';
    }
    return head.append(pairs).append(url, fragment);
}

std::string urlForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace zorvic
