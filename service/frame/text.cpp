/*
 * Converts strings and timestamps to and from the forms that requests and replies use. No function
 * keeps changing state, so several threads can call them at once. Text is handled byte by byte,
 * and lowerText alone treats Russian letters as UTF-8 pairs. Form parsing cuts the text with split
 * first and undoes the escapes afterwards in formDecoded, so an escaped separator stays inside its
 * value.
 */
#include "service/frame/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace zorvic::service {
namespace {

constexpr int64_t kZoneOffset = 3 * kSecondsPerHour;

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string formDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* at = text.data() + i;
        unsigned char byte = 0;
        // Both hex digits must lie inside the text, and from_chars must stop right behind the
        // second. "%41" gives "A" and "%2B" a plus, while a broken escape such as "%4" or "%zz" is
        // copied as it stands.
        if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += *at == '+' ? ' ' : *at;
        }
    }
    return decoded;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator find gives npos, which min turns into the end of the text,
        // so the last piece is kept and the loop ends.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string lowerText(std::string_view text) {
    constexpr std::string_view kCapitals = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    constexpr std::string_view kSmall = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    constexpr size_t kLetterBytes = 2;
    std::string lowered = lowerAscii(text);
    for (size_t i = 0; i + kLetterBytes <= lowered.size(); ++i) {
        // In UTF-8 every capital listed here starts with the byte 0xD0. Both lists hold two-byte
        // letters in the same order, so an offset in one fits the other: Б is found at 2, where
        // kSmall has б.
        if (lowered[i] != kCapitals.front()) continue;
        const size_t found = kCapitals.find(std::string_view(lowered).substr(i, kLetterBytes));
        if (found != std::string_view::npos) lowered.replace(i, kLetterBytes, kSmall.substr(found, kLetterBytes));
    }
    return lowered;
}

std::optional<int64_t> parseInteger(std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // An empty or overflowing number sets ec, and "12a" stops before the end. A minus is accepted,
    // a plus or a leading blank is not.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        char escape[4] = {c};
        // The array starts as the character and zeros, so an unreserved one is appended alone. The
        // unsigned cast keeps a byte above 0x7F to two digits, as in %D0.
        if (!isUnreserved(c)) std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
        encoded += escape;
    }
    return encoded;
}

void parseForm(std::string_view form, Fields& fields) {
    for (const std::string& field : split(form, '&')) {
        const size_t equals = field.find('=');
        fields.emplace(formDecoded(field.substr(0, equals)),
                       equals == std::string::npos ? "" : formDecoded(field.substr(equals + 1)));
    }
}

std::string htmlEscaped(std::string_view text) {
    static const std::map<char, std::string> kEntities{
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    std::string escaped;
    for (const char c : text) {
        const auto entity = kEntities.find(c);
        escaped += entity == kEntities.end() ? std::string(1, c) : entity->second;
    }
    return escaped;
}

std::string dateTimeText(int64_t timestamp) {
    // Shifted first and then broken down as UTC, so the host's own zone plays no part: 0 becomes
    // 1970-01-01 03:00:00.
    const std::time_t shifted = timestamp + kZoneOffset;
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

}  // namespace zorvic::service
