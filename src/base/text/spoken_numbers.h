#pragma once

// A speech recogniser writes "7:15" where the model answer spells the time out: these find such digits and say a time
// in English words. Any thread.

#include <string>
#include <string_view>
#include <vector>

namespace zorvic::ZorvicStringUtils {

// In bytes.
struct Span {
    int start = 0;
    int length = 0;

    bool operator==(const Span&) const = default;
};

// A digit followed by digits and points.
std::vector<Span> findNumbers(std::string_view text);
// A digit followed by digits and colons, at least one of them a colon.
std::vector<Span> findTimes(std::string_view text);
// "quarter past seven". What is no time of day stays in digits.
std::string timeToWords(int hour, int minute);

}  // namespace zorvic::ZorvicStringUtils
