#pragma once

// Character classes by range, for bytes and code points alike: the process's locale never has a say.

namespace zorvic::ascii {

constexpr bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLower(int c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLetter(int c) {
    return isLower(c) || isUpper(c);
}
constexpr bool isSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Char>
constexpr Char toLower(Char c) {
    return isUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr Char toUpper(Char c) {
    return isLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}

}  // namespace zorvic::ascii
