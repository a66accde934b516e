#include "game/core/SessionRandom.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bw {

namespace {
// splitmix64: small, fast and the same on every platform, so a seed replays everywhere.
uint64_t NextState(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

int SessionRandom::Range(int minInclusive, int maxExclusive) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (!seeded_) {
        // Drawn from the world's seeded source, so `--seed` replays the same values.
        state_ = (static_cast<uint64_t>(Random::NextUInt()) << 32) | Random::NextUInt();
        seeded_ = true;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The high 32 bits scaled onto the span: no modulo bias worth speaking of for small spans.
    const uint64_t scaled = ((NextState(state_) >> 32) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(scaled));
}

void SessionRandom::Reset() {
    const std::lock_guard<std::mutex> guard(lock_);
    seeded_ = false;
    state_ = 0;
}

SessionRandom& SessionRandom::Current() {
    World* world = World::TryCurrent();
    if (world) return world->State<SessionRandom>();
    static SessionRandom outsideAnyWorld;
    return outsideAnyWorld;
}

}  // namespace bw
