#include "game/battle/UnitCrowd.h"

#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
constexpr float kMargin = 0.5f;
}  // namespace

int64_t UnitCrowd::CellOf(float v) const { return static_cast<int64_t>(std::floor(v / cell_)); }

void UnitCrowd::Refresh(int64_t step, const std::vector<Ref<AnimalBody>>& units, float share) {
    if (step == step_) return;
    step_ = step;
    entries_.clear();
    float widest = 0.0f;
    for (size_t i = 0; i < units.size(); ++i) {
        const AnimalBody* unit = units[i].get();
        if (!unit) continue;
        const Vector3 p = unit->transform()->position();
        entries_.push_back({unit, i, p.x, p.z, unit->footprint()});
        widest = std::max(widest, unit->footprint());
    }
    // The widest pair's reach is one cell, so every pair within reach lies in neighbouring cells; the
    // margin covers how far a unit moves during the step after the snapshot.
    cell_ = share * 2.0f * widest + kMargin;
    cells_.clear();
    cells_.reserve(entries_.size());
    for (size_t e = 0; e < entries_.size(); ++e)
        cells_.push_back({KeyOf(CellOf(entries_[e].x), CellOf(entries_[e].z)), e});
    std::sort(cells_.begin(), cells_.end(),
              [](const Cell& a, const Cell& b) { return a.key != b.key ? a.key < b.key : a.entry < b.entry; });
}

const std::vector<const UnitCrowd::Entry*>& UnitCrowd::Near(float x, float z) {
    near_.clear();
    const int64_t cx = CellOf(x);
    const int64_t cz = CellOf(z);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dz = -1; dz <= 1; ++dz) {
            const int64_t key = KeyOf(cx + dx, cz + dz);
            auto it = std::lower_bound(cells_.begin(), cells_.end(), key,
                                       [](const Cell& c, int64_t k) { return c.key < k; });
            for (; it != cells_.end() && it->key == key; ++it) {
                const Entry* entry = &entries_[it->entry];
                // Two cells may share a key: keep each entry once.
                if (std::find(near_.begin(), near_.end(), entry) == near_.end()) near_.push_back(entry);
            }
        }
    }
    std::sort(near_.begin(), near_.end(), [](const Entry* a, const Entry* b) { return a->index < b->index; });
    return near_;
}

}  // namespace bw
