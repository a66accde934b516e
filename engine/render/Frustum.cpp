/*
 * Extracts six planes from a combined projection and view matrix and tests boxes and points
 * against them. The normals point inward, so a negative signed distance means outside; both tests
 * stop at the first plane that rejects.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace bw {

Frustum::Frustum(const Matrix4x4& m) {
    // Each plane is the last row of the clip matrix plus or minus one of the others.
    auto row = [&m](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    const auto w = row(3);
    int k = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = row(axis);
        for (float sign : {1.0f, -1.0f}) {
            // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 are the two planes of an
            // axis.
            Plane p{Vector3(w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]), w[3] + sign * a[3]};
            const float length = p.normal.magnitude();
            // Normalizing makes distances world units; a zero normal is left alone to avoid
            // dividing by zero.
            if (length > 0.0f) {
                p.normal = p.normal / length;
                p.distance /= length;
            }
            planes_[static_cast<size_t>(k++)] = p;
        }
    }
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Plane& p : planes_) {
        // The box's half-size along the normal. For normal (1,0,0), distance 5 and extent 2,
        // centre x -6 gives 1 and passes, while -8 gives -1 and is rejected.
        const float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                            std::fabs(p.normal.z) * b.extents.z;
        if (Vector3::Dot(p.normal, b.center) + p.distance + reach < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Plane& p : planes_) {
        if (Vector3::Dot(p.normal, point) + p.distance < 0.0f) return false;
    }
    return true;
}

}  // namespace bw
