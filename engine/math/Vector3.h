// 3D vector with Unity's Vector3 semantics: left-handed, X right, Y up, Z forward.
// == is approximate, as in Unity: the difference is shorter than 1e-5.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <string>

namespace bw {

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3() = default;
    constexpr Vector3(float newX, float newY, float newZ = 0.0F) : x(newX), y(newY), z(newZ) {}
    // Vector2 -> Vector3 sets z to 0; explicit so a 2D value never turns 3D unnoticed.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}
    // Vector3 -> Vector2 drops z: `Vector2(v)` or `static_cast<Vector2>(v)`.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    static constexpr float kEpsilon = 0.00001F;
    static constexpr float kEpsilonNormalSqrt = 1e-15F;

    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction, or zero when the vector is too short to have one.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }

    constexpr Vector3& operator+=(Vector3 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in Unity's left-handed frame Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Moves at most maxDistanceDelta towards target, landing on it exactly when close enough.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180 (0 when either vector is zero).
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, signed like a rotation about axis: with axis up, forward -> right is +90
    // (clockwise seen from above). Unity's rule: the sign of Dot(axis, Cross(from, to)), 0 -> +.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr void Scale(Vector3 scale) { *this = Scale(*this, scale); }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // inNormal must be unit length.
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        const float factor = -2.0F * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                factor * inNormal.z + inDirection.z};
    }
    // See Mathf::SmoothDamp: deltaTime is explicit and comes before maxSpeed.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);

    // "(1.00, 2.00, 3.00)", as Unity prints it.
    std::string ToString() const;
};

inline constexpr Vector3 Vector3::zero{0.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::one{1.0F, 1.0F, 1.0F};
inline constexpr Vector3 Vector3::up{0.0F, 1.0F, 0.0F};
inline constexpr Vector3 Vector3::down{0.0F, -1.0F, 0.0F};
inline constexpr Vector3 Vector3::left{-1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::right{1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::forward{0.0F, 0.0F, 1.0F};
inline constexpr Vector3 Vector3::back{0.0F, 0.0F, -1.0F};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace bw
