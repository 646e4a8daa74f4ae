/*
 * Clamps numbers before narrowing them to int, and opens boxes through one helper that falls back
 * instead of throwing.
 */
#include "base/text/convert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/format.h"

namespace zorvic::ZorvicStringUtils {
namespace {

template <class Value>
Value unbox(const std::any& box, Value fallback) {
    // The pointer form of any_cast gives null on a mismatch. The type must match exactly: a boxed
    // long is no int.
    const Value* value = std::any_cast<Value>(&box);
    return value ? *value : fallback;
}

}  // namespace

int leadingInt(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string int2hex(int value) {
    // Negative values show their 32-bit pattern: -1 gives "ffffffff".
    return formatText("%02x", static_cast<unsigned>(value));
}

std::string floatTo0000Format(float value) {
    return formatText("%05.2f", value);
}

std::string convertVoidToString(const std::any& box) {
    return unbox<std::string>(box, {});
}

int convertVoidToInt(const std::any& box) {
    return unbox(box, -1);
}

bool convertVoidToBool(const std::any& box) {
    return unbox(box, false);
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

int getRoundedNumber(float value) {
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value < 0 ? value : std::round(value), INT_MIN, INT_MAX));
}

}  // namespace zorvic::Utils
