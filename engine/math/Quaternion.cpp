#include "engine/math/Quaternion.h"

#include "engine/math/Matrix3x3_local.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace bw {

namespace {

// Unity's Vector3f::epsilon: shorter vectors have no direction.
constexpr float kDirectionEpsilon = 0.00001F;

// Below this cos(x) the rotation is in gimbal lock (x = +-90) and z is reported as 0.
constexpr float kGimbalCos = 0.00001F;

// Angles within this of 0 from below are float noise: report 0, not 359.9999.
constexpr float kNegativeZeroDegrees = 0.0001F;

float MakePositiveDegrees(float degrees) {
    if (degrees < 0.0F && degrees > -kNegativeZeroDegrees) {
        return 0.0F;
    }
    if (degrees < 0.0F) {
        degrees += 360.0F;
    }
    if (degrees >= 360.0F) {
        degrees -= 360.0F;
    }
    return degrees;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float halfX = xDegrees * Mathf::Deg2Rad * 0.5F;
    const float halfY = yDegrees * Mathf::Deg2Rad * 0.5F;
    const float halfZ = zDegrees * Mathf::Deg2Rad * 0.5F;
    const Quaternion qX{std::sin(halfX), 0.0F, 0.0F, std::cos(halfX)};
    const Quaternion qY{0.0F, std::sin(halfY), 0.0F, std::cos(halfY)};
    const Quaternion qZ{0.0F, 0.0F, std::sin(halfZ), std::cos(halfZ)};
    return (qY * qX) * qZ;
}

Vector3 Quaternion::eulerAngles() const {
    // R = Ry * Rx * Rz, so column 2 of R is (sin y cos x, -sin x, cos y cos x).
    const mathlocal::Matrix3x3 r = mathlocal::Matrix3x3::FromQuaternion(Normalize(*this));
    const float m02 = r.Get(0, 2);
    const float m12 = r.Get(1, 2);
    const float m22 = r.Get(2, 2);
    const float cosX = std::hypot(m02, m22);

    float xRad = 0.0F;
    float yRad = 0.0F;
    float zRad = 0.0F;
    if (cosX > kGimbalCos) {
        xRad = std::atan2(-m12, cosX);
        yRad = std::atan2(m02, m22);
        // z from what is left once y and x are undone, so the three angles rebuild this rotation even
        // close to gimbal lock, where y alone is poorly determined.
        const float sinX = std::sin(xRad);
        const float cosXr = std::cos(xRad);
        const float sinY = std::sin(yRad);
        const float cosY = std::cos(yRad);
        const float m00 = r.Get(0, 0);
        const float m10 = r.Get(1, 0);
        const float m20 = r.Get(2, 0);
        const float cosZ = cosY * m00 - sinY * m20;
        const float sinZ = sinY * sinX * m00 + cosXr * m10 + cosY * sinX * m20;
        zRad = std::atan2(sinZ, cosZ);
    } else if (m12 < 0.0F) {
        // x = +90: only y - z is defined; Unity puts it all in y.
        xRad = Mathf::PI * 0.5F;
        yRad = std::atan2(r.Get(0, 1), r.Get(0, 0));
    } else {
        // x = -90: only y + z is defined.
        xRad = -Mathf::PI * 0.5F;
        yRad = std::atan2(-r.Get(0, 1), r.Get(0, 0));
    }
    return {MakePositiveDegrees(xRad * Mathf::Rad2Deg), MakePositiveDegrees(yRad * Mathf::Rad2Deg),
            MakePositiveDegrees(zRad * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.magnitude();
    if (mag <= 0.000001F) {
        return identity;
    }
    const float half = angle * Mathf::Deg2Rad * 0.5F;
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const Vector3 imaginary{q.x, q.y, q.z};
    const float sinHalf = imaginary.magnitude();
    if (sinHalf < 0.000001F) {
        angle = q.w >= 0.0F ? 0.0F : 360.0F;
        axis = Vector3::right;
        return;
    }
    angle = 2.0F * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = imaginary / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const float forwardMag = forward.magnitude();
    if (forwardMag < kDirectionEpsilon) {
        return identity;  // Unity logs "Look rotation viewing vector is zero" and does the same
    }
    const Vector3 zAxis = forward / forwardMag;
    Vector3 xAxis = Vector3::Cross(upwards, zAxis);
    const float xMag = xAxis.magnitude();
    if (xMag < kDirectionEpsilon) {
        // Looking along upwards (or no up given): the shortest turn from Z.
        return mathlocal::Matrix3x3::FromToRotation(Vector3::forward, zAxis).ToQuaternion();
    }
    xAxis /= xMag;
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return mathlocal::Matrix3x3::FromBasis(xAxis, yAxis, zAxis).ToQuaternion();
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const float fromMag = fromDirection.magnitude();
    const float toMag = toDirection.magnitude();
    if (fromMag < kDirectionEpsilon || toMag < kDirectionEpsilon) {
        return identity;
    }
    return mathlocal::Matrix3x3::FromToRotation(fromDirection / fromMag, toDirection / toMag).ToQuaternion();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0F) {
        // q and -q are the same rotation; take the shorter arc.
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0F - t;
    float wb = t;
    if (dot < 0.9995F) {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        wa = std::sin(wa * theta) / sinTheta;
        wb = std::sin(wb * theta) / sinTheta;
    }
    // else nearly equal: a normalised lerp is exact enough and avoids dividing by sin(0)
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0F) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0F) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0F, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // As Unity: rotations closer than about 0.16 degrees (Dot > 1 - 1e-6) count as the same.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0F);
    return dot > 1.0F - kEpsilon ? 0.0F : std::acos(dot) * 2.0F * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) {
        return identity;
    }
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace bw
