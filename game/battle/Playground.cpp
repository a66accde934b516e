/*
 * Holds a point to the ground by clamping it to the areas on x and z; with no bounds or no areas,
 * points pass unchanged.
 */
#include "game/battle/Playground.h"

#include "engine/math/Mathf.h"

namespace bw {

namespace {
// Height is left alone, so a clamped point differs from the original on the floor plan only.
Vector3 Clamped(const Playground::Area& area, Vector3 point) {
    point.x = Mathf::Clamp(point.x, area.centre.x - area.halfSize.x, area.centre.x + area.halfSize.x);
    point.z = Mathf::Clamp(point.z, area.centre.z - area.halfSize.y, area.centre.z + area.halfSize.y);
    return point;
}
}  // namespace

Vector3 Playground::Keep(Vector3 point) const {
    if (!bounded || areas.empty()) return point;
    Vector3 best = point;
    float bestDistance = Mathf::Infinity;
    for (const Area& area : areas) {
        const Vector3 kept = Clamped(area, point);
        const float d = (kept - point).sqrMagnitude();
        // Zero distance means the clamp moved nothing: the point lies in this area, edge included,
        // and the other areas no longer matter.
        if (d == 0.0f) return point;
        // On equal distances the earlier area wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = kept;
        }
    }
    return best;
}

bool Playground::Contains(Vector3 point) const {
    if (!bounded || areas.empty()) return true;
    for (const Area& area : areas) {
        const Vector3 kept = Clamped(area, point);
        if (kept.x == point.x && kept.z == point.z) return true;
    }
    return false;
}

}  // namespace bw
