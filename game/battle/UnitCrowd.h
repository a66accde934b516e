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
        const void* place;       // the unit's transform then, only ever prefetched
        size_t index;            // in the list the snapshot was taken from
        float x, z;
        float footprint;
    };

    // Takes a snapshot of where the units of `units` stand unless one was taken for this `step`. Pairs
    // are found within `share * (a.footprint + b.footprint)` of each other, as they stand now or moved
    // a little since; callers check them against the live units. Only units on their feet are kept:
    // nothing during a step puts a fallen or ragdolled unit back on its feet.
    void Refresh(int64_t step, const std::vector<Ref<AnimalBody>>& units, float share);

    // The entries that may be within reach of (x, z), each once, in the order of the list they came
    // from; every unit on its feet within reach is among them.
    const std::vector<const Entry*>& Near(float x, float z);

private:
    int64_t CellOf(float v) const;
    // The grid column (or row) holding fine cell `c` counted from `origin`, clamped to the grid.
    int64_t Slot(int64_t c, int64_t origin, int64_t extent) const;

    int64_t step_ = -1;
    float cell_ = 1.0f;
    // The grid covers the fine cells from (originX_, originZ_) on, `group_` fine cells a side to each
    // of its width_ x depth_ cells: coarser only when the units are spread too far for a dense grid.
    int64_t originX_ = 0, originZ_ = 0;
    int64_t width_ = 0, depth_ = 0;
    int64_t group_ = 1;
    std::vector<Entry> entries_;    // by grid cell, in list order within each
    std::vector<uint32_t> starts_;  // grid cell g holds entries_[starts_[g], starts_[g + 1])
    std::vector<Entry> scratch_;    // the snapshot in list order, before sorting into cells
    std::vector<uint32_t> slots_;   // each snapshot entry's grid cell
    std::vector<uint32_t> fill_;    // the next free place in each grid cell while sorting
    std::vector<const Entry*> near_;
};

}  // namespace bw
