// The game's shared random source (xorshift128, seedable so tests and --seed replay a run).
#pragma once

#include <cstdint>

namespace bw {

class Random {
public:
    static void InitState(uint32_t seed);
    // A whole number from minInclusive up to but not including maxExclusive; minInclusive when they are equal.
    static int Range(int minInclusive, int maxExclusive);
    // A number from minInclusive to maxInclusive, both ends possible.
    static float Range(float minInclusive, float maxInclusive);
    // A number from 0 to 1, both ends possible.
    static float value();
    static uint32_t NextUInt();

    struct State {
        uint32_t x, y, z, w;
    };
    static State state();
    static void SetState(State s);
};

}  // namespace bw
