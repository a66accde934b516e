// An axis-aligned box in world or local space: what renderers are culled by and what meshes report.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace bw {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size along each axis

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    // Grows the box to take in the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // True when the point lies inside or on the faces.
    bool Contains(Vector3 point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    // The box around this one after `matrix` (an affine TRS chain) has moved it.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace bw
