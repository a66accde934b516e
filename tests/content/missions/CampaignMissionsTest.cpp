// The campaign's authored data: every mission playable as it stands, and the story's turning
// points where the cut-scene texts put them.
#include "content/audio/Songs.h"
#include "content/missions/CampaignMissions.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/animalName.h"
#include "game/localization/Language.h"
#include "game/modes/LevelStarter.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PersistenData.h"
#include "tests/content/SpeciesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bw::missions {
namespace {

// Walks the campaign's mission and story tables and holds them to rules of range, order and
// difficulty, then checks that a LevelStarter takes over a mission's values. The first two tests
// need nothing but the tables; those on CampaignCurve use the ShippedSpecies fixture, for the
// enemies' life totals and for a world to spawn the button in. HasComposite serves the difficulty
// curve: it stops at the first enemy whose body and head differ, in whichever wave, and a mission
// without waves has none.
bool HasComposite(const CampaignMission& mission) {
    for (const Ondata& wave : mission.waves)
        for (const Animal& enemy : wave.enemyAnimals)
            if (!enemy.IsPure()) return true;
    return false;
}

TEST(CampaignMissions, ThirtyOneDaysInOrderEachAPlayableBattle) {
    const auto& missions = CampaignMissions();
    // Upper bound for musicIndex; -1 is accepted besides the real track positions.
    const auto tracks = static_cast<int32_t>(audio::Songs::Battle().size());
    ASSERT_EQ(missions.size(), static_cast<size_t>(campaignMissionNumber));
    for (size_t i = 0; i < missions.size(); ++i) {
        const CampaignMission& m = missions[i];
        const std::string day = "day " + std::to_string(m.levelIndex);
        EXPECT_EQ(m.levelIndex, static_cast<int32_t>(i + 1));
        // Compares addresses, so the lookup must return the table's own element and not a copy of
        // it.
        EXPECT_EQ(FindCampaignMission(m.levelIndex), &m);
        EXPECT_FALSE(m.onlyCutscene()) << day;
        EXPECT_TRUE(m.cutsceneTexts.empty()) << day;
        EXPECT_FALSE(PlacerStateTypeName(m.map).empty()) << day << " has no valid map";
        EXPECT_TRUE(m.playerSpawnPos == 0 || m.playerSpawnPos == 1) << day;
        EXPECT_GE(m.minWinPrize, 1) << day;
        // Together with the minimum of 1 this keeps the prize range positive and the right way
        // round.
        EXPECT_GE(m.maxWinPrize, m.minWinPrize) << day;
        EXPECT_TRUE(m.musicIndex >= -1 && m.musicIndex < tracks) << day << " has no such battle track";
        for (const Ondata& wave : m.waves) {
            EXPECT_FALSE(wave.enemyAnimals.empty()) << day << " has an empty wave";
            const auto formation = static_cast<int>(wave.enemyDeployment);
            EXPECT_TRUE(formation >= 0 && formation < ArmyPlaceTypeCount) << day;
            for (const Animal& enemy : wave.enemyAnimals) {
                EXPECT_TRUE(enemy.bodyID >= 0 && enemy.bodyID < animalNameCount) << day;
                EXPECT_TRUE(enemy.headID >= 0 && enemy.headID < animalNameCount) << day;
            }
        }
    }
    // The two days just outside the range: with 31 missions these are 0 and 32, and both must give
    // null.
    EXPECT_EQ(FindCampaignMission(0), nullptr);
    EXPECT_EQ(FindCampaignMission(campaignMissionNumber + 1), nullptr);
}

TEST(CampaignMissions, StoryButtonsTellTheirTextsOnTheDaysTheTextsName) {
    const auto& story = CampaignCutscenes();
    ASSERT_FALSE(story.empty());
    // Starting from 0 makes day 1 the earliest a story button may have. The strict comparison also
    // rules out two buttons on the same day.
    int32_t previous = 0;
    for (const CampaignMission& button : story) {
        EXPECT_TRUE(button.onlyCutscene());
        EXPECT_GT(button.levelIndex, previous) << "story buttons out of day order";
        EXPECT_LE(button.levelIndex, campaignMissionNumber);
        previous = button.levelIndex;
        ASSERT_FALSE(button.cutsceneTexts.empty());
        for (std::string_view id : button.cutsceneTexts)
            EXPECT_TRUE(Language::GetText(std::string(id)).has_value()) << id << " is not a text of the game";
    }
    const auto dayOf = [&](std::string_view id) {
        for (const CampaignMission& button : story)
            if (std::find(button.cutsceneTexts.begin(), button.cutsceneTexts.end(), id) != button.cutsceneTexts.end())
                return button.levelIndex;
        // Day 0 means that no button tells the text; real buttons start at day 1, so it cannot be
        // mistaken for one.
        return 0;
    };
    EXPECT_EQ(dayOf("cutscene-1-1"), 1);
    EXPECT_EQ(dayOf("cutscene-2-1"), 4);   // "On the fourth day ..."
    EXPECT_EQ(dayOf("cutscene-5-1"), 30);  // "Day 30. The time for the final match ..."
    EXPECT_GT(dayOf("cutscene-3-1"), 4);
    EXPECT_GT(dayOf("cutscene-4-1"), dayOf("cutscene-3-1"));
    EXPECT_GT(dayOf("cutscene-6-1"), 30);
}

class CampaignCurve : public test::ShippedSpecies {};

TEST_F(CampaignCurve, CompositesFromDayFourAndUnfairWavesFromTheThirdStory) {
    const auto& missions = CampaignMissions();
    // If the third story were not found this would stay 0, and the loop below would then ask four
    // waves of day 1 as well and fail there.
    int32_t unfairDay = 0;
    // front() needs a button with at least one text, which the story test above asserts for each
    // button.
    for (const CampaignMission& button : CampaignCutscenes())
        if (button.cutsceneTexts.front() == "cutscene-3-1") unfairDay = button.levelIndex;
    for (const CampaignMission& m : missions) {
        const std::string day = "day " + std::to_string(m.levelIndex);
        // An equality, so it works both ways: days 1 to 3 must have no composite at all, and each
        // later day at least one.
        EXPECT_EQ(HasComposite(m), m.levelIndex >= 4) << day;
        if (m.levelIndex < unfairDay)
            EXPECT_LE(m.waves.size(), 3u) << day;
        else
            EXPECT_GE(m.waves.size(), 4u) << day;
    }
    // The field grows: each stretch of the tournament fields more enemy life than the one before,
    // and the final is the biggest battle of the tournament.
    const auto life = [&](int32_t day) { return TotalEnemyLife(*FindCampaignMission(day)); };
    EXPECT_LT(life(1), life(3));
    EXPECT_LT(life(3), life(10));
    EXPECT_LT(life(10), life(20));
    EXPECT_LT(life(20), life(29));
    // Stops at day 29, so day 31, which comes after the final, is left out of the comparison.
    for (int32_t d = 1; d < 30; ++d) EXPECT_LT(life(d), life(30)) << "day " << d;
}

TEST_F(CampaignCurve, AMissionButtonTakesTheMissionsSettings) {
    const CampaignMission& m = *FindCampaignMission(4);
    // The optional has to hold a value before progress can be written through it.
    PersistenData::gameData.emplace();
    PersistenData::gameData->CampaignProgresses(4);
    GameObject* object = world.Spawn("MissionButton");
    // Switched off first, so the component is added and configured while its object is inactive.
    object->SetActive(false);
    auto* starter = object->AddComponent<LevelStarter>();
    ConfigureLevelStarter(m, *starter);
    EXPECT_EQ(starter->levelIndex, 4);
    EXPECT_EQ(starter->map, m.map);
    EXPECT_EQ(starter->musicIndex, m.musicIndex);
    EXPECT_EQ(starter->playerSpawnPos, m.playerSpawnPos);
    EXPECT_EQ(starter->waves, m.waves);
    EXPECT_EQ(starter->GetWinPrize(), m.maxWinPrize);  // the newest mission pays in full
    PersistenData::gameData->CampaignProgresses(9);
    // Five missions further on, the prize is half the maximum, less 5, plus 1, but not below the
    // minimum. A maximum of 40 would give 20 - 5 + 1 = 16, while a maximum of 10 would give 1 and
    // the minimum prize would take over if it were higher.
    EXPECT_EQ(starter->GetWinPrize(), std::max(m.maxWinPrize / 2 - 5 + 1, m.minWinPrize));
}

}  // namespace
}  // namespace bw::missions
