// 2D vector with Unity's Vector2 semantics (screen and UI positions, sizes, 2D directions).
// == is approximate, as in Unity: the difference is shorter than 1e-5.
#pragma once

#include "engine/math/Mathf.h"

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <string>

namespace bw {

// A plain value of two floats, zero by default, that is passed and returned by copy. Only the
// compound assignments, Set, Normalize, the mutable index operator and direct field writes change
// a vector in place.
struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float newX, float newY) : x(newX), y(newY) {}

    // Only declared here because the struct is still incomplete at this point; the constexpr
    // definitions follow after its closing brace.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Serves two purposes: the distance below which == treats vectors as equal, and the length at
    // or below which normalized() gives zero.
    static constexpr float kEpsilon = 0.00001F;
    // Angle compares this with the product of both lengths, not with a single length, so short
    // vectors still get a real angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15F;

    // Returns a reference, so v[1] = 3 writes y. The range is checked by assert alone: with NDEBUG
    // defined, every index other than 0 selects y.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Needs no square root, so it can be constexpr and suits comparisons: test it against the
    // squared limit, as ClampMagnitude does.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction, or zero when the vector is too short to have one.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector2 Normalize(Vector2 v) { return v.normalized(); }

    constexpr Vector2& operator+=(Vector2 b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 b) {
        x -= b.x;
        y -= b.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // A zero divisor is not checked and gives infinite or NaN components; normalized() tests the
    // length before it divides.
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // Component-wise, as Unity's Vector2 (not Vector3) offers.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Each axis divides on its own, so a zero in b.y affects only the y result.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    // Compares squared distance with squared tolerance to avoid the root. Closeness does not
    // chain: a may equal b and b equal c while a and c differ, so this cannot serve as the
    // equality of a hash key.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // A t outside 0..1 extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30), where Lerp
    // stops at (10, 20).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Lands exactly on target once it is within reach, so repeated calls do not oscillate around
    // it. A negative delta moves away from target, unless current already equals it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise positive, in degrees, -180..180.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Keeps the direction and shortens only vectors longer than maxLength, which should not be
    // negative because the comparison squares it.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per axis, so the result may be neither input: (1, 5) and (3, 2) give (1, 2). Folding
    // points through Min and Max therefore yields the corners of their bounding box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // Needs a unit inNormal, since the factor is not divided by its squared length. For (1, -1)
    // and normal (0, 1) the dot is -1 and the factor 2, giving (1, 1).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        const float factor = -2.0F * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    // See Mathf::SmoothDamp: deltaTime is explicit and comes before maxSpeed.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);

    // "(1.00, 2.00)", as Unity prints it.
    std::string ToString() const;
};

// Being inline, these definitions can sit in a header included by many sources without duplicate
// symbols, and constexpr makes them usable in constant expressions.
inline constexpr Vector2 Vector2::zero{0.0F, 0.0F};
inline constexpr Vector2 Vector2::one{1.0F, 1.0F};
inline constexpr Vector2 Vector2::up{0.0F, 1.0F};
inline constexpr Vector2 Vector2::down{0.0F, -1.0F};
inline constexpr Vector2 Vector2::left{-1.0F, 0.0F};
inline constexpr Vector2 Vector2::right{1.0F, 0.0F};
// A running Min can start from this value, and a running Max from negativeInfinity, because any
// finite point replaces them.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8). Defined below the constants because it returns
    // zero, and testing the length first prevents a division by zero.
    return mag > kEpsilon ? *this / mag : zero;
}

// Uses the stream's own number format, so its text can differ from ToString, which fixes two
// decimals.
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace bw
