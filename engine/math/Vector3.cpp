/*
 * Moves, measures, projects and smooths 3D vectors, and formats them as text. The stepping, angle,
 * clamping and damping functions follow the same steps as their Vector2 counterparts, so a change
 * to one usually belongs in both. Projection and the axis-based signed angle exist only here.
 * Results are returned by value, and SmoothDamp also updates the velocity its caller keeps for the
 * next call.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>

namespace bw {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // The first test covers current == target even for a negative delta, which would otherwise
    // divide zero by zero below.
    if (sqDist == 0.0F || (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0F;
    }
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign comes from axis, not the size: the angle is measured directly between the
    // vectors, even when axis is not perpendicular to them.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length lets onNormal have any length: (2, 3, 0) onto (0, 2, 0) gives
    // 6 / 4 = 1.5, hence (0, 3, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) {
        // A near-zero normal defines no plane, so nothing is removed, whereas Project returns zero
        // for it.
        return vector;
    }
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        return vector / std::sqrt(sqrMag) * maxLength;
    }
    return vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = Mathf::Max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp; a deltaTime of 0 gives 1, which leaves the velocity
    // unchanged.
    const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTo = target;
    // Limits the gap that is smoothed: with maxSpeed 4 and smoothTime 0.5, a gap of 10 is treated
    // as 2. The default infinite maxSpeed never triggers the clamp.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / std::sqrt(sqrMag) * maxChange;
    }
    // Follows the shortened gap, so target may now lie before the real goal; originalTo keeps that
    // for the overshoot test.
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0F) {
        output = originalTo;
        // output already equals originalTo here, so this stores zero velocity and the next call
        // starts at rest.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

std::string Vector3::ToString() const {
    char buffer[96];
    // The size passed to snprintf bounds the write, so longer text is cut to fit and still
    // terminated.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace bw
