/*
 * Plays whole battles between two armies of random composites, all steered by AI, and checks how
 * they end. A run builds its own seeded world, drafts and places the units, raises the fight flag,
 * then steps frames until a side is empty or the limit is reached, and returns a comparable
 * summary. The tests use it to show that fights finish with one side standing and that equal seeds
 * give equal outcomes. The fixture installs the shipped species catalogue first, because the draft
 * picks from it.
 */
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/core/EventManager.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace bw {
namespace {

// 7200 frames at 1/60 s each, which is 120 s of game time.
constexpr int kFrameLimit = 60 * 120;

struct BattleResult {
    int allies = 0;
    int enemies = 0;
    int frames = 0;
    std::vector<int> bodies;  // catalogue index of each unit's body, in spawn order
    std::vector<int> lives;   // each unit's life at the end, in spawn order

    // Compares every member, so a field added here also becomes part of the same-seed check.
    friend bool operator==(const BattleResult&, const BattleResult&) = default;
};

int Alive(factionType side) {
    int n = 0;
    for (const auto& unit : CTools::aliveAnimals) {
        if (unit && unit->faction == side && unit->isAlive()) ++n;
    }
    return n;
}

// `perSide` random composites of the real species against as many, every unit on AI, until one
// side is left or two game minutes pass. The seed drives both the picks and the engine's random source.
BattleResult RunBattle(int perSide, uint32_t seed) {
    test::HeadlessWorld world(seed);
    world.Spawn("EventManager")->AddComponent<EventManager>();  // a battle scene carries both
    world.Spawn("CTools")->AddComponent<CTools>();
    world.Step(0.02f);
    const int species = static_cast<int>(Catalogue::animals().size());
    // An empty result has no lives, so the check for 10 units fails instead of passing an unfought
    // battle.
    if (species == 0) return {};
    // A generator apart from the engine's, so the draft follows from the seed and the number of
    // species, not from how much randomness the engine has used.
    std::mt19937 pick(seed);
    std::uniform_int_distribution<int> anyKind(0, species - 1);

    BattleResult result;
    std::vector<AnimalBody*> units;
    for (int i = 0; i < perSide; ++i) {
        for (int side = 0; side < 2; ++side) {
            const int body = anyKind(pick);
            const int head = anyKind(pick);
            AnimalBody* unit = CTools::MegerAnimal(body, head);
            if (!unit) return {};
            // Centres the row on x = 0 with 2.5 between neighbours: five a side stand at -5, -2.5,
            // 0, 2.5 and 5.
            const float x = (static_cast<float>(i) - static_cast<float>(perSide - 1) * 0.5f) * 2.5f;
            unit->transform()->SetPosition({x, 0.0f, side == 0 ? -5.0f : 5.0f});
            unit->transform()->SetRotation(Quaternion::Euler(0.0f, side == 0 ? 0.0f : 180.0f, 0.0f));
            unit->posy = 0.0f;
            unit->Setfaction(side == 0 ? factionType::ally : factionType::enemy);
            unit->gameObject()->AddComponent<AIAnimalController>();
            units.push_back(unit);
            result.bodies.push_back(body);
        }
    }
    world.Step(0.02f);
    CTools::fightStarted = true;

    while (result.frames < kFrameLimit && Alive(factionType::ally) > 0 && Alive(factionType::enemy) > 0) {
        world.Step(1.0f / 60.0f);
        ++result.frames;
    }
    result.allies = Alive(factionType::ally);
    result.enemies = Alive(factionType::enemy);
    for (AnimalBody* unit : units) result.lives.push_back(unit->life());
    return result;
}

class HeadlessBattle : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Catalogue::builder();
        species::SpeciesCatalogue::Register();  // not RegisterAllContent(), which keeps the catalogue for good
    }
    void TearDown() override { Catalogue::SetBuilder(previous_); }

private:
    Catalogue::Builder previous_;
};

TEST_F(HeadlessBattle, RandomArmiesFightUntilOneSideIsLeft) {
    for (uint32_t seed : {11u, 29u}) {
        SCOPED_TRACE(seed);
        const BattleResult result = RunBattle(5, seed);
        ASSERT_EQ(result.lives.size(), 10u);
        EXPECT_LT(result.frames, kFrameLimit) << "the fight ends before the time limit";
        // Comparing the two flags with != also fails a mutual wipe-out, where both are true.
        EXPECT_TRUE((result.allies == 0) != (result.enemies == 0)) << "exactly one side is left";
        int standing = 0;
        for (int life : result.lives) standing += life > 0;
        EXPECT_EQ(standing, result.allies + result.enemies) << "the survivors are the units with life left";
    }
}

TEST_F(HeadlessBattle, TheSeedDecidesTheWholeBattle) {
    const BattleResult first = RunBattle(5, 11);
    const BattleResult again = RunBattle(5, 11);
    EXPECT_EQ(again, first) << "the same seed fights the same battle";

    const BattleResult other = RunBattle(5, 4242);
    // Also backs up the equality check above: runs that all gave up early would be equal, but
    // their body lists would be equally empty and fail here.
    EXPECT_NE(other.bodies, first.bodies) << "another seed drafts other armies";
    EXPECT_NE(other, first);
    EXPECT_TRUE(other.frames != first.frames || other.lives != first.lives)
        << "and the fight itself goes another way";
}

}  // namespace
}  // namespace bw
