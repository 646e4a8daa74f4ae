#pragma once

// Small repairs and lookups on URLs that came as text. New URLs are built with base/url.h. Any thread.

#include <string>
#include <string_view>

#include "base/url.h"

namespace zorvic::ZorvicStringUtils {

// Every space as "%20".
std::string fixUrlSpaces(std::string url);
// What follows the first "name=" anywhere in the URL, up to the next "&"; not decoded.
std::string getUrlParameterValue(std::string_view url, std::string_view name);

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

inline std::string getURLEncoded(std::string_view text) {
    return percentEncode(text);
}
// Decodes only %25, %20, %3A, %2F, %3F and %3D, in this order, so that a twice-encoded link comes out plain.
std::string getURLDecoded(std::string text);
inline std::string getSpaceFixedUrlEncoded(const std::string& url) {
    return ZorvicStringUtils::fixUrlSpaces(url);
}

}  // namespace zorvic::Utils
