/*
 * A small colour value type whose arithmetic works channel by channel and does not clamp; values
 * are limited to 0..1 only when ToRgba8 packs them.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// An RGBA colour with float channels in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    // 0xRRGGBB or 0xRRGGBBAA written as a hex string, "#ff8800" or "#ff8800cc".
    static Color FromHex(const std::string& hex);
    // Expects channels in 0..255 and does not check them.
    static constexpr Color Rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Changes brightness only; alpha is kept.
    constexpr Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    constexpr bool operator==(const Color&) const = default;
    // A t outside 0..1 extrapolates beyond the two colours.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Red takes the highest byte and alpha the lowest: (1, 0.5, 0, 1) gives 0xFF8000FF.
    std::uint32_t ToRgba8() const;
};

} // namespace engine
