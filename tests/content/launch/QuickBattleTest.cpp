// The command line's quick way into a battle: on a fresh save the starter army is granted, saved and
// deployed, and the chosen battle opens on its battlefield under the right mode controller.
#include "content/ContentRegistration.h"
#include "content/launch/ArmyGrant.h"
#include "content/launch/QuickBattle.h"
#include "content/missions/CampaignMissions.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"
#include "game/modes/CampaignMode.h"
#include "game/modes/SandboxMode.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace bw {
namespace {

// Starts quick battles in a headless world, from a registered request to a running fight, and
// checks what the player would then find. A test prepares save or level files, hands a request to
// RegisterQuickBattle and loads the quick battle scene, in that order, since the scene takes its
// request from the registration. The world is then stepped in slices of 1/30 s of game time. The
// outcome is read from shared static state (the active scene, GameModeManager, PersistenData,
// CTools) and from the units counted by AnimalPlacer. The last test covers the refusal: the scene
// loads but no battle follows.
constexpr float kDt = 1.0f / 30.0f;

class QuickBattle : public test::WorldTest {
protected:
    void SetUp() override { RegisterAllContent(); }

    // The limit is game time, not wall time, so it passes only as the world is stepped. The
    // condition is tested before each step, so one that already holds costs no step, and once more
    // at the end, so one met by the very last step still counts.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::time() + seconds;
        while (!done() && Time::time() < end) world.Step(kDt);
        return done();
    }

    // Opens the request's battle and waits for its fight to start; the mode controller, or null.
    CampaignMode* Open(launch::QuickBattleRequest request) {
        // The request is moved into the registration, so nothing may read it after this line.
        launch::RegisterQuickBattle(std::move(request));
        if (!SceneManager::LoadScene(launch::kQuickBattleScene)) return nullptr;
        // Twenty seconds at 1/30 s is about 600 steps. A refused load, a fight that never starts
        // and a missing controller all come back as null, which is why callers assert the result
        // before using it.
        if (!StepUntil([] { return CTools::fightStarted; }, 20.0f)) return nullptr;
        // A SandboxMode is found here as a CampaignMode too; the level and crowd tests tell the
        // two apart with dynamic_cast.
        return FindObjectOfType<CampaignMode>();
    }
};
using QuickBattleTest = QuickBattle;

TEST_F(QuickBattleTest, AFirstRunFightsTheMissionWithTheStarterArmyAndKeepsItInTheSave) {
    const missions::CampaignMission* day1 = missions::FindCampaignMission(1);
    ASSERT_NE(day1, nullptr);
    CampaignMode* mode = Open({launch::QuickBattleKind::mission, 1, {}});
    ASSERT_NE(mode, nullptr) << "the battle opened";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), PlacerStateTypeName(day1->map));
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign);
    EXPECT_EQ(GameModeManager::levelIndex, 1);
    // Counted as soon as the fight has started, so the whole granted army is expected on the
    // field.
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally),
              static_cast<int>(launch::StarterArmy().size()));

    // The grant went into the save files, as the first-army chooser's would.
    ASSERT_TRUE(PersistenData::settings.has_value());
    ASSERT_EQ(PersistenData::settings->deployedArmy.size(), launch::StarterArmy().size());
    EXPECT_TRUE(FileSystem::Exists(world.dataDir() + "/saves/settings_.vkp"));
    // At least one rather than an exact count, because the starter army may field the same body
    // and head more than once.
    for (const Animal& animal : launch::StarterArmy())
        EXPECT_GE(PersistenData::CountOwned(animal.bodyID, animal.headID), 1);
}

TEST_F(QuickBattleTest, AfterARejectedProgressFileTheWarningIsReadInTheBattleFoughtWithTheStarterArmy) {
    // A returning player's files: two wolves owned and deployed. Then the owned entry is edited by hand.
    const auto wolf = static_cast<int32_t>(animalName::wolf);
    PersistenData::settings = SavedSettings{};
    PersistenData::gameData = GameData{};
    PersistenData::myAnimals = {AnimalInfoData(wolf, wolf, 2)};
    // Both optionals were filled just above; dereferencing settings while it is empty would be
    // undefined.
    PersistenData::settings->deployedArmy = {DeployedUnit(wolf, wolf, -2, 0, 0), DeployedUnit(wolf, wolf, 2, 0, 0)};
    ASSERT_TRUE(PersistenData::SaveData());
    const std::string progress = world.dataDir() + "/saves/gamedata_.vkp";
    auto bytes = FileSystem::ReadAllBytes(progress);
    ASSERT_TRUE(bytes.has_value());
    // The entry joins body, head and count with dots: a wolf body, a wolf head and two owned give
    // 27.27.2.
    const std::string owned = "27.27.2";
    auto at = std::search(bytes->begin(), bytes->end(), owned.begin(), owned.end());
    ASSERT_NE(at, bytes->end()) << "the packed owned list is in the file";
    // Index 6 is the last character, the count, so the entry becomes 27.27.9. The file keeps its
    // length, and as the bytes are written back directly, nothing else in it is adjusted to match.
    at[owned.size() - 1] = '9';
    ASSERT_TRUE(FileSystem::WriteAtomic(progress, *bytes));
    // With the state in memory emptied, what the battle starts from has to come from the files.
    PersistenData::settings.reset();
    PersistenData::gameData.reset();
    PersistenData::myAnimals.clear();

    CampaignMode* mode = Open({launch::QuickBattleKind::mission, 1, {}});
    ASSERT_NE(mode, nullptr) << "the battle opened";
    EXPECT_TRUE(FileSystem::Exists(progress + ".rejected"));
    // The settings file was not touched and still names two deployed wolves, yet the expected army
    // is the starter one, because the owned list went with the rejected file.
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), static_cast<int>(launch::StarterArmy().size()))
        << "a player who owns no animal fights with the starter army";

    // Matches both the text and the red colour, and reads the feed anew at each call, so the
    // second check sees the list as it is after 150 more steps.
    const auto warned = [] {
        for (const ColorMess& m : CTools::ColorMessList()) {
            if (m.GetMess() == Language::CorruptedFileMessage() && m.color == Color::red) return true;
        }
        return false;
    };
    EXPECT_TRUE(warned()) << "the warning is in the battle scene's feed";
    world.StepSeconds(5.0f, kDt);
    EXPECT_TRUE(warned()) << "and stays long enough to be read";
}

TEST_F(QuickBattleTest, ACustomLevelRunsUnderTheSandboxMode) {
    Ondata wave;
    wave.enemyAnimals = {Animal{static_cast<int32_t>(animalName::crow), static_cast<int32_t>(animalName::crow)}};
    wave.enemyDeployment = ArmyPlaceType::row;
    // The map decides the scene name expected below, and the same wave given twice makes the two
    // waves counted at the end.
    const SandboxLevelData level("tester", 0, "Crow", "1/1/2026", PlacerStateType::chessboard, -1, {wave, wave});
    const std::string path = world.dataDir() + "/crow.bwc";
    ASSERT_TRUE(SaveFormat::WriteFile(path, level.ToNrbf()));

    CampaignMode* mode = Open({launch::QuickBattleKind::level, 1, path});
    ASSERT_NE(mode, nullptr) << "the level's battle opened";
    EXPECT_NE(dynamic_cast<SandboxMode*>(mode), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "chessboard");
    EXPECT_EQ(GameModeManager::waves.size(), 2u);
}

TEST_F(QuickBattleTest, ACrowdBattleFieldsTheSameRandomArmiesOfNASideEveryTime) {
    const launch::CrowdArmies armies = launch::MakeCrowdArmies(12);
    ASSERT_EQ(armies.allies.size(), 12u);
    ASSERT_EQ(armies.enemies.size(), 12u);
    const launch::CrowdArmies again = launch::MakeCrowdArmies(12);
    // Species ids are positions in the catalogue, so valid ones run from 0 to the species count
    // less one.
    const auto species = static_cast<int32_t>(Catalogue::animals().size());
    int composites = 0;
    for (size_t i = 0; i < armies.allies.size(); ++i) {
        // Four animals are checked per index, an ally and an enemy from both calls, which makes 48
        // over the loop.
        for (const auto* side : {&armies, &again}) {
            for (const Animal& a : {side->allies[i], side->enemies[i]}) {
                EXPECT_TRUE(a.bodyID >= 0 && a.bodyID < species && a.headID >= 0 && a.headID < species);
            }
        }
        EXPECT_EQ(armies.allies[i].bodyID, again.allies[i].bodyID) << "the same armies every run";
        EXPECT_EQ(armies.enemies[i].headID, again.enemies[i].headID);
        // An animal counts as a composite when its body and head species differ. More than 6 of
        // the 12 allies must be composites, so 7 is the least that passes.
        composites += armies.allies[i].bodyID != armies.allies[i].headID ? 1 : 0;
    }
    EXPECT_GT(composites, 6) << "mostly composites of two species";
    EXPECT_TRUE(launch::MakeCrowdArmies(0).allies.empty());

    launch::QuickBattleRequest request;
    request.kind = launch::QuickBattleKind::crowd;
    request.perSide = 12;
    CampaignMode* mode = Open(request);
    ASSERT_NE(mode, nullptr) << "the crowd's battle opened";
    EXPECT_NE(dynamic_cast<SandboxMode*>(mode), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "forrest");
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::ally), 12);
    EXPECT_EQ(AnimalPlacer::CountAliveUnits(factionType::enemy), 12);
    ASSERT_TRUE(PersistenData::settings.has_value());
    EXPECT_EQ(PersistenData::settings->deployedArmy.size(), 12u);
}

TEST_F(QuickBattleTest, AnUnreadableLevelStartsNoBattle) {
    const std::string path = world.dataDir() + "/broken.bwc";
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::vector<uint8_t>{1, 2, 3}));
    // Open is not used here: it would step through its whole 20 seconds waiting for a fight that
    // must not start.
    launch::RegisterQuickBattle({launch::QuickBattleKind::level, 1, path});
    ASSERT_TRUE(SceneManager::LoadScene(launch::kQuickBattleScene));
    // The load itself succeeds, so the world gets 90 steps in which a battle could still appear
    // before its absence is checked.
    world.StepSeconds(3.0f, kDt);
    EXPECT_EQ(FindObjectOfType<BattlefieldManager>(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "The custom level cannot be read"));
}

}  // namespace
}  // namespace bw
