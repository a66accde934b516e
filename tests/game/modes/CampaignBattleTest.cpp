// Campaign and random battles from the mission button to the result: the prize paid, the progress
// unlocked, the statistics counted and saved, the waves brought in on time, and the fight opened
// with AI for every unit. Battles end fast because the test kills one side through the units' own
// death.
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalController.h"
#include "game/modes/LevelStarter.h"
#include "game/modes/LevelStarterRandom.h"
#include "game/modes/SandboxMode.h"
#include "game/persistence/SaveFormat.h"
#include "tests/game/modes/ModeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// One battle: the campaign progress it starts from, the mission, who wins, and what must be paid
// and unlocked by it.
struct PrizeCase {
    const char* what;
    int progress;
    int levelIndex;  // 0: a random mission
    bool win;
    int paidSP;  // -1: the random mission's own prize times ten
    int progressAfter;
};

// Takes a battle through its two halves. StartMission has to come first, since FinishBattle waits
// for a fight that only an opened battlefield can start; the checks on prize and progress follow
// once the game has ended.
class CampaignBattle : public test::ModeScene, public ::testing::WithParamInterface<PrizeCase> {
protected:
    // The mission pressed in the headquarters and its battlefield built once the load is asked for.
    CampaignMode* StartMission(LevelStarter* mission) {
        // Pressing only asks for the load, which shows up in Loads() some frames later. The
        // battlefield is opened by hand after that. The checks here do not stop the test, so the
        // caller has to test the result for null.
        mission->PressButton();
        EXPECT_TRUE(StepUntil([this] { return !Loads().empty(); }, 1.0f)) << "the battlefield is never loaded";
        CampaignMode* mode = OpenBattle();
        EXPECT_NE(mode, nullptr) << "the battlefield has no campaign controller";
        return mode;
    }
    // ASSERT leaves only this function, not the test that called it; the failure is recorded all
    // the same.
    void FinishBattle(bool win) {
        ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f)) << "the fight never opens";
        // Each wave falls as soon as it is there (a random mission brings two to four).
        const factionType loser = win ? factionType::enemy : factionType::ally;
        ASSERT_TRUE(StepUntil(
            [loser] {
                // Runs again on each poll, because a single kill would clear only the wave present
                // at that moment. Four waves mean three arrivals at roughly 4.5 s each, about 13.5
                // s, which leaves room within the 25 s limit.
                KillSide(loser);
                return AnimalPlacer::gameEnded;
            },
            25.0f))
            << "the battle never ends";
    }
};

// Plays one row from the button to the result and checks the outcome in four places: the mode, the
// record in memory, the messages, and the progress file read back from disk.
TEST_P(CampaignBattle, PaysThePrizeUnlocksAndSaves) {
    const PrizeCase& c = GetParam();
    GameData& record = *PersistenData::gameData;
    record.CampaignProgresses(c.progress);
    // Taken before the battle so that the checks below measure the gain and do not depend on what
    // a record starts with.
    const int spBefore = record.SP;
    DeployArmy(animalName::wolf, 2);

    LevelStarter* mission = nullptr;
    if (c.levelIndex > 0) {
        // The mission is filled in while its object is still hidden and is activated only
        // afterwards, so anything that runs on activation finds the level, map and waves in place.
        mission = MakeHidden<LevelStarter>("mission", {"Text", "info"});
        mission->levelIndex = c.levelIndex;
        mission->map = PlacerStateType::hangar;
        mission->waves = {Wave(animalName::goat, 2)};
    } else {
        auto* random = MakeHidden<LevelStarterRandom>("random", {"Text", "info"});
        // The starter holds level 1, yet GameModeManager::levelIndex must read 0 once the battle
        // is open. A random mission therefore leaves the campaign progress where it was, as its
        // row expects.
        random->levelIndex = 1;
        random->validAnimals = {animalName::goat};
        mission = random;
    }
    mission->gameObject()->SetActive(true);
    const int basePrize = mission->GetWinPrize();

    CampaignMode* mode = StartMission(mission);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(GameModeManager::levelIndex, c.levelIndex);
    FinishBattle(c.win);

    // A random prize is not known in advance, so the expected sum comes from the mission: a base
    // of 7 has to pay 70. The base must lie between 6 and 8.
    const int paid = c.paidSP >= 0 ? c.paidSP : basePrize * 10;
    if (c.paidSP < 0) {
        EXPECT_TRUE(basePrize >= 6 && basePrize <= 8) << "random prize " << basePrize;
    }
    EXPECT_TRUE(mode->resultDecided) << c.what;
    EXPECT_EQ(mode->haveWon, c.win) << c.what;
    EXPECT_EQ(mode->prize, paid) << c.what;
    EXPECT_EQ(record.SP, spBefore + paid) << c.what;
    EXPECT_EQ(record.CampaignProgresses(), c.progressAfter) << c.what;
    EXPECT_EQ(record.offlGamesPlayed, 1) << c.what;
    EXPECT_EQ(record.offlGamesWon, c.win ? 1 : 0) << c.what;
    // Works both ways: when nothing is paid, the feed must not claim a gain of 0 SP.
    EXPECT_EQ(FeedContains("You gained " + std::to_string(paid) + " SP"), paid > 0) << c.what;
    EXPECT_TRUE(world.log().Contains(c.win ? "haveWon : True" : "haveWon : False")) << c.what;
    // The unlock message must appear exactly when progress rises: for 3 to 4 it is logged, for a
    // replay at progress 6 or a win at 32 it is not.
    EXPECT_EQ(world.log().Contains("解锁下一关关卡"), c.progressAfter > c.progress) << c.what;

    // What is on disk is the outcome, not the state at the opening.
    const Result<GameData> saved = PersistenData::ReadProgressFile(ProgressPath());
    ASSERT_TRUE(saved.ok()) << c.what;
    EXPECT_EQ(saved->SP, spBefore + paid) << c.what;
    EXPECT_EQ(saved->_cmpPrgs, c.progressAfter) << c.what;
    EXPECT_EQ(saved->offlGamesPlayed, 1) << c.what;
    EXPECT_EQ(saved->offlGamesWon, c.win ? 1 : 0) << c.what;
}

// Winning the newest mission pays 80 and losing it 10; an older one pays 20 or nothing. Progress
// rises by one only when the newest mission is won, and stops at 32, where the mission equal to
// the progress still pays the full 80.
INSTANTIATE_TEST_SUITE_P(Missions, CampaignBattle,
                         ::testing::Values(PrizeCase{"newest mission won", 3, 3, true, 80, 4},
                                           PrizeCase{"newest mission lost", 3, 3, false, 10, 3},
                                           PrizeCase{"mission 3 replayed at progress 6", 6, 3, true, 20, 6},
                                           PrizeCase{"an old mission lost pays nothing", 6, 3, false, 0, 6},
                                           PrizeCase{"random mission won", 1, 0, true, -1, 1},
                                           PrizeCase{"the last mission won completes the campaign", 31, 31, true, 80,
                                                     32},
                                           PrizeCase{"nothing rises past a complete campaign", 32, 32, true, 80, 32}));

using CampaignSaves = test::ModeScene;

// The case on real files: the deployment lists one wolf twice while one is owned.
TEST_F(CampaignSaves, AnArmyThatCannotBeFullyPlacedKeepsTheRestOfItsDeploymentOnDisk) {
    PersistenData::myAnimals = {AnimalInfoData(Id(animalName::wolf), Id(animalName::wolf), 1),
                                AnimalInfoData(Id(animalName::shark), Id(animalName::shark), 1)};
    const DeployedUnit wolf(Id(animalName::wolf), Id(animalName::wolf), -3.0f, 0.0f, 1.0f);
    const DeployedUnit again(Id(animalName::wolf), Id(animalName::wolf), 0.0f, 0.0f, 2.0f);
    const DeployedUnit shark(Id(animalName::shark), Id(animalName::shark), 3.0f, 0.0f, 3.0f);
    PersistenData::settings->deployedArmy = {wolf, again, shark};
    ASSERT_TRUE(PersistenData::SaveData());
    StartFresh();  // the player comes back: both records from the files
    // Confirms that the doubled wolf survived saving and loading, so its later disappearance is
    // the work of the battle.
    ASSERT_EQ(PersistenData::settings->deployedArmy.size(), 3u);
    ASSERT_EQ(PersistenData::CountOwned(Id(animalName::wolf), Id(animalName::wolf)), 1);

    // The first battle meets the faulty deployment and shortens it; the second starts from the
    // shortened one and must leave it alone.
    for (int battle = 1; battle <= 2; ++battle) {
        auto* mission = MakeHidden<LevelStarter>("mission", {"Text", "info"});
        mission->levelIndex = 1;
        mission->map = PlacerStateType::hangar;
        mission->waves = {Wave(animalName::goat, 1)};
        mission->gameObject()->SetActive(true);
        mission->PressButton();
        ASSERT_TRUE(StepUntil([this] { return !Loads().empty(); }, 1.0f)) << "battle " << battle;
        world.log().Clear();
        CampaignMode* mode = OpenBattle();
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f)) << "battle " << battle;
        // Placed: the first wolf only on the first day (the placement stops at the refused copy),
        // both animals left once the deployment no longer lists the wolf twice.
        EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), battle == 1 ? 1 : 2) << "battle " << battle;
        world.StepSeconds(0.5f, kDt);  // the save the opening starts

        const Result<SavedSettings> saved = SaveFormat::ReadRecord<SavedSettings>(SettingsPath());
        ASSERT_TRUE(saved.ok()) << saved.error();
        // Only the second wolf is dropped. The shark stays listed after the first battle although
        // it was never placed in it, so the player does not lose it from the deployment.
        EXPECT_EQ(saved->deployedArmy, (std::vector<DeployedUnit>{wolf, shark})) << "battle " << battle;

        ASSERT_TRUE(StepUntil(
            [] {
                KillSide(factionType::enemy);
                return AnimalPlacer::gameEnded;
            },
            10.0f));
        Object::Destroy(mode->gameObject());
        Object::Destroy(mission->gameObject());
        world.Step(kDt);
        // The flag is global and still true from this battle. Left so, the next round's wait for
        // the opening would end at once, before its units are placed.
        CTools::fightStarted = false;
    }
}

using CampaignWaves = test::ModeScene;

// Measures the gap between the poll that finds the enemy side empty and the next wave. The waves
// differ in size so that the share per fallen unit shows: 3 fallen give at least 4.59 s, 5 give
// 4.65 s.
TEST_F(CampaignWaves, EachWaveArrivesFourAndAHalfSecondsAfterThePollPlusThreeHundredthsPerFallenUnit) {
    DeployArmy(animalName::wolf, 2);
    GameModeManager::gameMode = GameModeType::Campaign;
    GameModeManager::waves = {Wave(animalName::goat, 3), Wave(animalName::deer, 5), Wave(animalName::crow, 2)};
    // The counter is global, and the loop below waits for it to reach 1 and then 2.
    Ondata::currentWave = 0;
    CampaignMode* mode = OpenBattle();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f));
    EXPECT_NEAR(mode->fightStartTime, Time::time(), kDt);

    // Every unit is driven once the fight is open.
    for (const auto& unit : CTools::aliveAnimals) {
        EXPECT_NE(unit->GetComponent<AIAnimalController>(), nullptr) << unit->name();
    }

    for (int wave = 1; wave <= 2; ++wave) {
        const int fallen = KillSide(factionType::enemy);
        ASSERT_TRUE(StepUntil([wave] { return Ondata::currentWave == wave; }, 0.5f)) << "wave " << wave;
        // The clock starts when the wave counter moves, not at the kill, so the time until the
        // mode notices the empty field is left out.
        const float poll = Time::time();
        ASSERT_TRUE(StepUntil([] { return !Living(factionType::enemy).empty(); }, 6.0f)) << "wave " << wave;
        const float arrival = Time::time() - poll;
        // Each 0.03 s wait ends on the first frame at or past it: up to one frame late per unit.
        EXPECT_GE(arrival, 4.5f + 0.03f * static_cast<float>(fallen)) << "wave " << wave;
        // With 3 fallen the limit is 4.59 s plus four frames: one for each short wait and one for
        // the long one.
        EXPECT_LE(arrival, 4.5f + (0.03f + kDt) * static_cast<float>(fallen) + kDt) << "wave " << wave;
        EXPECT_EQ(Fallen(), 0) << "the fallen are gone before wave " << wave << " comes in";
        EXPECT_FALSE(mode->resultDecided);

        // The new wave appears inside its spawn effects, and is driven only once it has settled.
        const std::vector<AnimalBody*> arrived = Living(factionType::enemy);
        EXPECT_EQ(arrived.size(), GameModeManager::waves[static_cast<size_t>(wave)].enemyAnimals.size());
        // Counts the renderers that are switched on, so 0 means that nothing of the unit can be
        // seen.
        const auto shown = [](AnimalBody* unit) {
            int on = 0;
            for (Renderer* r : unit->GetComponentsInChildren<Renderer>(true)) on += r->enabled() ? 1 : 0;
            return on;
        };
        EXPECT_EQ(shown(arrived.front()), 0) << "hidden while the spawn effect plays";
        EXPECT_EQ(arrived.front()->GetComponent<AnimalController>(), nullptr);
        // Just past the one second for which a new unit stays hidden; a shorter step could end
        // before it is shown.
        world.StepSeconds(1.05f, kDt);
        EXPECT_GT(shown(arrived.front()), 0) << "shown again after a second";
        EXPECT_NE(arrived.front()->GetComponent<AIAnimalController>(), nullptr);
    }
    // No wave is left after this one, so the result must come within half a second and without
    // another wait for an arrival.
    KillSide(factionType::enemy);
    ASSERT_TRUE(StepUntil([mode] { return mode->resultDecided; }, 0.5f));
    EXPECT_TRUE(mode->haveWon);
}

TEST_F(CampaignWaves, ThePlayersLastUnitFallingWhileAWaveComesInIsAVictory) {
    DeployArmy(animalName::wolf, 1);
    GameModeManager::gameMode = GameModeType::Campaign;
    GameModeManager::waves = {Wave(animalName::goat, 1), Wave(animalName::goat, 1)};
    GameModeManager::winPrizeSP = 8;
    CampaignMode* mode = OpenBattle();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f));
    KillSide(factionType::enemy);
    // The moment matters: the wolf must fall only after the mode has begun to bring in the second
    // wave, while neither side has a living unit. The game must then decide for the player.
    ASSERT_TRUE(StepUntil([mode] { return mode->spawningWave; }, 0.5f));
    KillSide(factionType::ally);
    ASSERT_TRUE(StepUntil([mode] { return mode->resultDecided; }, 0.5f));
    EXPECT_TRUE(mode->haveWon);
    // The base prize of 8 set above, times ten.
    EXPECT_EQ(mode->prize, 80);
}

TEST_F(CampaignWaves, ThePreFightTextStandsMidScreenUntilTheFightOpens) {
    // Fixes the numbers checked below: a label 300 wide centred on 1280 starts at (1280 - 300) / 2
    // = 490, and its top edge is at half the height, 360.
    Screen::SetSize(1280, 720);
    DeployArmy(animalName::wolf, 1);
    GameModeManager::waves = {Wave(animalName::goat, 1)};
    CampaignMode* mode = OpenBattle();
    ASSERT_NE(mode, nullptr);
    mode->FightCountDownTime = 3;
    const std::string text = Language::GetFightCountDownText(3);
    // Asks the recorder anew on each call, so every check sees the labels of the latest step.
    const auto labels = [&text] { return GuiSystem::Instance().recorder()->WithText(text); };

    world.Step(kDt);
    const auto before = labels();
    ASSERT_EQ(before.size(), 5u) << "outlined: four shadows and the text";
    // The text itself is drawn last, over its shadows, so the last entry is the one with the exact
    // position.
    EXPECT_EQ(before.back().rect, Rect(490.0f, 360.0f, 300.0f, 30.0f));
    EXPECT_EQ(before.back().fontSize, 40);

    CTools::isPaused = true;
    world.Step(kDt);
    EXPECT_TRUE(labels().empty()) << "hidden while paused";
    CTools::isPaused = false;
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f));
    world.Step(kDt);
    EXPECT_TRUE(labels().empty()) << "gone once the fight is on";
}

}  // namespace
}  // namespace bw
