// The custom level record: defaults, file names, the reward figure, the info text, which levels this
// build can play, stepping through waves, and a level written to a file and read back.
#include "game/localization/Language.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/PlacerStateType.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using Levels = test::SaveTestWorld;

// Checks the custom level record as plain data in a SaveTestWorld, without a scene or a battle.
// The tests build a level, then compare what it derives from its fields: file name, reward, info
// text and whether it can be played. Reward tests first replace the catalogue through
// UseCatalogue, so that the expected figures rest on round lives. The wave counter is a static
// member of Ondata, shared by the tests and not part of a level.
TEST_F(Levels, ADefaultLevelIsAnUnknownOneOnTheDesert) {
    const SandboxLevelData level;
    EXPECT_EQ(level.author, "Unknown");
    EXPECT_EQ(level.levelName, "Unknown");
    EXPECT_EQ(level.date, "1/1/2000");
    EXPECT_EQ(level.map, PlacerStateType::desert);
    EXPECT_EQ(level.music_index, -1);
    EXPECT_TRUE(level.ondate.empty());
    EXPECT_EQ(level.gameVersionNeeded, 3);
    EXPECT_EQ(level.ownerID, 0u);
    EXPECT_FALSE(level.uploaded);
    EXPECT_EQ(level.fileName(), "Unknown_Unknown.bwc");
}

TEST_F(Levels, AMadeLevelNeedsThisBuildsVersionAndIsNotUploaded) {
    const SandboxLevelData level("", 0, "Forest Fight", "12/31/2024", PlacerStateType::boat, 3, {Ondata{}});
    EXPECT_EQ(level.fileName(), "_Forest Fight.bwc");
    // A level made here takes the running version, while a default one asks for 3 and so stays
    // playable in this build.
    EXPECT_EQ(level.gameVersionNeeded, SandboxLevelData::runningGameVersion());
    // Pins the number itself. Raising the version means changing this line and the table of
    // playable versions further down.
    EXPECT_EQ(SandboxLevelData::runningGameVersion(), 4);
    EXPECT_FALSE(level.uploaded);
    EXPECT_EQ(level.map, PlacerStateType::boat);
    EXPECT_EQ(level.music_index, 3);
    EXPECT_EQ(level.ondate.size(), 1u);
    PersistenData::onlineUsername = "";
    EXPECT_EQ(level.fileImage(), "_Forest Fight.png");
    EXPECT_EQ(SandboxLevelData::MakeFileName("Ann", "Hill"), "Ann_Hill.bwc");
}

TEST_F(Levels, DatesAreStampedMonthFirstWithTwoDigitsEach) {
    EXPECT_EQ(SandboxLevelData::DateText(LocalDate{2025, 3, 7}), "03/07/2025");
    // The year is padded to four digits, so 999 becomes 0999 and the text keeps its length of ten
    // characters.
    EXPECT_EQ(SandboxLevelData::DateText(LocalDate{999, 12, 31}), "12/31/0999");
}

TEST_F(Levels, TheRewardIsTheEnemiesLifeOverThreeHundredFifty) {
    // Pure animals: life is the mean of body and head.
    UseCatalogue({{animalName::deer, 400, 400, 1},
                  {animalName::crow, 300, 300, 1},
                  {animalName::ant, 340, 340, 1},
                  {animalName::fox, 5, 5, 1}});
    struct Case {
        std::vector<std::vector<Animal>> waves;
        int reward;
    };
    // The lives are added up over all waves before the one division, which drops the remainder.
    // The third case tells the difference: 400 + 400 + 640 = 1440 gives 4, while dividing wave by
    // wave would give 1 + 1 + 1 = 3. The second shows that 345 is not rounded up to 1.
    const Case cases[] = {
        {{{{0, 0}, {1, 1}}}, 2},                      // 700 / 350
        {{{{3, 3}, {4, 4}}}, 0},                      // 345 / 350
        {{{{0, 0}}, {{0, 0}}, {{1, 1}, {3, 3}}}, 4},  // 1440 / 350, over every wave
        {{}, 0},
    };
    for (const Case& c : cases) {
        SandboxLevelData level;
        for (const auto& animals : c.waves) level.ondate.push_back(Ondata{animals, ArmyPlaceType::standard});
        EXPECT_EQ(level.GetRewardSP(), c.reward);
    }
}

TEST_F(Levels, TheInfoTextHasAuthorDateWavesAndRewardOnFourLines) {
    UseCatalogue({{animalName::deer, 400, 400, 1}, {animalName::crow, 300, 300, 1}});
    SandboxLevelData level("Ann", 0, "Hill", "05/06/2024", PlacerStateType::ring, -1,
                           {Ondata{{{0, 0}}, ArmyPlaceType::row}, Ondata{{{1, 1}}, ArmyPlaceType::row}});
    level.author = "Ann";
    // The labels are taken from Language, so only their order and the layout are fixed here. The
    // reward is (400 + 300) / 350 = 2, one animal from each wave.
    EXPECT_EQ(level.GetLevelInfoText(), Language::AuthorLabel() + ": Ann\n" + Language::DateLabel() + ": 05/06/2024\n" +
                                            Language::WavesLabel() + ": 2\n" + Language::RewardLabel() + ": 2 SP");
    EXPECT_EQ(Language::AuthorLabel(), "Author") << "English by default";
}

TEST_F(Levels, OnlyLevelsOfThisVersionOrEarlierArePlayable) {
    const struct {
        int needed;
        bool playable;
    } cases[] = {{3, true}, {4, true}, {5, false}};
    // The running version is 4, and a level asking for exactly that is still playable.
    for (const auto& c : cases) {
        SandboxLevelData level;
        level.gameVersionNeeded = c.needed;
        EXPECT_EQ(level.IsPlayable(), c.playable) << c.needed;
    }
}

TEST_F(Levels, NextWaveCountsThroughTheBattlesWaves) {
    const std::vector<Ondata> waves(3);
    Ondata::currentWave = 0;
    EXPECT_TRUE(Ondata::NextWave(waves));
    EXPECT_TRUE(Ondata::NextWave(waves));
    // The counter moves on first and is then compared with the number of waves: 1 and 2 are valid,
    // 3 is not. After a false result it equals the size of the list, so it must not be used as an
    // index.
    EXPECT_FALSE(Ondata::NextWave(waves));
    EXPECT_EQ(Ondata::currentWave, 3);
}

// The test above leaves this static at 3. When both run in one process, the 0 has to come from the
// world being set up or taken down.
TEST_F(Levels, TheCurrentWaveStartsAtZeroInEveryWorld) { EXPECT_EQ(Ondata::currentWave, 0); }

TEST_F(Levels, AWaveStartsEmptyInTheCustomFormation) {
    const Ondata wave;
    EXPECT_TRUE(wave.enemyAnimals.empty());
    EXPECT_EQ(wave.enemyDeployment, ArmyPlaceType::custom);
}

TEST_F(Levels, ALevelWrittenAndReadBackHasEqualMembersAndEnumerations) {
    // The owner is the largest unsigned 64-bit number, which would not survive a detour through a
    // double or a signed type. The waves add the other awkward values: IDs of -1, mixed animals
    // and a wave without enemies.
    SandboxLevelData level("Zed", 18446744073709551615ull, "Every Map", "02/29/2024", PlacerStateType::ZededIrevir, 7,
                           {Ondata{{{0, 34}, {34, 0}, {-1, -1}}, ArmyPlaceType::rows_3},
                            Ondata{{}, ArmyPlaceType::standard}, Ondata{{{12, 12}}, ArmyPlaceType::custom}});
    level.uploaded = true;
    // Newer than the running version: the level cannot be played here, yet it must still be
    // written and read without loss.
    level.gameVersionNeeded = 9;
    ASSERT_TRUE(PersistenData::SaveLevelFile(level));
    const auto read = PersistenData::ReadLevelFile(LevelsDir() + "/" + level.fileName());
    // Has to end the test on a failed read, since the lines below look into the result.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, level);
    EXPECT_EQ(read->map, PlacerStateType::ZededIrevir);
    EXPECT_EQ(read->ondate[0].enemyDeployment, ArmyPlaceType::rows_3);
}

TEST_F(Levels, MapsHaveTheNamesTheEditorListsThemBy) {
    EXPECT_EQ(PlacerStateTypeName(PlacerStateType::planetCramo), "planetCramo");
    // Names are compared letter for letter, so this spelling is part of what must be kept.
    EXPECT_EQ(PlacerStateTypeName(PlacerStateType::forrest), "forrest");
    EXPECT_EQ(PlacerStateTypeName(PlacerStateType::ZededIrevir), "ZededIrevir");
    EXPECT_EQ(static_cast<int>(PlacerStateType::BrawlwoodArena), 14);
    // One past either end of the valid numbers 0 to 15 gives an empty name, so a damaged or
    // unknown number can be looked up without a check beforehand.
    EXPECT_EQ(PlacerStateTypeName(static_cast<PlacerStateType>(16)), "");
    EXPECT_EQ(PlacerStateTypeName(static_cast<PlacerStateType>(-1)), "");
}

}  // namespace
}  // namespace bw
