/*
 * Grows, tests and transforms axis-aligned boxes. The box is stored as centre and half-size, so
 * the methods derive its corners, work on those and rebuild through MinMax where the box changes.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace bw {

// The existing box always counts, even at zero size, so start from the first point. On one axis,
// -1..1 taking in 3 becomes -1..3: centre 1, extent 2.
void Bounds::Encapsulate(Vector3 point) { *this = MinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 olo = other.min();
    const Vector3 ohi = other.max();
    // Boxes meet only if their ranges overlap on all three axes; a gap on one is enough to
    // separate them.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // The new half-extent along each world axis is the sum of the absolute projections of the old ones.
    Bounds out;
    out.center = m.MultiplyPoint3x4(center);
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep extents positive under rotation or mirroring. Unit extents turned
        // 45 degrees about Z give about 1.414 in x and y, so repeated transforms can loosen the
        // box.
        out.extents[row] =
            std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y + std::fabs(m(row, 2)) * extents.z;
    }
    return out;
}

}  // namespace bw
