/*
 * Checks the shape of e-mail addresses and compares dotted versions.
 */
#include "base/text/checks.h"

#include <cstdlib>

#include "base/text/split.h"

namespace zorvic::Utils {
namespace {

std::vector<long long> versionNumbers(const std::string& version) {
    std::vector<long long> numbers;
    for (const std::string& part : getPartedStringBy(version, ".")) {
        // A part without leading digits counts as 0.
        numbers.push_back(std::strtoll(part.c_str(), nullptr, 10));
    }
    return numbers;
}

}  // namespace

bool isEmailFormat(std::string_view text) {
    const size_t dot = text.rfind('.');
    // Without an '@', find gives npos, which is never below `dot`.
    return dot != text.npos && text.find('@') < dot && dot + 1 < text.size() && text.find(' ') == text.npos;
}

bool isVersionNewer(const std::string& current, const std::string& other) {
    // Vectors compare part by part: {1, 9} is below {1, 10}.
    return versionNumbers(current) < versionNumbers(other);
}

}  // namespace zorvic::Utils
