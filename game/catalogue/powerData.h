// Base damage a head deals to a target of each element.
#pragma once

#include "game/catalogue/MaterialType.h"

#include <cstdint>

namespace bw {

struct powerData {
    int32_t fire = 0;
    int32_t water = 0;
    int32_t air = 0;
    int32_t rock = 0;

    powerData() = default;
    powerData(int32_t _fire, int32_t _water, int32_t _air, int32_t _rock)
        : fire(_fire), water(_water), air(_air), rock(_rock) {}

    // The attack power of a composed unit: this head's record with the record of the body species'
    // own head. A pure animal (flag) halves its own values instead.
    powerData GetpowerData(const powerData& pd, bool flag) const;

    // One damage roll against a target of the given element: base - 3 to base + 2, never below 3.
    // Targets without an element use a base of 15.
    int32_t GetPowerRandom(MaterialType materialType) const;
    int32_t BaseAgainst(MaterialType materialType) const;

    friend bool operator==(const powerData&, const powerData&) = default;
};

}  // namespace bw
