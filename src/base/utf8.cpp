/*
 * Converts text between UTF-8, UTF-32 and UTF-16, with utf8proc doing the work on single
 * characters. Reading UTF-8 goes through next and writing it through append, so the replacement of
 * invalid input is decided in these two places. UTF-16 surrogate pairs are split and joined here
 * by arithmetic.
 */
#include "base/utf8.h"

#include <utf8proc.h>

namespace zorvic::utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

}  // namespace

// The offset must lie before the end of the text. utf8proc reports an invalid sequence with a
// negative count; the offset then moves by one byte, so that loops over the text come to an end
// and reading resumes at the next byte.
char32_t next(std::string_view text, size_t& offset) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto used = utf8proc_iterate(bytes + offset, text.size() - offset, &character);
    offset += used > 0 ? used : 1;
    return used > 0 ? character : kReplacement;
}

void append(std::string& text, char32_t character) {
    // Surrogates and values above U+10FFFF have no UTF-8 form. What passes needs at most the four
    // bytes below.
    if (!utf8proc_codepoint_valid(character)) character = kReplacement;
    utf8proc_uint8_t bytes[4];
    text.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(character, bytes));
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

bool isLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // The letter categories stand next to each other in utf8proc's enum. ND holds decimal digits
    // only, so a Roman numeral sign or a fraction does not count.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    // Each character takes up at least one byte, so this is enough for any text.
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) append(bytes, character);
    return bytes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : decode(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; divided by 0x400 it gives 0x3D with 0x200 left over,
            // so the pair is D83D DE00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogateCount);
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // Only a high unit directly followed by a low one is joined, and the low one is then
        // skipped. A lone surrogate goes on to append, which replaces it.
        if (isAmong(kHighSurrogates, character) && i + 1 < text.size() && isAmong(kLowSurrogates, text[i + 1])) {
            character = kFirstPaired + (character - kHighSurrogates) * kSurrogateCount + (text[++i] - kLowSurrogates);
        }
        append(bytes, character);
    }
    return bytes;
}

}  // namespace zorvic::utf8
