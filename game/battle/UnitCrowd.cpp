#include "game/battle/UnitCrowd.h"

#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
constexpr float kMargin = 0.5f;
// A dense grid of up to this many cells per unit (and at least this floor) before cells are merged.
constexpr int64_t kCellsPerUnit = 4;
constexpr int64_t kMinCells = 4096;

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
}  // namespace

int64_t UnitCrowd::CellOf(float v) const { return static_cast<int64_t>(std::floor(v / cell_)); }

int64_t UnitCrowd::Slot(int64_t c, int64_t origin, int64_t extent) const {
    return std::clamp<int64_t>(FloorDiv(c - origin, group_), 0, extent - 1);
}

void UnitCrowd::Refresh(int64_t step, const std::vector<Ref<AnimalBody>>& units, float share) {
    if (step == step_) return;
    step_ = step;
    scratch_.clear();
    float widest = 0.0f;
    for (size_t i = 0; i < units.size(); ++i) {
        const AnimalBody* unit = units[i].get();
        if (!unit) continue;
        // The fallen count towards the cell size as before, so the living find the same neighbours.
        widest = std::max(widest, unit->footprint());
        if (!unit->onItsFeet()) continue;
        const Transform* t = unit->transform();
        const Vector3 p = t->position();
        scratch_.push_back({unit, t, i, p.x, p.z, unit->footprint()});
    }
    // The widest pair's reach is one cell, so every pair within reach lies in neighbouring cells; the
    // margin covers how far a unit moves during the step after the snapshot.
    cell_ = share * 2.0f * widest + kMargin;

    entries_.clear();
    starts_.assign(1, 0);
    width_ = depth_ = 0;
    if (scratch_.empty()) return;
    int64_t minX = CellOf(scratch_[0].x), maxX = minX;
    int64_t minZ = CellOf(scratch_[0].z), maxZ = minZ;
    for (const Entry& e : scratch_) {
        const int64_t cx = CellOf(e.x), cz = CellOf(e.z);
        minX = std::min(minX, cx);
        maxX = std::max(maxX, cx);
        minZ = std::min(minZ, cz);
        maxZ = std::max(maxZ, cz);
    }
    // Units flung far apart would make the dense grid huge: merging cells only widens what Near
    // offers, and callers check every entry's distance.
    const int64_t cap = std::max(kMinCells, kCellsPerUnit * static_cast<int64_t>(scratch_.size()));
    group_ = 1;
    // Counted in doubles: the spans of units flung very far would overflow as a product of integers.
    const auto cells = [&] {
        return static_cast<double>((maxX - minX) / group_ + 1) * static_cast<double>((maxZ - minZ) / group_ + 1);
    };
    while (cells() > static_cast<double>(cap)) group_ *= 2;
    originX_ = minX;
    originZ_ = minZ;
    width_ = (maxX - minX) / group_ + 1;
    depth_ = (maxZ - minZ) / group_ + 1;

    // Counting sort by grid cell, keeping the list order within each cell.
    slots_.resize(scratch_.size());
    starts_.assign(static_cast<size_t>(width_ * depth_) + 1, 0);
    for (size_t e = 0; e < scratch_.size(); ++e) {
        const int64_t g = Slot(CellOf(scratch_[e].z), originZ_, depth_) * width_ +
                          Slot(CellOf(scratch_[e].x), originX_, width_);
        slots_[e] = static_cast<uint32_t>(g);
        ++starts_[static_cast<size_t>(g) + 1];
    }
    for (size_t g = 1; g < starts_.size(); ++g) starts_[g] += starts_[g - 1];
    entries_.resize(scratch_.size());
    fill_.assign(starts_.begin(), starts_.end() - 1);
    for (size_t e = 0; e < scratch_.size(); ++e) entries_[fill_[slots_[e]]++] = scratch_[e];
}

const std::vector<const UnitCrowd::Entry*>& UnitCrowd::Near(float x, float z) {
    near_.clear();
    if (width_ == 0) return near_;
    const int64_t cx = CellOf(x);
    const int64_t cz = CellOf(z);
    const int64_t x0 = FloorDiv(cx - 1 - originX_, group_), x1 = FloorDiv(cx + 1 - originX_, group_);
    const int64_t z0 = FloorDiv(cz - 1 - originZ_, group_), z1 = FloorDiv(cz + 1 - originZ_, group_);
    if (x1 < 0 || x0 >= width_ || z1 < 0 || z0 >= depth_) return near_;
    const int64_t left = std::max<int64_t>(x0, 0), right = std::min(x1, width_ - 1);
    for (int64_t gz = std::max<int64_t>(z0, 0); gz <= std::min(z1, depth_ - 1); ++gz) {
        // A row's cells lie side by side in the entries.
        const uint32_t begin = starts_[static_cast<size_t>(gz * width_ + left)];
        const uint32_t end = starts_[static_cast<size_t>(gz * width_ + right) + 1];
        for (uint32_t e = begin; e < end; ++e) near_.push_back(&entries_[e]);
    }
    std::sort(near_.begin(), near_.end(), [](const Entry* a, const Entry* b) { return a->index < b->index; });
    return near_;
}

}  // namespace bw
