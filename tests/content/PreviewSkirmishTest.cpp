/*
 * Plays the preview scene through one whole round and into the next. The test steps the world
 * itself and follows the round by counting the living on each side: both armies full, one wiped
 * out, both full again. The catalogue's builder is shared state, so it is saved before the content
 * is registered and put back at the end.
 */
#include "content/ContentRegistration.h"
#include "engine/core/SceneManager.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

int Alive(factionType side) {
    int n = 0;
    for (const auto& unit : CTools::aliveAnimals)
        if (unit && unit->faction == side && unit->isAlive()) ++n;
    return n;
}

// The first screen: two armies of six meet, fight under AI until one side is gone, and a new round starts.
TEST(PreviewSkirmish, ArmiesFightToTheEndAndANewRoundBegins) {
    test::HeadlessWorld world(7);
    const auto previous = Catalogue::builder();
    RegisterAllContent();
    ASSERT_TRUE(SceneManager::LoadScene("preview"));
    world.StepFrames(5, 0.05f);
    EXPECT_EQ(Alive(factionType::ally), 6);
    EXPECT_EQ(Alive(factionType::enemy), 6);
    EXPECT_FALSE(CTools::fightStarted);
    world.StepSeconds(2.0f, 0.05f);
    EXPECT_TRUE(CTools::fightStarted);

    int frames = 0;
    // Twenty steps of 0.05 s make a second, so the limit is 1,900 frames.
    while (Alive(factionType::ally) > 0 && Alive(factionType::enemy) > 0 && frames < 20 * 95) {
        world.Step(0.05f);
        ++frames;
    }
    EXPECT_TRUE(Alive(factionType::ally) == 0 || Alive(factionType::enemy) == 0) << "no side won within 95 s";
    world.StepSeconds(6.0f, 0.05f);
    EXPECT_EQ(Alive(factionType::ally) + Alive(factionType::enemy), 12) << "the next round has been set up";
    Catalogue::SetBuilder(previous);
}

}  // namespace
}  // namespace bw
