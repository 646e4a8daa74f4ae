#pragma once

// Building and examining URLs and form bodies. Any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvic {

// Every byte but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
// Turns %XX back; anything else, "+" included, stays.
std::string percentDecode(std::string_view text);

// "name=value" pairs joined by "&": a query or a form body. Each value is percent-encoded here, once.
class Form {
public:
    Form& add(std::string_view name, std::string_view value) { return addEncoded(name, percentEncode(value)); }
    Form& add(std::string_view name, int64_t value) { return addEncoded(name, std::to_string(value)); }
    // For a value that is in its wire form already.
    Form& addEncoded(std::string_view name, std::string_view value);

    bool empty() const { return _text.empty(); }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

struct ParsedUrl {
    std::string scheme;  // lower case
    std::string host;    // lower case
    int port = 0;        // the scheme's own when the URL names none
    std::string path;
    std::string query;
};

std::optional<ParsedUrl> parseUrl(const std::string& url);
// Whether the URL is a well-formed http or https one.
bool isWebUrl(const std::string& url);
// Whether the autologin secret may be sent there: the base address's own origin, or https on an own host or below it.
bool isOwnUrl(const std::string& url);
// Adds encoded "name=value" pairs to the URL's query, before any fragment.
std::string appendQuery(const std::string& url, std::string_view pairs);
// The URL without query and fragment, which may hold secrets: the only form that is logged.
std::string urlForLog(const std::string& url);

}  // namespace zorvic
