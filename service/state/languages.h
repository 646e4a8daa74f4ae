// The interface languages that the service knows.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zorvic::service {

constexpr std::array<std::string_view, 13> kLanguages = {"ru", "en", "ar", "es", "fr", "hi", "id",
                                                         "ja", "ko", "pt", "th", "tr", "vi"};

inline bool isLanguage(std::string_view code) {
    return std::ranges::find(kLanguages, code) != kLanguages.end();
}

}  // namespace zorvic::service
