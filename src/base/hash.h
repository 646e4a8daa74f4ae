#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvic {

// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
// Names cached files, so its values must never change.
uint64_t cityHash64(std::string_view bytes);

}  // namespace zorvic
