// RGBA colour with float channels in 0..1 and Unity's Color semantics (constants, Lerp, operators).
// == is approximate, as Unity compares colours like Vector4s.
#pragma once

#include "engine/math/Mathf.h"

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace bw {

// Four plain floats, passed by value. Nothing here clamps the channels, so sums and products may
// leave 0..1, and a caller that needs the range must limit them itself.
struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    // Opaque unless said otherwise, so Color() is opaque black.
    float a = 1.0F;

    constexpr Color() = default;
    constexpr Color(float newR, float newG, float newB, float newA = 1.0F) : r(newR), g(newG), b(newB), a(newA) {}

    // From 8-bit channels (0..255), as from a Color32 or a hex colour.
    static constexpr Color FromRGBA8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        // Dividing by 255 and not 256 makes the ends exact: 0 gives 0, 255 gives 1, and 128 gives
        // about 0.502.
        return {static_cast<float>(r8) / 255.0F, static_cast<float>(g8) / 255.0F, static_cast<float>(b8) / 255.0F,
                static_cast<float>(a8) / 255.0F};
    }

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // after the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Unity's yellow is a warm (1, 235/255, 4/255), not pure (1, 1, 0).
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Channels in the order r, g, b, a. The range is checked by assert alone, so with asserts
    // compiled out any other index means alpha.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
    }

    // Perceived brightness (Unity's weights).
    constexpr float grayscale() const { return 0.299F * r + 0.587F * g + 0.114F * b; }
    // Alpha is left out, as in grayscale().
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Component-wise (tinting).
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales all four channels, alpha included, as in Unity.
    friend constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator*(float f, Color c) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }
    // The compound forms go through the binary operators, so a change to those carries over and
    // alpha is included here too.
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float f) { return *this = *this * f; }
    constexpr Color& operator/=(float f) { return *this = *this / f; }
    friend constexpr bool operator==(Color x, Color y) {
        const Color d = x - y;
        // Compares the squared distance over all four channels with about 0.00001 squared. One
        // channel off by 0.000005 gives 2.5e-11 and counts as equal; off by 0.00002 gives 4e-10
        // and does not. Equality is therefore not transitive, and a NaN channel is never equal,
        // even to itself.
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11F;
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    // A t outside 0..1 runs past the ends: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 1.5 gives
    // 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // t clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // "RGBA(1.000, 0.000, 0.000, 1.000)", as Unity prints it.
    std::string ToString() const;
};

// Being inline, these can sit in a header that many sources include and still be one object each.
inline constexpr Color Color::white{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::black{0.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::red{1.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::green{0.0F, 1.0F, 0.0F, 1.0F};
inline constexpr Color Color::blue{0.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::yellow{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
inline constexpr Color Color::cyan{0.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::magenta{1.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::gray{0.5F, 0.5F, 0.5F, 1.0F};
inline constexpr Color Color::grey{0.5F, 0.5F, 0.5F, 1.0F};
// Transparent black, not transparent white: a Lerp halfway to white gives 0.5 in all four
// channels, so the colour darkens as it fades.
inline constexpr Color Color::clear{0.0F, 0.0F, 0.0F, 0.0F};

// Only <iosfwd> is included above, so code that prints a colour must include <ostream> or the like
// itself.
std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace bw
