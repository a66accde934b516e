/*
 * Blends two damage records into one and rolls damage from a record, in whole numbers, so halves
 * are cut off.
 */
#include "game/catalogue/powerData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace bw {

powerData powerData::GetpowerData(const powerData& pd, bool flag) const {
    if (flag) return {fire / 2, water / 2, air / 2, rock / 2};
    // Fire 15 with fire 20 gives 35 / 2 = 17.
    return {(fire + pd.fire) / 2, (water + pd.water) / 2, (air + pd.air) / 2, (rock + pd.rock) / 2};
}

int32_t powerData::BaseAgainst(MaterialType materialType) const {
    switch (materialType) {
        case MaterialType::fire: return fire;
        case MaterialType::water: return water;
        case MaterialType::air: return air;
        case MaterialType::rock: return rock;
        default: return 15;
    }
}

int32_t powerData::GetPowerRandom(MaterialType materialType) const {
    const int32_t roll = Random::Range(-3, 3);
    // The floor matters for small bases: base 4 with roll -3 would give 1 and becomes 3.
    return std::max(BaseAgainst(materialType) + roll, 3);
}

}  // namespace bw
