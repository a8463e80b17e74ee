/*
 * A colour value whose products are taken channel by channel, so the default, opaque white, leaves
 * any colour it multiplies unchanged.
 */
#pragma once

namespace engine {

// A linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    // Alpha multiplies too, so two half-transparent colours give 0.25; nothing clamps, but factors
    // within [0, 1] stay there.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static Color Lerp(Color from, Color to, float t);
};

}  // namespace engine
