#include "engine/core/Random.h"

#include "engine/core/StaticReset.h"

namespace bw {

namespace {
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};
const bool g_reset = StaticReset::Register("Random", [] { Random::InitState(0); });
}  // namespace

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words the way a linear congruential step does.
    g_state.x = seed;
    g_state.y = g_state.x * 1812433253u + 1u;
    g_state.z = g_state.y * 1812433253u + 1u;
    g_state.w = g_state.z * 1812433253u + 1u;
    (void)g_reset;
}

uint32_t Random::NextUInt() {
    uint32_t t = g_state.x ^ (g_state.x << 11);
    g_state.x = g_state.y;
    g_state.y = g_state.z;
    g_state.z = g_state.w;
    g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
    return g_state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive > minInclusive) {
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
    }
    // Reversed bounds give a number from maxExclusive (excluded) up to minInclusive.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(minInclusive - static_cast<int64_t>(NextUInt() % span));
}

float Random::value() {
    // 23 bits of the draw over 2^23 - 1 so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::State Random::state() { return g_state; }
void Random::SetState(State s) { g_state = s; }

}  // namespace bw
