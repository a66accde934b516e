/*
 * Steps, measures and limits 2D vectors, and turns them into text. MoveTowards and ClampMagnitude
 * compare squared lengths first, so they take a square root only when they must rescale and a zero
 * vector never reaches the division. The functions hold no state; SmoothDamp keeps its velocity in
 * the caller's reference between calls.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>

namespace bw {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // From (0, 0) to (3, 4) with a step of 2, 25 > 4, so the result is (1.2, 1.6); a step of 5
    // returns target exactly.
    if (sqDist == 0.0F || (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0F;
    }
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: right to up gives 1, hence +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        return vector / std::sqrt(sqrMag) * maxLength;
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = Mathf::Max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);

    Vector2 change = current - target;
    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / std::sqrt(sqrMag) * maxChange;
    }
    target = current - change;

    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega is 2, exp about 0.368, temp
    // -10, so output is about 2.63 and the velocity about 7.37.
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;

    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0F) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

std::string Vector2::ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace bw
