#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A straight-alpha colour with components in 0..1 (values above 1 brighten, as for lights).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /// From "#rrggbb", "#rrggbbaa", "rrggbb" or "rrggbbaa"; nothing for anything else.
    static std::optional<Color> from_hex(std::string_view hex);
    /// From a 0xRRGGBB value.
    static constexpr Color rgb(uint32_t v, float alpha = 1.0f) {
        return {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, alpha};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color lerp(const Color& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// Mixed toward white (amount 0..1), keeping alpha.
    constexpr Color lightened(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    /// Mixed toward black (amount 0..1), keeping alpha.
    constexpr Color darkened(float amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    /// Packed as 0xAABBGGRR bytes (little-endian RGBA in memory), clamped to 0..255.
    uint32_t to_rgba8() const;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{1, 1, 1, 0};
}  // namespace colors

}  // namespace engine
