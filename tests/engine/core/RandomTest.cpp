/*
 * Checks the bounds of the random ranges and that a seed replays its draws. The generator is
 * shared state behind static calls, so each test seeds it first, directly or by creating a world.
 */
#include "engine/core/Random.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace bw {
namespace {

TEST(RandomSource, IntRangeExcludesTheTopAndFloatRangeIncludesBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // With 2000 draws over four values, a missing one would point to a wrong range, not to bad
    // luck.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(5, 2);  // reversed: 2 excluded, 5 included
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
    }
}

TEST(RandomSource, TheSameSeedReplaysTheSameDraws) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
    {
        // The inner block ends the first world before the second is made, so the two don't overlap
        // and b must seed the generator anew.
        test::HeadlessWorld a(99);
        first = draw();
    }
    test::HeadlessWorld b(99);
    EXPECT_EQ(draw(), first) << "each test world starts from its seed";
}

}  // namespace
}  // namespace bw
