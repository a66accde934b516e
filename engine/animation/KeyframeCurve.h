// Keys of one animated value (a position, a rotation, a scale) over time, and its value between them.
// Positions and scales blend per component; rotations along the shorter arc.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace bw {

// Linear goes straight from key to key; Cubic passes through every key with a smooth slope
// (Catmull-Rom tangents inside, flat at the first and last key so cycles ease in and out).
enum class Interpolation { Linear, Cubic };

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

namespace detail {

inline float CurveLerp(float a, float b, float u) { return a + (b - a) * u; }
inline Vector3 CurveLerp(Vector3 a, Vector3 b, float u) { return Vector3::LerpUnclamped(a, b, u); }
inline Quaternion CurveLerp(Quaternion a, Quaternion b, float u) { return Quaternion::SlerpUnclamped(a, b, u); }

inline float CurveScale(float a, float s) { return a * s; }
inline Vector3 CurveScale(Vector3 a, float s) { return a * s; }
inline Quaternion CurveScale(Quaternion a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline float CurveAdd(float a, float b) { return a + b; }
inline Vector3 CurveAdd(Vector3 a, Vector3 b) { return a + b; }
inline Quaternion CurveAdd(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline float CurveFinish(float v) { return v; }
inline Vector3 CurveFinish(Vector3 v) { return v; }
inline Quaternion CurveFinish(Quaternion v) { return Quaternion::Normalize(v); }

// Keys of a rotation curve are kept on one hemisphere so that per-component cubic blending
// never takes the long way round.
inline void AlignKeys(std::vector<Keyframe<float>>&) {}
inline void AlignKeys(std::vector<Keyframe<Vector3>>&) {}
inline void AlignKeys(std::vector<Keyframe<Quaternion>>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (Quaternion::Dot(keys[i - 1].value, keys[i].value) < 0.0f) keys[i].value = CurveScale(keys[i].value, -1.0f);
    }
}

}  // namespace detail

template <class T>
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Keyframe<T>> keys) {
        for (const auto& k : keys) AddKey(k.time, k.value);
    }

    // Keeps the keys in time order; a key at the time of an existing one replaces it.
    void AddKey(float time, T value) {
        auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Keyframe<T>& k, float t) { return k.time < t; });
        if (it != keys_.end() && it->time == time) {
            it->value = value;
        } else {
            keys_.insert(it, Keyframe<T>{time, value});
        }
        detail::AlignKeys(keys_);
    }
    void Clear() { keys_.clear(); }

    const std::vector<Keyframe<T>>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    size_t size() const { return keys_.size(); }
    // Time of the last key; 0 without keys.
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // The value at `time`; the first key's value before it and the last key's after it.
    T Evaluate(float time, Interpolation mode) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
        const size_t i1 = static_cast<size_t>(next - keys_.begin());
        const size_t i0 = i1 - 1;
        const Keyframe<T>& a = keys_[i0];
        const Keyframe<T>& b = keys_[i1];
        const float span = b.time - a.time;
        const float u = span > 0.0f ? (time - a.time) / span : 0.0f;
        if (mode == Interpolation::Linear) return detail::CurveLerp(a.value, b.value, u);

        // Cubic Hermite with tangents scaled to this segment's span.
        const T m0 = Tangent(i0);
        const T m1 = Tangent(i1);
        const float u2 = u * u;
        const float u3 = u2 * u;
        const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
        const float h10 = u3 - 2.0f * u2 + u;
        const float h01 = -2.0f * u3 + 3.0f * u2;
        const float h11 = u3 - u2;
        T sum = detail::CurveScale(a.value, h00);
        sum = detail::CurveAdd(sum, detail::CurveScale(m0, h10 * span));
        sum = detail::CurveAdd(sum, detail::CurveScale(b.value, h01));
        sum = detail::CurveAdd(sum, detail::CurveScale(m1, h11 * span));
        return detail::CurveFinish(sum);
    }

private:
    // Slope per second at key i: central difference inside, flat at the ends.
    T Tangent(size_t i) const {
        if (i == 0 || i + 1 >= keys_.size()) return detail::CurveScale(keys_[i].value, 0.0f);
        const float span = keys_[i + 1].time - keys_[i - 1].time;
        if (span <= 0.0f) return detail::CurveScale(keys_[i].value, 0.0f);
        return detail::CurveScale(detail::CurveAdd(keys_[i + 1].value, detail::CurveScale(keys_[i - 1].value, -1.0f)),
                                  1.0f / span);
    }

    std::vector<Keyframe<T>> keys_;
};

}  // namespace bw
