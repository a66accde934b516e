// The ground a battle is fought on, as boxes on the floor plan (one, or a few overlapping ones for a
// field that is no rectangle): a living unit that walks or is pushed against its edge stops there, so
// nobody wanders off onto the empty land or water around the field.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace bw {

struct Playground {
    struct Area {
        Vector3 centre = Vector3::zero;    // only x and z count
        Vector2 halfSize = Vector2::zero;  // along x and z
    };
    bool bounded = false;  // unbounded: a field with no edge to keep to
    std::vector<Area> areas;

    void Add(Vector3 centre, Vector2 halfSize) {
        bounded = true;
        areas.push_back({centre, halfSize});
    }
    // The point itself when it is on the ground; otherwise the nearest point of the edge, at its height.
    Vector3 Keep(Vector3 point) const;
    bool Contains(Vector3 point) const;
};

}  // namespace bw
