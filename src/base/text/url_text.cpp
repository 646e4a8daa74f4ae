/*
 * Mends and reads URLs held as plain text by searching and replacing substrings, without parsing
 * them.
 */
#include "base/text/url_text.h"

#include "base/text/replace.h"

namespace zorvic::ZorvicStringUtils {

std::string fixUrlSpaces(std::string url) {
    replaceEach(url, " ", "%20");
    return url;
}

std::string getUrlParameterValue(std::string_view url, std::string_view name) {
    const std::string key = std::string(name) + '=';
    const size_t at = url.find(key);
    if (at == url.npos) return {};
    url.remove_prefix(at + key.size());
    return std::string(url.substr(0, url.find('&')));
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

std::string getURLDecoded(std::string text) {
    // %25 goes first, so that the escapes it uncovers are decoded in the later rounds: "%2520"
    // becomes "%20" and then a space.
    for (const char* escape : {"%25", "%20", "%3A", "%2F", "%3F", "%3D"}) {
        ZorvicStringUtils::replaceAll(text, escape, percentDecode(escape));
    }
    return text;
}

}  // namespace zorvic::Utils
