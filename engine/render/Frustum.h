// The six planes of a view volume, taken from a projection * view matrix; culls boxes against them.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

#include <array>

namespace bw {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    // True when some part of the box may be inside (boxes near a corner can pass while just outside).
    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vector3 point) const;

private:
    struct Plane {
        Vector3 normal;
        float distance;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace bw
