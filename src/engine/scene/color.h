#pragma once

#include <cstdint>

namespace zorvic {

// Red, green, blue and straight (not premultiplied) alpha. Where only a tint is wanted the alpha is ignored.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // Transparent.
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color White, Black, Transparent;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Transparent{};

// With 255 standing for 1.
constexpr int multiplyChannels(int a, int b) {
    return (a * b + 127) / 255;
}

constexpr Color operator*(Color a, Color b) {
    return {multiplyChannels(a.r, b.r), multiplyChannels(a.g, b.g), multiplyChannels(a.b, b.b),
            multiplyChannels(a.a, b.a)};
}

constexpr Color premultiplied(Color color) {
    return color * Color(color.a, color.a, color.a);
}

}  // namespace zorvic
