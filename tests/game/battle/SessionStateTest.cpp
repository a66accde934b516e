// The session controller's class-wide names stand for state the World owns: what one World (a test,
// a simulated battle, a run of the game) leaves behind is gone in the next, and nothing is kept
// between Worlds.
#include "engine/core/Random.h"
#include "game/battle/CTools.h"
#include "game/core/SessionRandom.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

// Changes flags, numbers and lists in one World, then expects the defaults in the next. The inner
// scope matters: the first World has to be destroyed before the second is made.
TEST(SessionState, WhatAWorldSetsEndsWithIt) {
    {
        test::HeadlessWorld first;
        CTools::fightStarted = true;
        CTools::isPaused = true;
        CTools::loadingState = true;
        CTools::isOnMenu = false;
        CTools::musicvolume = 0.25f;
        CTools::savedGraphicSetting = 1;
        // The default is 20, so a subtraction that reads and writes back the World's value leaves
        // 15.
        CTools::messScrollOffset -= 5.0f;
        CTools::aliveAnimals.emplace_back(nullptr);
        CTools::deployedAnimals.emplace_back();
        EXPECT_EQ(CTools::aliveAnimals.size(), 1u);
        EXPECT_EQ(CTools::deployedAnimals.size(), 1u);
        EXPECT_TRUE(CTools::fightStarted);
        EXPECT_TRUE(CTools::timeStopped()) << "the flags are read back in the same World";
        EXPECT_FLOAT_EQ(CTools::musicvolume, 0.25f);
        EXPECT_FLOAT_EQ(CTools::messScrollOffset, 15.0f);
    }
    test::HeadlessWorld second;
    EXPECT_FALSE(CTools::fightStarted);
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(CTools::loadingState);
    EXPECT_TRUE(CTools::isOnMenu);
    EXPECT_FLOAT_EQ(CTools::musicvolume, 1.0f);
    EXPECT_EQ(CTools::savedGraphicSetting, -1);
    EXPECT_FLOAT_EQ(CTools::messScrollOffset, 20.0f);
    EXPECT_TRUE(CTools::aliveAnimals.empty());
    EXPECT_TRUE(CTools::deployedAnimals.empty());
}

// With no World to hold them, writes are dropped at once: each name reads its default straight
// after being assigned.
TEST(SessionState, WithoutAWorldTheNamesReadTheirDefaultsAndKeepNothing) {
    // The test means nothing if a World from elsewhere is still current, so it stops here in that
    // case.
    ASSERT_EQ(World::TryCurrent(), nullptr);
    CTools::isPaused = true;
    CTools::musicLimiter = 0.1f;
    CTools::deployedAnimals.emplace_back();
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_TRUE(CTools::deployedAnimals.empty());
    EXPECT_FLOAT_EQ(CTools::musicLimiter, 0.7f);
    test::HeadlessWorld world;
    EXPECT_FALSE(CTools::isPaused) << "nothing written between Worlds reaches the next one";
}

// Each call of draws builds its own World, so two calls share nothing but the seed.
TEST(SessionState, EachWorldDrawsItsOwnSessionRandomFromItsSeed) {
    const auto draws = [](uint32_t seed, bool resetHalfway) {
        test::HeadlessWorld world(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) {
            // The order matters: the engine's source is rewound to the seed first, then the
            // session generator seeds itself from it. The other way round it would be seeded from
            // a source already in use.
            if (resetHalfway && i == 8) {
                Random::InitState(seed);
                CTools::RNG.Reset();
            }
            values.push_back(CTools::RNG.Range(0, 1000));
        }
        return values;
    };
    const std::vector<int> a = draws(5, false);
    EXPECT_EQ(a, draws(5, false)) << "a new World starts the generator afresh";
    EXPECT_NE(a, draws(6, false));
    const std::vector<int> reset = draws(5, true);
    // The reset comes before the ninth draw, so values 8 to 15 must repeat values 0 to 7.
    EXPECT_EQ(std::vector<int>(reset.begin() + 8, reset.end()), std::vector<int>(a.begin(), a.begin() + 8))
        << "a reset seeds it again from the World's source";
}

}  // namespace
}  // namespace bw
