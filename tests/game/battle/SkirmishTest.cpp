/*
 * Fights a whole battle between AI units of the real species catalogue and checks that it ends and
 * can be repeated. The fixture installs the catalogue, RunSkirmish builds a World from a seed,
 * places three units a side and steps until one side is gone or time runs out. The outcome is
 * returned as plain values, so two runs can be compared after their Worlds no longer exist.
 */
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// The frame count and the life of each unit are included so that two battles which differ on the
// way are unlikely to compare equal just because the same side won.
struct SkirmishResult {
    int allies = 0;
    int enemies = 0;
    int frames = 0;
    std::vector<int> lives;  // every unit's life at the end, in spawn order

    friend bool operator==(const SkirmishResult&, const SkirmishResult&) = default;
};

// Empty entries in the list are skipped, and so are units that are still listed but no longer
// alive.
int Alive(factionType side) {
    int n = 0;
    for (const auto& unit : CTools::aliveAnimals) {
        if (unit && unit->faction == side && unit->isAlive()) ++n;
    }
    return n;
}

// Three real species against three, every unit on AI, until one side is left or two minutes pass.
SkirmishResult RunSkirmish(uint32_t seed) {
    test::HeadlessWorld world(seed);
    world.Spawn("CTools")->AddComponent<CTools>();  // a battle scene carries its controller
    world.Step(0.02f);
    const animalName allies[][2] = {{animalName::deer, animalName::fox},
                                    {animalName::goat, animalName::goat},
                                    {animalName::crocodile, animalName::crow}};
    const animalName enemies[][2] = {{animalName::horse, animalName::snake},
                                     {animalName::fox, animalName::deer},
                                     {animalName::goose, animalName::ant}};
    std::vector<AnimalBody*> units;
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            const auto& pick = side == 0 ? allies[i] : enemies[i];
            AnimalBody* unit = CTools::MegerAnimal(static_cast<int>(pick[0]), static_cast<int>(pick[1]));
            // An empty result has no lives, so a failed merge is caught by the caller's check for
            // six.
            if (!unit) return {};
            const float x = static_cast<float>(i - 1) * 2.5f;
            unit->transform()->SetPosition({x, 0.0f, side == 0 ? -5.0f : 5.0f});
            // Allies stand at z = -5 facing +z; enemies stand at z = 5 and are turned round to
            // face them.
            unit->transform()->SetRotation(Quaternion::Euler(0.0f, side == 0 ? 0.0f : 180.0f, 0.0f));
            unit->posy = 0.0f;
            unit->Setfaction(side == 0 ? factionType::ally : factionType::enemy);
            unit->gameObject()->AddComponent<AIAnimalController>();
            units.push_back(unit);
        }
    }
    world.Step(0.02f);
    // Set only when all six units are placed. The flag belongs to the World, so a second run
    // starts without it.
    CTools::fightStarted = true;

    SkirmishResult result;
    // 7200 frames of 1/60 s are the two minutes.
    constexpr int kLimit = 60 * 120;
    while (result.frames < kLimit && Alive(factionType::ally) > 0 && Alive(factionType::enemy) > 0) {
        world.Step(1.0f / 60.0f);
        ++result.frames;
    }
    result.allies = Alive(factionType::ally);
    result.enemies = Alive(factionType::enemy);
    // The pointers are read after the fight, so fallen units have to stay in the World until then.
    for (AnimalBody* unit : units) result.lives.push_back(unit->life());
    return result;
}

class Skirmish : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder outlives a single test, so it is noted before Register replaces it and put
        // back in TearDown.
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }

private:
    Catalogue::Builder previous_;
};

TEST_F(Skirmish, ThreeAgainstThreeFightUntilOneSideIsLeftTheSameWayEachTime) {
    const SkirmishResult first = RunSkirmish(777);
    ASSERT_EQ(first.lives.size(), 6u);
    EXPECT_LT(first.frames, 60 * 120) << "the fight ends";
    // Comparing the two conditions with != also rejects a battle in which both sides are wiped
    // out.
    EXPECT_TRUE((first.allies == 0) != (first.enemies == 0)) << "exactly one side is left";
    int dead = 0;
    for (int life : first.lives) dead += life == 0;
    // The losing side had three units, so at least three lives must be 0.
    EXPECT_GE(dead, 3);

    RecordProperty("frames", first.frames);
    const SkirmishResult again = RunSkirmish(777);
    EXPECT_EQ(again, first) << "the same seed fights the same battle";
}

}  // namespace
}  // namespace bw
