// Random missions: the question-mark texts, the generated army's bounds (waves, prize, per-wave life
// budget), the copy and pure-animal rules, and the session controller's random enumeration values.
#include "engine/core/Random.h"
#include "game/deployment/InvertType.h"
#include "game/modes/EnumValueCounts.h"
#include "game/modes/LevelStarterRandom.h"
#include "tests/game/modes/ModeScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

// Generates random missions many times over and checks the armies against their limits, since no
// single draw can be predicted. GenerateEnemyArmy() fills in the button's waves, map, side and
// prize, and lastDraws() then tells the strength and life budget behind that army. The tests
// recompute the budget and each enemy's life through Life(), which uses the catalogue's own body
// and head figures. Sets collect the values seen over many runs, so a comparison proves both that
// nothing falls outside the range and that nothing in it is left out. Shares are checked with a
// tolerance.
class RandomMission : public test::ModeScene {
protected:
    static int Life(const Animal& a) {
        return CTools::GetPartLife(CTools::GetAnimalBody(a.bodyID), CTools::GetAnimalHead(a.headID));
    }
};

TEST_F(RandomMission, TheButtonShowsOnlyQuestionMarksAndANewArmyEachTime) {
    auto* random = MakeHidden<LevelStarterRandom>("random", {"Text", "info"});
    random->levelIndex = 1;
    random->gameObject()->SetActive(true);
    EXPECT_EQ(ChildText(random, "Text"), "Random match");
    EXPECT_EQ(ChildText(random, "info"), "Type: ?\nWaves: ?\nReward: ?SP");
    // Showing the button is enough to generate an army; nothing here calls GenerateEnemyArmy.
    ASSERT_GE(random->waves.size(), 2u);
    // The index of 1 set above is ignored: a random mission has no place in the campaign and
    // reports 0.
    EXPECT_EQ(random->GetLevelIndex(), 0);

    // Shown again: a new army, still behind question marks, titled by its key when it has one.
    const std::vector<Ondata> first = random->waves;
    random->nameID = "fire";
    random->gameObject()->SetActive(false);
    random->gameObject()->SetActive(true);
    EXPECT_NE(random->waves, first);
    EXPECT_EQ(ChildText(random, "Text"), "Fire");
    EXPECT_EQ(ChildText(random, "info"), "Type: ?\nWaves: ?\nReward: ?SP");
}

TEST_F(RandomMission, GeneratedArmiesStayWithinTheirBounds) {
    struct Case {
        int progress;
        std::set<int> prizes;
    };
    const Case cases[] = {{1, {6, 7, 8}}, {12, {8, 9, 10}}};
    auto* random = MakeHidden<LevelStarterRandom>("random");
    for (const Case& c : cases) {
        PersistenData::gameData->CampaignProgresses(c.progress);
        std::set<int> prizes, waveCounts, formations, maps, sides;
        // The sets below must be complete, so the runs have to be many: with 16 equally likely
        // maps, 300 draws leave one out less than once in a million times.
        for (int run = 0; run < 300; ++run) {
            random->GenerateEnemyArmy();
            const int waves = static_cast<int>(random->waves.size());
            waveCounts.insert(waves);
            prizes.insert(random->GetWinPrize());
            // Equal limits leave the prize a single value, so the set holds the prize as drawn.
            EXPECT_EQ(random->minWinPrize, random->maxWinPrize);
            EXPECT_EQ(random->musicIndex, -1);
            maps.insert(static_cast<int>(random->map));
            sides.insert(random->playerSpawnPos);
            const auto& draws = random->lastDraws();
            ASSERT_GE(draws.strength, 20);
            ASSERT_LT(draws.strength, 40);
            // Whole-number division, shared out evenly over the waves. At progress 1, strength 20
            // and four waves give (20 + 300) / 4 = 80 life a wave; at progress 12, strength 39 and
            // two waves give (468 + 300) / 2 = 384.
            ASSERT_EQ(draws.budget, (c.progress * draws.strength + 300) / waves);
            for (const Ondata& wave : random->waves) {
                formations.insert(static_cast<int>(wave.enemyDeployment));
                // Must stop the test here, because back() is called on this list below.
                ASSERT_FALSE(wave.enemyAnimals.empty());
                int total = 0;
                for (const Animal& enemy : wave.enemyAnimals) total += Life(enemy);
                // The budget is reached, and only the last enemy may overshoot it.
                EXPECT_GE(total, draws.budget);
                // Enemies are added until the budget is met. With a budget of 80, lives of 50 and
                // 40 pass: 90 reaches it, and 50 without the last does not.
                EXPECT_LT(total - Life(wave.enemyAnimals.back()), draws.budget);
            }
        }
        EXPECT_EQ(prizes, c.prizes) << "progress " << c.progress;
        EXPECT_EQ(waveCounts, (std::set<int>{2, 3, 4})) << "progress " << c.progress;
        EXPECT_EQ(formations.size(), 7u) << "custom to rows_3";
        EXPECT_EQ(maps.size(), 16u);
        EXPECT_EQ(sides, (std::set<int>{0, 1}));
    }
}

TEST_F(RandomMission, OneValidSpeciesMakesEveryEnemyItsPureAnimal) {
    auto* random = MakeHidden<LevelStarterRandom>("random");
    random->validAnimals = {animalName::ant};
    const int life =
        CTools::GetPartLife(CTools::GetAnimalBody(Id(animalName::ant)), CTools::GetAnimalHead(Id(animalName::ant)));
    // The life is a divisor below, so a zero has to end the test first.
    ASSERT_GT(life, 0);
    for (int run = 0; run < 20; ++run) {
        random->GenerateEnemyArmy();
        const int budget = random->lastDraws().budget;
        for (const Ondata& wave : random->waves) {
            // The budget divided by one life, rounded up. With a budget of 80 and a life of 30:
            // (80 + 29) / 30 = 3, as two enemies would give only 60.
            EXPECT_EQ(static_cast<int>(wave.enemyAnimals.size()), (budget + life - 1) / life);
            for (const Animal& enemy : wave.enemyAnimals) {
                EXPECT_EQ(enemy.bodyID, Id(animalName::ant));
                EXPECT_EQ(enemy.headID, Id(animalName::ant));
            }
        }
    }
}

TEST_F(RandomMission, AboutAQuarterOfWavesAreCopiesAndAboutAThirdOfTheRestArePure) {
    // The smallest species at the end of the campaign: every wave holds at least three enemies
    // (a mixed animal has twice a pure one's life, so leaving short waves out would favour pure
    // waves), and a mixed wave is rarely pure by chance.
    PersistenData::gameData->CampaignProgresses(31);
    auto* random = MakeHidden<LevelStarterRandom>("random");
    random->validAnimals = {animalName::hummingbird, animalName::ant, animalName::crow};
    int waves = 0, copies = 0, pureOthers = 0;
    // Whole armies are counted, so the total may pass 600 by up to three waves; the shares divide
    // by the real count.
    while (waves < 600) {
        random->GenerateEnemyArmy();
        for (const Ondata& wave : random->waves) {
            ASSERT_GE(wave.enemyAnimals.size(), 3u);
            ++waves;
            const Animal& first = wave.enemyAnimals.front();
            bool same = true, pure = true;
            for (const Animal& e : wave.enemyAnimals) {
                same = same && e == first;
                pure = pure && e.bodyID == e.headID;
            }
            // Copies are tested first: a wave of one repeated pure animal is also pure, and
            // counting it there would raise the second share above its expected value.
            if (same) {
                ++copies;
            } else if (pure) {
                ++pureOthers;
            }
        }
    }
    // Expected shares 25 %, and 75 % x (30 % + a little chance) = about 23 %.
    EXPECT_NEAR(static_cast<double>(copies) / waves, 0.25, 0.06);
    EXPECT_NEAR(static_cast<double>(pureOthers) / waves, 0.235, 0.06);
}

TEST_F(RandomMission, RandomEnumerationValuesCoverEveryValueAndReplayWithTheSeed) {
    std::set<int> maps, formations, sides;
    for (int i = 0; i < 800; ++i) {
        maps.insert(static_cast<int>(CTools::ConvertToT<PlacerStateType>()));
        formations.insert(static_cast<int>(CTools::ConvertToT<ArmyPlaceType>()));
        sides.insert(static_cast<int>(CTools::ConvertToT<InvertType>()));
    }
    EXPECT_EQ(maps.size(), 16u);
    EXPECT_EQ(*maps.begin(), 0);
    // Sixteen different whole numbers from 0 to 15 can only be all of them, so size, first and
    // last together prove full coverage.
    EXPECT_EQ(*maps.rbegin(), 15);
    EXPECT_EQ(formations, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sides, (std::set<int>{0, 1}));

    // Puts back both the engine's random state and the controller's own generator before drawing,
    // so the 32 values depend on the seed alone and not on the 800 rounds of draws above.
    const auto run = [](uint32_t seed) {
        Random::InitState(seed);
        CTools::RNG.Reset();
        std::vector<int> values;
        for (int i = 0; i < 32; ++i) values.push_back(static_cast<int>(CTools::ConvertToT<PlacerStateType>()));
        return values;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace bw
