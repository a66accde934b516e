// Scalar maths with Unity's Mathf semantics: degrees, clamped Lerp, Sign(0) == 1, banker's Round.
// Game code ported from Unity calls these by the same names (Mathf::Lerp, Mathf::DeltaAngle, ...).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace bw {

namespace Mathf {

inline constexpr float PI = 3.14159274F;
inline constexpr float Deg2Rad = PI * 2.0F / 360.0F;
inline constexpr float Rad2Deg = 1.0F / Deg2Rad;
// Unity's Mathf.Epsilon is the smallest positive (denormal) float, not FLT_EPSILON.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

namespace detail {
template <class... T>
concept AnyFloating = (std::is_arithmetic_v<T> && ...) && (std::is_floating_point_v<T> || ...);
}  // namespace detail

inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

// Round half to even, as .NET's Math.Round does (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Written out
// rather than std::nearbyint so that it never depends on the floating-point environment.
inline float Round(float f) {
    const float below = std::floor(f);
    const float fraction = f - below;  // exact for every float
    if (fraction > 0.5F) {
        return below + 1.0F;
    }
    if (fraction < 0.5F) {
        return below;
    }
    return std::fmod(below, 2.0F) == 0.0F ? below : below + 1.0F;
}
inline int RoundToInt(float f) { return static_cast<int>(Round(f)); }

constexpr int Abs(int value) { return value < 0 ? -value : value; }
template <std::floating_point T>
constexpr float Abs(T value) {
    return value < 0 ? -static_cast<float>(value) : static_cast<float>(value);
}

// Unity returns 1 for zero.
constexpr float Sign(float f) { return f >= 0.0F ? 1.0F : -1.0F; }

// int overloads for all-integer arguments; any floating argument selects the float version, so
// Min(x, 0) and Clamp(x, 0, 1) with a float x mean what they mean in C#.
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
template <class A, class B>
requires detail::AnyFloating<A, B>
constexpr float Min(A a, B b) {
    const auto fa = static_cast<float>(a);
    const auto fb = static_cast<float>(b);
    return fa < fb ? fa : fb;
}
template <class A, class B>
requires detail::AnyFloating<A, B>
constexpr float Max(A a, B b) {
    const auto fa = static_cast<float>(a);
    const auto fb = static_cast<float>(b);
    return fa > fb ? fa : fb;
}
// Min/Max of a list; an empty list gives 0 as in Unity.
constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0F;
    }
    float result = *values.begin();
    for (float v : values) {
        result = v < result ? v : result;
    }
    return result;
}
constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0F;
    }
    float result = *values.begin();
    for (float v : values) {
        result = v > result ? v : result;
    }
    return result;
}

constexpr int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}
template <class V, class A, class B>
requires detail::AnyFloating<V, A, B>
constexpr float Clamp(V value, A min, B max) {
    const auto v = static_cast<float>(value);
    const auto lo = static_cast<float>(min);
    const auto hi = static_cast<float>(max);
    if (v < lo) {
        return lo;
    }
    if (v > hi) {
        return hi;
    }
    return v;
}
constexpr float Clamp01(float value) {
    if (value < 0.0F) {
        return 0.0F;
    }
    if (value > 1.0F) {
        return 1.0F;
    }
    return value;
}

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0F; }

constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// Wraps t into [0, length): Repeat(-1, 3) == 2.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0F, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0F);
    return length - Abs(t - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0F);
    if (delta > 180.0F) {
        delta -= 360.0F;
    }
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0F);
    if (delta > 180.0F) {
        delta -= 360.0F;
    }
    return a + delta * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float deltaAngle = DeltaAngle(current, target);
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + deltaAngle, maxDelta);
}

// Unity's rule: equal within a millionth of the larger magnitude (or a few denormals near zero).
constexpr bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6F * Max(Abs(a), Abs(b)), Epsilon * 8.0F); }

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0F * t * t * t + 3.0F * t * t;
    return to * t + from * (1.0F - t);
}

// Critically damped spring towards target (Unity's formula). deltaTime comes before maxSpeed
// because this module knows nothing of time: port `SmoothDamp(a, b, ref v, s)` as
// `SmoothDamp(a, b, v, s, Time::deltaTime)`.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed = Infinity) {
    smoothTime = Max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0F) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}
inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                             float maxSpeed = Infinity) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, deltaTime, maxSpeed);
}

// As Unity: IsPowerOfTwo(0) is true and NextPowerOfTwo(0) is 0 (the bit tricks on unsigned).
constexpr bool IsPowerOfTwo(int value) {
    const auto v = static_cast<std::uint32_t>(value);
    return (v & (v - 1U)) == 0U;
}
constexpr int NextPowerOfTwo(int value) {
    auto v = static_cast<std::uint32_t>(value);
    v -= 1U;
    v |= v >> 16U;
    v |= v >> 8U;
    v |= v >> 4U;
    v |= v >> 2U;
    v |= v >> 1U;
    return static_cast<int>(v + 1U);
}
// Ties go up: ClosestPowerOfTwo(6) == 8.
constexpr int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    return (value - previous < next - value) ? previous : next;
}

}  // namespace Mathf

}  // namespace bw
