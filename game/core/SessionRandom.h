// The session's generator for the random missions' draws and random enumeration values. There is
// one per World, behind a lock, seeded from the World's random source on first use, so a run with a
// given seed replays and every new World (a test, a simulated battle) starts afresh.
#pragma once

#include <cstdint>
#include <mutex>

namespace bw {

class SessionRandom {
public:
    // A whole number from minInclusive up to but not including maxExclusive.
    int Range(int minInclusive, int maxExclusive);
    // The next draw seeds the generator again from the World's random source.
    void Reset();

    // The current World's generator; without a World, one kept aside.
    static SessionRandom& Current();

private:
    std::mutex lock_;
    uint64_t state_ = 0;
    bool seeded_ = false;
};

}  // namespace bw
