#pragma once

// Small conversions: numbers, JSON, and the boxes in which screens get their arguments. Any thread.

#include <any>
#include <string>

#include "base/json.h"

namespace zorvic::ZorvicStringUtils {

// The decimal integer that a text starts with, after white space and a sign; 0 without one. Saturates at 32 bits.
int leadingInt(const std::string& text);
// Lower case, at least two digits.
std::string int2hex(int value);
// Two decimals and at least two digits before them: "05.50".
std::string floatTo0000Format(float value);
inline std::string convertJSONToString(Json value) {
    return value.toString();
}

inline std::any convertStringToVoid(std::string text) {
    return text;
}
inline std::any convertIntToVoid(int number) {
    return number;
}
inline std::any convertBoolToVoid(bool flag) {
    return flag;
}
// A box that is empty or holds another type gives "", -1 and false.
std::string convertVoidToString(const std::any& box);
int convertVoidToInt(const std::any& box);
bool convertVoidToBool(const std::any& box);

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

// Halves round up; negative values are only truncated.
int getRoundedNumber(float value);

}  // namespace zorvic::Utils
