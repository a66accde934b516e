// Rotation quaternion with Unity's semantics: degrees, left-handed frame, Euler angles applied
// Z, then X, then Y (Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z)).
// a * b rotates by b first, then a; == is approximate (Dot > 1 - 1e-6), as in Unity.
#pragma once

#include "engine/math/Vector3.h"

#include <cassert>
#include <iosfwd>
#include <string>

namespace bw {

struct Quaternion {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    // Default-constructed quaternions are the identity (Unity's default(Quaternion) is all zeros,
    // which is not a rotation at all).
    float w = 1.0F;

    constexpr Quaternion() = default;
    constexpr Quaternion(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}

    static const Quaternion identity;
    static constexpr float kEpsilon = 0.000001F;

    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Rotation by z degrees around Z, then x around X, then y around Y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles of this rotation in degrees, each in [0, 360); x comes out in [0, 90] or
    // [270, 360). At x = +-90 (gimbal lock) z is 0 and y carries the whole turn, as in Unity.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // Rotation by angle degrees around axis (need not be unit length; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in degrees [0, 360] and unit axis; the identity gives angle 0 and axis (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Rotation whose forward (Z) is `forward` and whose up (Y) is as close to `upwards` as it can be.
    // A zero forward gives identity; a forward parallel to upwards gives FromToRotation(Z, forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
    // Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The conjugate: the inverse of a unit quaternion, as in Unity.
    static constexpr Quaternion Inverse(Quaternion rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    // Unit-length copy; identity when the quaternion is (nearly) zero.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // Rotation by rhs, then by lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    constexpr Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    // Rotates point by rotation.
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
        const float x2 = rotation.x * 2.0F;
        const float y2 = rotation.y * 2.0F;
        const float z2 = rotation.z * 2.0F;
        const float xx = rotation.x * x2;
        const float yy = rotation.y * y2;
        const float zz = rotation.z * z2;
        const float xy = rotation.x * y2;
        const float xz = rotation.x * z2;
        const float yz = rotation.y * z2;
        const float wx = rotation.w * x2;
        const float wy = rotation.w * y2;
        const float wz = rotation.w * z2;
        return {(1.0F - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0F - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0F - (xx + yy)) * point.z};
    }
    // Approximate, as Unity: q and -q (the same rotation) are not equal here.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0F - kEpsilon; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    // "(0.00000, 0.00000, 0.00000, 1.00000)", as Unity prints it.
    std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{0.0F, 0.0F, 0.0F, 1.0F};

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace bw
