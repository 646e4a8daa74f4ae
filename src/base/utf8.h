#pragma once

// Conversions between the Unicode encodings. Each invalid byte or lone surrogate becomes U+FFFD.

#include <string>
#include <string_view>

namespace zorvic::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The character at `offset`, which moves past it.
char32_t next(std::string_view text, size_t& offset);
void append(std::string& text, char32_t character);
// The number of characters.
size_t length(std::string_view text);

// Of any alphabet.
bool isLetterOrDigit(char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace zorvic::utf8
