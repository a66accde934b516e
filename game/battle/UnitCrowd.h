#pragma once
// Where the living units stand, bucketed on a flat grid once per physics step, so a unit finds the
// ones it may be standing in without looking at every unit of both armies.
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

class AnimalBody;

class UnitCrowd {
public:
    struct Entry {
        const AnimalBody* unit;  // compared only, never followed: callers read the live list
        size_t index;            // in the list the snapshot was taken from
        float x, z;
        float footprint;
    };

    // Takes a snapshot of where the units of `units` stand unless one was taken for this `step`. Pairs
    // are found within `share * (a.footprint + b.footprint)` of each other, as they stand now or moved
    // a little since; callers check them against the live units.
    void Refresh(int64_t step, const std::vector<Ref<AnimalBody>>& units, float share);

    // The entries that may be within reach of (x, z), in the order of the list they came from; every
    // unit within reach is among them.
    const std::vector<const Entry*>& Near(float x, float z);

private:
    struct Cell {
        int64_t key;
        size_t entry;
    };
    static int64_t KeyOf(int64_t cx, int64_t cz) { return (cx * 73856093) ^ (cz * 19349663); }
    int64_t CellOf(float v) const;

    int64_t step_ = -1;
    float cell_ = 1.0f;
    std::vector<Entry> entries_;
    std::vector<Cell> cells_;  // sorted by key, then by entry
    std::vector<const Entry*> near_;
};

}  // namespace bw
