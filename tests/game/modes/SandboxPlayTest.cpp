// Custom levels in the sandbox menu and in battle: an entry bound to its level, selection with its
// looks and the menu's buttons (a stand-in menu records the calls), starting once, and a three-wave
// battle under SandboxMode that pays nothing and counts nothing.
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "game/persistence/LevelExchange.h"
#include "game/modes/SandboxLevel.h"
#include "game/modes/SandboxMenu.h"
#include "game/modes/SandboxMode.h"
#include "support/StandIns.h"
#include "tests/game/modes/ModeScene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace bw {
namespace {

// What the sandbox menu would do with the entries' calls.
struct StandInMenu final : SandboxMenu {
    // Calls are kept in the order they arrive, and the tests compare the whole list, so an extra,
    // missing or reordered call fails them.
    std::vector<std::string> calls;
    // A test sets this to pretend the editor is showing. Closing the panel clears it, so a later
    // press sees a closed editor.
    bool editorOpen = false;
    // Holds the argument of the latest enable call and is not reset by a disable, so it is
    // meaningful right after a selection.
    bool editEnabled = false;
    void DisableSandboxLevelButtons() override { calls.emplace_back("disable"); }
    void EnableSandboxLevelButtons(bool editable) override {
        calls.emplace_back("enable");
        editEnabled = editable;
    }
    bool IsLevelEditorOpen() override { return editorOpen; }
    void CloseLevelEditorPanel() override {
        calls.emplace_back("close editor");
        editorOpen = false;
    }
    void CloseDeleteSBLevelWindow() override {
        calls.emplace_back("close delete");
        // Clearing the selection calls back into this menu: with an entry selected, "close delete"
        // is followed by "disable" before the caller goes on.
        SandboxLevel::selectedLevel(nullptr);
    }
};

class SandboxPlay : public test::ModeScene {
protected:
    // An entry as the list makes it: a button with a name text, a description text, an unused
    // child and the shared marker.
    SandboxLevel* Entry(const std::string& name, Color normal) {
        GameObject* object = world.Spawn(name);
        auto* button = object->AddComponent<Button>();
        ColorBlock colors = button->colors();
        colors.normalColor = normal;
        // Unlike the normal colours the tests pass in, so a swap between the two looks can be
        // seen.
        colors.highlightedColor = Color(0.2f, 0.9f, 0.3f, 1.0f);
        button->SetColors(colors);
        // The spawn order fixes the child indexes the tests read: name 0, description 1, unused 2,
        // shared marker 3.
        world.Spawn("name", object)->AddComponent<Text>();
        world.Spawn("description", object)->AddComponent<Text>();
        world.Spawn("unused", object);
        world.Spawn("shared", object);
        // Added last, once the button and all four children exist, so the entry is complete when
        // the component arrives.
        return object->AddComponent<SandboxLevel>();
    }
    static Color NormalOf(const SandboxLevel* entry) { return entry->GetComponent<Button>()->colors().normalColor; }
    static std::string TextOf(const SandboxLevel* entry, int child) {
        const Text* text = entry->transform()->GetChild(child)->gameObject()->GetComponent<Text>();
        return text ? text->text() : "<none>";
    }
    // The defaults describe a level made on this device (owner 0) that was not shared. The mark is
    // set afterwards because it is not among the constructor arguments used here.
    static SandboxLevelData Level(std::vector<Ondata> waves, uint64_t owner = 0, bool uploaded = false) {
        SandboxLevelData level("Ann", owner, "Hill Fight", "05/06/2025", PlacerStateType::ring, 2, std::move(waves));
        level.uploaded = uploaded;
        return level;
    }
};

// Binding is checked on both sides: what the entry displays through its children, and the fields
// PlayLevel later hands to GameModeManager.
TEST_F(SandboxPlay, AnEntryShowsItsLevelAndTakesItsWavesMapAndMusic) {
    SandboxLevel* entry = Entry("entry", Color::white);
    const SandboxLevelData level = Level({Wave(animalName::goat, 2), Wave(animalName::deer, 1)}, 0, true);
    entry->SetLevelData(level);
    EXPECT_EQ(TextOf(entry, 0), "Hill Fight");
    EXPECT_EQ(TextOf(entry, 1), level.GetLevelInfoText());
    EXPECT_TRUE(entry->transform()->GetChild(3)->gameObject()->activeSelf());
    EXPECT_EQ(entry->waves, level.ondate);
    EXPECT_EQ(entry->map, PlacerStateType::ring);
    EXPECT_EQ(entry->musicIndex, 2);
    EXPECT_EQ(entry->maxWinPrize, 0);
    EXPECT_EQ(entry->minWinPrize, 0);
    EXPECT_TRUE(world.log().Contains("地图数据ring"));
    // The file name is the author, an underscore, the level name and the extension, here "Ann" and
    // "Hill Fight".
    EXPECT_EQ(entry->levelFileName(), "Ann_Hill Fight.bwc");

    SandboxLevel* local = Entry("local", Color::white);
    local->SetLevelData(Level({Wave(animalName::goat, 1)}));
    EXPECT_FALSE(local->transform()->GetChild(3)->gameObject()->activeSelf());
}

TEST_F(SandboxPlay, SelectionSwapsTheLooksAndSetsTheMenusButtons) {
    // Provided before any selection, so that the first enable call is recorded too.
    StandInMenu& menu = *world.world().Provide<SandboxMenu, StandInMenu>();
    const Color red(0.8f, 0.1f, 0.1f, 1.0f);
    SandboxLevel* a = Entry("a", red);
    SandboxLevel* b = Entry("b", Color::white);
    // The owner id decides whether editing is offered: 0 for a, 7 for b, with everything else in
    // the two levels equal.
    a->SetLevelData(Level({Wave(animalName::goat, 1)}, 0));
    b->SetLevelData(Level({Wave(animalName::goat, 1)}, 7));

    SandboxLevel::selectedLevel(a);
    EXPECT_EQ(NormalOf(a), a->GetComponent<Button>()->colors().highlightedColor);
    EXPECT_TRUE(menu.editEnabled) << "made on this device";
    // Going straight from a to b restores a's own colour without a disable in between, which is
    // why the final list reads enable, enable, disable.
    SandboxLevel::selectedLevel(b);
    EXPECT_EQ(NormalOf(a), red) << "A is back to the colour it was made with";
    EXPECT_EQ(NormalOf(b), b->GetComponent<Button>()->colors().highlightedColor);
    EXPECT_FALSE(menu.editEnabled) << "another owner's level";
    EXPECT_EQ(SandboxLevel::selectedLevel(), b);
    SandboxLevel::selectedLevel(nullptr);
    EXPECT_EQ(NormalOf(b), Color::white);
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"enable", "enable", "disable"}));
}

// The order matters because closing the delete question clears the selection. Selecting the
// pressed entry has to come after it, or the new selection would be lost.
TEST_F(SandboxPlay, PressingAnEntryClosesTheEditorAndTheDeleteQuestionThenSelectsIt) {
    StandInMenu& menu = *world.world().Provide<SandboxMenu, StandInMenu>();
    SandboxLevel* a = Entry("a", Color::white);
    SandboxLevel* b = Entry("b", Color::white);
    // With a already selected, closing the delete question has something to deselect. The "enable"
    // this selection causes is then cleared from the record.
    SandboxLevel::selectedLevel(a);
    menu.calls.clear();
    menu.editorOpen = true;
    b->PressButton();
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"close editor", "close delete", "disable", "enable"}));
    EXPECT_EQ(SandboxLevel::selectedLevel(), b);
    menu.calls.clear();
    a->PressButton();  // the editor is closed now
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"close delete", "disable", "enable"}));
}

// Two refused attempts come before the successful one, which shows that a refusal leaves the entry
// startable.
TEST_F(SandboxPlay, PlayingNeedsAnArmyAndStartsOneLoad) {
    auto* headquarters = world.world().Provide<HeadquartersLink, test::StandInHeadquarters>();
    SandboxLevel* entry = Entry("entry", Color::white);
    // A value set on the entry itself, not in the level data. It must reach GameModeManager when
    // the load starts.
    entry->playerSpawnPos = 1;
    entry->SetLevelData(Level({Wave(animalName::goat, 2), Wave(animalName::deer, 1)}));

    entry->PlayLevel();
    EXPECT_TRUE(
        FeedContains("You can't go to battle without an army. Go to 'Edit Army' and create and deploy an army."));
    EXPECT_TRUE(Loads().empty());
    EXPECT_FALSE(entry->starting) << "it can be started once there is an army";

    // A deployment of an animal no longer owned places nobody: still no army.
    PersistenData::settings->deployedArmy = {DeployedUnit(Id(animalName::deer), Id(animalName::deer), 0, 0, 0)};
    // Emptied so that the message found below comes from the second attempt and is not left over
    // from the first.
    CTools::ColorMessList().clear();
    entry->PlayLevel();
    EXPECT_TRUE(
        FeedContains("You can't go to battle without an army. Go to 'Edit Army' and create and deploy an army."));
    EXPECT_TRUE(Loads().empty());
    PersistenData::settings->deployedArmy.clear();

    DeployArmy(animalName::wolf, 1);
    // A counter left by an earlier battle. Starting must set it back to 0, or the new level would
    // begin at a later wave.
    Ondata::currentWave = 4;
    entry->PlayLevel();
    // The second call must do nothing: one scene load and one closing of the headquarters menus
    // are expected below.
    entry->PlayLevel();
    EXPECT_EQ(Loads(), std::vector<std::string>{MapScene("ring")});
    EXPECT_EQ(headquarters->menusClosed, 1);
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Sandbox);
    EXPECT_EQ(GameModeManager::waves, entry->waves);
    EXPECT_EQ(Ondata::currentWave, 0);
    EXPECT_EQ(GameModeManager::levelIndex, -1);
    EXPECT_EQ(GameModeManager::musicIndex, 2);
    EXPECT_EQ(GameModeManager::playerSpawnPos, 1);
    EXPECT_EQ(GameModeManager::winPrizeSP, 0);
    EXPECT_TRUE(world.log().Contains("map`  ring"));
}

TEST_F(SandboxPlay, AThreeWaveLevelIsWonOnlyWithAllThreeWavesAndChangesNoRecord) {
    DeployArmy(animalName::wolf, 2);
    GameData& record = *PersistenData::gameData;
    record.CampaignProgresses(4);
    // A copy, while record stays a reference to the live data, so the checks after the battle
    // compare before with now.
    const GameData before = record;
    SandboxLevel* entry = Entry("entry", Color::white);
    entry->SetLevelData(Level({Wave(animalName::goat, 2), Wave(animalName::deer, 2), Wave(animalName::ant, 3)}));
    entry->PlayLevel();
    ASSERT_EQ(Loads().size(), 1u);

    // The battle is returned as a CampaignMode, and the sandbox component is looked up on the same
    // object. The null checks are asserts because the code below dereferences mode.
    CampaignMode* mode = OpenBattle();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->GetComponent<SandboxMode>(), nullptr) << "custom levels are fought under SandboxMode";
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f));
    // Each pass kills the wave on the field and waits up to 6 seconds for the next one. Pass 1
    // brings wave 2 and pass 2 brings wave 3, with no result decided yet.
    for (int wave = 1; wave <= 2; ++wave) {
        KillSide(factionType::enemy);
        ASSERT_TRUE(StepUntil([] { return !Living(factionType::enemy).empty(); }, 6.0f)) << "wave " << wave + 1;
        EXPECT_FALSE(mode->resultDecided) << "decided with wave " << wave + 1 << " still to fight";
    }
    // The third wave is handled outside the loop because no other follows: here the battle's end
    // is awaited instead of new enemies.
    KillSide(factionType::enemy);
    ASSERT_TRUE(StepUntil([] { return AnimalPlacer::gameEnded; }, 5.0f));
    EXPECT_TRUE(mode->haveWon);
    EXPECT_EQ(mode->prize, 0);
    EXPECT_EQ(Ondata::currentWave, 3);
    EXPECT_TRUE(world.log().Contains("Calcolalo dall'esercito sconfitto!"));
    EXPECT_EQ(record.SP, before.SP);
    EXPECT_EQ(record.offlGamesPlayed, before.offlGamesPlayed);
    EXPECT_EQ(record.offlGamesWon, before.offlGamesWon);
    EXPECT_EQ(record.CampaignProgresses(), 4);
    EXPECT_FALSE(FeedContains("You gained 0 SP"));
}

TEST_F(SandboxPlay, ALevelSharedFromOneDataFolderIsImportedIntoAnEmptyOneAndPlaysThere) {
    const SandboxLevelData made = Level({Wave(animalName::goat, 1), Wave(animalName::deer, 2)});
    ASSERT_TRUE(PersistenData::SaveLevelFile(made));
    const auto exported = LevelExchange::ExportLevel(made);
    ASSERT_TRUE(exported) << exported.error();

    const std::string other = world.dataDir() + "/elsewhere";
    // The data path is global, so from here on the import folder and the level list belong to the
    // other data folder.
    Paths::SetPersistentDataPath(other);
    std::filesystem::copy_file(*exported, LevelExchange::importPath() + "/shared.bwc");
    EXPECT_TRUE(LevelExchange::ImportAll().failed.empty());
    const std::vector<SandboxLevelData> levels = PersistenData::ReadAllLevels();
    // Put back before the assertions, since a failing ASSERT leaves the test at once and would
    // skip the restore.
    Paths::SetPersistentDataPath(world.dataDir());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0], made);

    DeployArmy(animalName::wolf, 2);
    SandboxLevel* entry = Entry("entry", Color::white);
    entry->SetLevelData(levels[0]);
    EXPECT_TRUE(entry->editable()) << "a shared level is edited where it is imported";
    entry->PlayLevel();
    ASSERT_EQ(Loads(), std::vector<std::string>{MapScene("ring")});
    CampaignMode* mode = OpenBattle();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 1.0f));
    KillSide(factionType::enemy);
    // Waits for exactly two living enemies, the size of the second wave. The first wave was a
    // single goat.
    ASSERT_TRUE(StepUntil([] { return Living(factionType::enemy).size() == 2; }, 6.0f)) << "the second wave comes";
    KillSide(factionType::enemy);
    ASSERT_TRUE(StepUntil([] { return AnimalPlacer::gameEnded; }, 5.0f));
    EXPECT_TRUE(mode->haveWon);
}

}  // namespace
}  // namespace bw
