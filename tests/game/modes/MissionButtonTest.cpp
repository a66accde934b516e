// The campaign mission button: shown only once the campaign reaches it, its day and info texts, the
// base prize, and pressing it: the army check, the stored battle, one load however often it is
// pressed, and the cut-scene button's way back to the headquarters.
#include "game/catalogue/MaterialType.h"
#include "game/modes/LevelStarter.h"
#include "support/StandIns.h"
#include "tests/game/modes/ModeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// Builds mission buttons in the headless ModeScene world and judges them by what they leave
// behind: child texts, the message feed, the log, the static battle fields of GameModeManager and
// the scenes asked for. Mission() returns a hidden button, and a test shows it once the fields and
// the campaign progress are in place, since showing it is what fills in the texts. After a press
// the world has to be stepped, because the load comes half a second later. Loads() reads the whole
// log, so its count runs on through a test.
class MissionButton : public test::ModeScene {
protected:
    // The button comes back inactive, so a caller may still change fields before SetActive(true).
    // The two children must keep the names "Text" and "info", by which ChildText finds them.
    LevelStarter* Mission(int levelIndex, std::vector<Ondata> waves = {}) {
        auto* mission = MakeHidden<LevelStarter>("mission " + std::to_string(levelIndex), {"Text", "info"});
        mission->levelIndex = levelIndex;
        mission->map = PlacerStateType::hangar;
        mission->waves = std::move(waves);
        return mission;
    }
    // Pressed without an army to place: the player is told, and nothing starts.
    void PressAndExpectNoArmy(LevelStarter* mission) {
        mission->PressButton();
        // One second is well past the half-second delay of a real start, so a load wrongly begun
        // by the press would be in the log by now.
        world.StepSeconds(1.0f, kDt);
        EXPECT_TRUE(
            FeedContains("You can't go to battle without an army. Go to 'Edit Army' and create and deploy an army."));
        EXPECT_TRUE(Loads().empty()) << "no battle without a unit to place";
        // The flag is static and so shared by all mission buttons: left set here, it would outlive
        // this button.
        EXPECT_FALSE(LevelStarter::isStarting);
    }
    // The first species of the catalogue whose body has the element.
    static animalName SpeciesOf(MaterialType element) {
        // Walks the catalogue in index order and skips entries without a body. If no body matches,
        // the test is marked failed but runs on with the deer, so callers always get a usable
        // species.
        for (int i = 0; i < animalNameCount; ++i) {
            const AnimalBody* body = CTools::GetAnimalBody(i);
            if (body && body->animalType == element) return static_cast<animalName>(i);
        }
        ADD_FAILURE() << "no species of element " << static_cast<int>(element);
        return animalName::deer;
    }
};

TEST_F(MissionButton, IsShownOnlyOnceTheCampaignHasReachedIt) {
    PersistenData::gameData->CampaignProgresses(5);
    std::vector<LevelStarter*> missions;
    for (int level = 1; level <= 6; ++level) {
        missions.push_back(Mission(level, {Wave(animalName::goat, 1)}));
        // Activating is only a request: the button checks the progress as it is enabled and
        // switches its own object off again if the campaign is not there yet. Mission 6 at
        // progress 5 is the one that must do so.
        missions.back()->gameObject()->SetActive(true);
    }
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(missions[static_cast<size_t>(level - 1)]->gameObject()->activeSelf(), level <= 5)
            << "mission " << level << " at progress 5";
    }
    EXPECT_EQ(ChildText(missions[2], "Text"), "Day 3");
}

TEST_F(MissionButton, WithoutANumberItWarnsAndFillsInNothing) {
    LevelStarter* mission = Mission(0, {Wave(animalName::goat, 1)});
    mission->gameObject()->SetActive(true);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Level index not set!"));
    EXPECT_TRUE(mission->gameObject()->activeSelf());
    // An empty string means the child exists and was left blank; a missing child would read "<no
    // text>".
    EXPECT_EQ(ChildText(mission, "Text"), "");
    EXPECT_EQ(ChildText(mission, "info"), "");
}

TEST_F(MissionButton, InfoNamesTheMainElementTheWavesAndTheBasePrize) {
    PersistenData::gameData->CampaignProgresses(3);
    const animalName water = SpeciesOf(MaterialType::water);
    const animalName fire = SpeciesOf(MaterialType::fire);
    Ondata first = Wave(water, 2);
    // Counted by body this makes three water and one fire over both waves, so the info names
    // water.
    first.enemyAnimals.push_back({Id(fire), Id(water)});  // the body decides the element
    LevelStarter* mission = Mission(3, {first, Wave(water, 1)});
    mission->gameObject()->SetActive(true);
    EXPECT_EQ(ChildText(mission, "info"), "Type: Water\nWaves: 2\nReward: 8 SP");

    // Two of each: the lower element wins the tie; no enemies at all reads as fire.
    mission->waves = {Wave(water, 2), Wave(SpeciesOf(MaterialType::rock), 2)};
    EXPECT_EQ(mission->GetMainElement(), MaterialType::water);
    mission->waves = {Wave(SpeciesOf(MaterialType::air), 2), Wave(SpeciesOf(MaterialType::rock), 2)};
    EXPECT_EQ(mission->GetMainElement(), MaterialType::air);
    mission->waves.clear();
    EXPECT_EQ(mission->GetMainElement(), MaterialType::fire);
}

TEST_F(MissionButton, TheBasePrizeShrinksForEachMissionBehindTheProgress) {
    struct Case {
        int progress, levelIndex, maxWinPrize, minWinPrize, prize;
    };
    // A mission at or ahead of the progress pays the maximum. One that lies n behind pays max / 2
    // - n + 1, but not less than the minimum. Progress 6, mission 3, max 20: 10 - 3 + 1 = 8.
    // Progress 9, mission 1, max 8: 4 - 8 + 1 = -3, raised to the minimum. Progress 40 counts as
    // 32, so mission 30 is two behind and pays 4 - 2 + 1 = 3.
    const Case cases[] = {
        {5, 5, 8, 1, 8},
        {5, 4, 8, 1, 4},
        {5, 3, 8, 1, 3},
        {5, 2, 8, 1, 2},
        {5, 1, 8, 1, 1},
        {9, 1, 8, 1, 1},
        {6, 3, 8, 1, 2},
        {2, 5, 8, 1, 8},
        {6, 3, 20, 1, 8},
        {9, 1, 8, 3, 3},
        // A complete campaign (one past the last day) has beaten the last day once; a larger stored
        // value means no more than that.
        {32, 31, 8, 1, 4},
        {40, 31, 8, 1, 4},
        {40, 30, 8, 1, 3},
    };
    // One button serves all cases and is never shown: GetWinPrize works from the fields and the
    // progress at the time of the call, not from anything kept when the button is enabled.
    LevelStarter* mission = Mission(1);
    for (const Case& c : cases) {
        PersistenData::gameData->CampaignProgresses(c.progress);
        mission->levelIndex = c.levelIndex;
        mission->maxWinPrize = c.maxWinPrize;
        mission->minWinPrize = c.minWinPrize;
        EXPECT_EQ(mission->GetWinPrize(), c.prize)
            << "mission " << c.levelIndex << " at progress " << c.progress << ", max " << c.maxWinPrize;
    }
}

TEST_F(MissionButton, ACompleteCampaignShowsEveryDayWon) {
    LevelStarter* last = Mission(31, {Wave(animalName::goat, 1)});
    PersistenData::gameData->CampaignProgresses(31);
    EXPECT_FALSE(last->IsWon()) << "day 31 reached but not beaten";
    for (int stored : {32, 40}) {
        // Written straight into the field, so the button really meets a stored 40, whatever
        // CampaignProgresses would do with such a value.
        PersistenData::gameData->_cmpPrgs = stored;
        // The texts are filled in on enabling, and a button that is already active would not be
        // enabled again; without hiding it first, the second round would read the texts of the
        // first.
        last->gameObject()->SetActive(false);
        last->gameObject()->SetActive(true);
        EXPECT_TRUE(last->gameObject()->activeSelf()) << "stored " << stored;
        EXPECT_TRUE(last->IsWon()) << "stored " << stored;
        // Day 31 is one behind a complete campaign: 8 / 2 - 1 + 1 = 4. The same 4 for a stored 40
        // shows the cap at work, as nine behind would fall to the minimum.
        EXPECT_EQ(ChildText(last, "info"), "Type: Rock\nWaves: 1\nReward: 4 SP") << "stored " << stored;
    }
}

TEST_F(MissionButton, ADeploymentOfAnimalsNoLongerOwnedIsNoArmy) {
    // What a rejected progress file leaves: the settings still deploy animals the player lost.
    PersistenData::settings->deployedArmy = {DeployedUnit(Id(animalName::wolf), Id(animalName::wolf), 0, 0, 0),
                                             DeployedUnit(Id(animalName::crow), Id(animalName::goose), 1, 0, 0)};
    // The owned animal has the same two species as the deployed crow and goose but in swapped
    // order, so it must not count as a match.
    PersistenData::myAnimals = {AnimalInfoData(Id(animalName::goose), Id(animalName::crow), 1)};
    LevelStarter* mission = Mission(1, {Wave(animalName::goat, 1)});
    mission->gameObject()->SetActive(true);
    PressAndExpectNoArmy(mission);

    // One owned animal among them is an army.
    PersistenData::myAnimals.emplace_back(Id(animalName::crow), Id(animalName::goose), 1);
    mission->PressButton();
    world.StepSeconds(1.0f, kDt);
    EXPECT_EQ(Loads().size(), 1u);
}

TEST_F(MissionButton, WithoutADeployedArmyItOnlyTellsThePlayer) {
    // The recording host has to be in place before the press, as the refusal itself makes the host
    // call checked at the end.
    auto* host = world.world().Provide<HostBridge, test::RecordingHost>();
    LevelStarter* mission = Mission(1, {Wave(animalName::goat, 1)});
    mission->gameObject()->SetActive(true);
    PressAndExpectNoArmy(mission);
    // The army check comes before the battle is stored, so a refused press leaves the static
    // battle fields alone.
    EXPECT_TRUE(GameModeManager::waves.empty());
    EXPECT_EQ(host->adverts, std::vector<std::string>{"ShowADOnBack"});
}

TEST_F(MissionButton, PressingStoresTheBattleAndLoadsItsFieldOnceHalfASecondLater) {
    PersistenData::gameData->CampaignProgresses(4);
    DeployArmy(animalName::wolf, 1);
    auto* headquarters = world.world().Provide<HeadquartersLink, test::StandInHeadquarters>();
    LevelStarter* mission = Mission(2, {Wave(animalName::goat, 2), Wave(animalName::deer, 1)});
    mission->musicIndex = 3;
    mission->playerSpawnPos = 1;
    mission->gameObject()->SetActive(true);
    // A leftover from an earlier battle; starting has to put it back to 0, or the new battle would
    // begin at a wave it does not have.
    Ondata::currentWave = 5;

    // The second press falls into the delay of the first. The menu count of 1 further down shows
    // that it does nothing at all, not merely that it asks for no second load.
    mission->PressButton();
    mission->PressButton();
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign);
    EXPECT_EQ(GameModeManager::waves, mission->waves);
    EXPECT_EQ(Ondata::currentWave, 0);
    EXPECT_EQ(GameModeManager::playerSpawnPos, 1);
    EXPECT_EQ(GameModeManager::musicIndex, 3);
    EXPECT_EQ(GameModeManager::levelIndex, 2);
    EXPECT_EQ(GameModeManager::winPrizeSP, 3) << "two missions behind: 8 / 2 - 2 + 1";
    EXPECT_EQ(headquarters->menusClosed, 1);

    world.StepSeconds(0.45f, kDt);
    EXPECT_TRUE(Loads().empty()) << "the load waits half a second";
    // A third press just before the load is due must neither add a load nor restart the wait.
    mission->PressButton();
    world.StepSeconds(1.0f, kDt);
    EXPECT_EQ(Loads(), std::vector<std::string>{MapScene("hangar")});
    // The log line carries the map's own name, while the load uses the scene name the controller
    // gives it, here "unbuilt-hangar".
    EXPECT_TRUE(world.log().Contains("map  hangar"));

    // Shown again (back from the battle), the button can start once more.
    mission->gameObject()->SetActive(false);
    mission->gameObject()->SetActive(true);
    mission->PressButton();
    world.StepSeconds(1.0f, kDt);
    // Two in total, counting the load from the first showing.
    EXPECT_EQ(Loads().size(), 2u);
}

TEST_F(MissionButton, ACutSceneButtonGoesBackToTheHeadquartersWithoutAnArmy) {
    LevelStarter* cutscene = Mission(1);
    cutscene->gameObject()->SetActive(true);
    // Without waves a mission counts as a cut scene only. That is why the press needs no army and
    // leads to the menu scene instead of a map.
    ASSERT_TRUE(cutscene->onlyCutscene());
    cutscene->PressButton();
    cutscene->PressButton();
    world.StepSeconds(1.0f, kDt);
    EXPECT_EQ(Loads(), std::vector<std::string>{"menu"});
}

}  // namespace
}  // namespace bw
