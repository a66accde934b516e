// The level editor over the sandbox menu as the game builds it, used as a player would: slots filled
// from the two species choosers, waves paged through, a level saved, shown in the list, edited
// under its own name and under a new one, shared into the export folder; and level files taken in
// from the import folder when the menu opens.
#include "content/launch/StartMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/LocalDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/catalogue/ColorMess.h"
#include "game/catalogue/animalName.h"
#include "game/headquarters/CustomLevelMaker.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxLevel.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/LevelExchange.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"
#include "support/UnwritableFolder.h"
#include "tests/content/headquarters/HeadquartersFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bw {
namespace {

// Choosers and stored animals both work with plain ints, so -1 can stand for "no species" beside
// the cast enum values.
constexpr int Id(animalName species) { return static_cast<int>(species); }

// Helpers depend on an order: OpenMenu sets the editor pointer, NewLevel or the edit button opens
// the sheet, and after that Fill and Name have something to write to. Checks read both the
// editor's own state and the files it leaves in the sandbox folder, so a value that is shown but
// not stored is noticed too.
class LevelEditorTest : public test::HeadquartersFixture {
protected:
    LevelEditorTest() : HeadquartersFixture(55) {}

    // The date override is global state. Clearing it here, not at the end of the test that sets
    // it, covers the case where an ASSERT leaves that test early.
    void TearDown() override { LocalDate::SetOverride(std::nullopt); }

    // The headquarters is loaded first, then the menu is opened and given up to five seconds to
    // come to rest. Level and import files a test wants to see in the list must be on disk before
    // this call. The ASSERT macros need a void function, so a failure shows as a null return,
    // which each caller has to check.
    SandboxScreen* OpenMenu() {
        OpenHeadquarters();
        MenuGui::instance()->OpenSBMenu();
        EXPECT_TRUE(StepUntil([] { return Idle(menuGUIType::sandboxMenu); }, 5.0f));
        SandboxScreen* menu = MenuGui::instance() ? MenuGui::instance()->sandbox() : nullptr;
        // Stays null when the menu did not come up, so a test must stop on the null menu before it
        // touches the editor.
        if (menu) editor = menu->editor.get();
        return menu;
    }
    // "New level" pressed and the sheet in place.
    void NewLevel(SandboxScreen* menu) {
        // Goes through the button's own event, so the wiring from the button to the editor is part
        // of the test.
        menu->add->onClick.Invoke();
        world.StepFrames(30);
    }
    // A slot chosen and its choosers set: -1 leaves a chooser on "None".
    void Fill(int slot, int headSpecies, int bodySpecies) {
        // The slot has to be pressed before the choosers are set, because they write to the slot
        // that is open at that moment; in the other order the species would land in the slot
        // opened before.
        editor->slots[static_cast<size_t>(slot)].button->onClick.Invoke();
        // Option 0 is "None", so species n sits at option n + 1 and -1 becomes 0. Fill(3, -1,
        // goat) therefore sets the head chooser to 0 and the body chooser to goat + 1.
        editor->headDropdown->SetValue(headSpecies + 1);
        editor->bodyDropdown->SetValue(bodySpecies + 1);
    }
    void Name(const std::string& name) { editor->inputField->SetText(name); }
    // Looks for the text anywhere inside any message still in the feed, so a message from an
    // earlier step counts as well. Tests that repeat an action clear the feed first to be sure the
    // message is a new one.
    bool Told(const std::string& text) const {
        const auto& feed = CTools::ColorMessList();
        return std::any_of(feed.begin(), feed.end(), [&](const ColorMess& m) { return m.GetMess().find(text) != std::string::npos; });
    }
    // A directory is walked in no guaranteed order, so the names are sorted before tests compare
    // them with a fixed list. The sandbox folder must exist, or the iterator throws.
    std::vector<std::string> LevelFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PersistenData::sandboxPath())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads the level back from its file, named "_" + level name + ".bwc", and not from the editor
    // or the list. A missing or unreadable file gives a default level, so a test should assert the
    // number of waves before it indexes into them.
    static SandboxLevelData Stored(const std::string& name) {
        const auto level = PersistenData::ReadLevelFile(PersistenData::sandboxPath() + "/_" + name + ".bwc");
        return level ? *level : SandboxLevelData();
    }
    // Returns the first entry with that level name, or null. The pointer is borrowed from the
    // list; look the entry up again after a save instead of keeping the old pointer.
    SandboxLevel* Entry(SandboxScreen* menu, const std::string& name) {
        for (const Ref<SandboxLevel>& entry : menu->entries())
            if (entry->levelData.levelName == name) return entry.get();
        return nullptr;
    }

    // Borrowed from the sandbox screen and null until OpenMenu has run; it must not be used once
    // the headquarters is gone.
    CustomLevelMaker* editor = nullptr;
};

// All the cases run on slot 3 without a reset between them, so each one also shows that a new
// choice fully replaces the one before it.
TEST_F(LevelEditorTest, OneChosenSpeciesMakesAPureAnimalAndNoneEmptiesTheSlot) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    ASSERT_TRUE(menu->IsLevelEditorOpen());
    ASSERT_EQ(editor->slotCount(), 15);
    // One option more than there are species, with "None" in front; this is the layout that the +
    // 1 in Fill relies on.
    EXPECT_EQ(editor->headDropdown->options().size(), static_cast<size_t>(animalNameCount) + 1);
    EXPECT_EQ(editor->headDropdown->options()[0].text, Language::NoneLabel());
    // The first pair is what the choosers are given, the second what the slot must hold
    // afterwards. A single chosen species is expected on both sides: wolf with -1 gives wolf and
    // wolf.
    struct Case {
        int head, body;
        int wantHead, wantBody;
        bool shown;  // the slot shows an animal
    };
    // The empty case comes last, when the slot still holds fox and crab, so it tests that an
    // animal is removed and not just that a fresh slot is empty.
    const Case cases[] = {
        {Id(animalName::wolf), -1, Id(animalName::wolf), Id(animalName::wolf), true},
        {-1, Id(animalName::goat), Id(animalName::goat), Id(animalName::goat), true},
        {Id(animalName::fox), Id(animalName::crab), Id(animalName::fox), Id(animalName::crab), true},
        {-1, -1, -1, -1, false},
    };
    for (const Case& c : cases) {
        Fill(3, c.head, c.body);
        // The first argument is the wave and the second the slot, both counted from 0.
        EXPECT_EQ(editor->head(0, 3), c.wantHead) << c.head << "/" << c.body;
        EXPECT_EQ(editor->body(0, 3), c.wantBody) << c.head << "/" << c.body;
        const CustomLevelMaker::Slot& slot = editor->slots[3];
        EXPECT_EQ(slot.animal1->gameObject()->activeSelf(), c.shown);
        // The second picture belongs to mixed animals. Wolf with wolf needs one picture, fox with
        // crab needs two, and the empty slot has -1 on both sides, so the comparison is false and
        // neither is shown.
        EXPECT_EQ(slot.animal2->gameObject()->activeSelf(), c.wantHead != c.wantBody);
        EXPECT_EQ(slot.text->activeSelf(), !c.shown || c.wantHead != c.wantBody) << "the + of an empty or a mixed slot";
        // Slot 3 is the sole slot filled so far, so the count can be just 1 or 0.
        EXPECT_EQ(editor->usedSlots(), c.shown ? 1 : 0);
    }
    // The last case emptied the slot, so the mixed animal is put back for the name check and for
    // the comparison with slot 4 below.
    Fill(3, Id(animalName::fox), Id(animalName::crab));
    EXPECT_EQ(editor->nameText->text(), CTools::GetNewName(animalName::crab, animalName::fox)) << "body first, then head";
    // Opening another slot shows its own (empty) choice and leaves the first slot as it was.
    editor->slots[4].button->onClick.Invoke();
    EXPECT_EQ(editor->headDropdown->value(), 0);
    EXPECT_EQ(editor->bodyDropdown->value(), 0);
    EXPECT_EQ(editor->head(0, 3), Id(animalName::fox));
    EXPECT_EQ(editor->body(0, 3), Id(animalName::crab));
}

// The wave index runs from 0 to 19 while the label shows 1 to 20. Both ends are tested by their
// index, their label and the greyed arrow.
TEST_F(LevelEditorTest, TheWavesArePagedFromOneToTwentyAndNoFurther) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    EXPECT_EQ(editor->waveText->text(), Language::wave() + " 1");
    EXPECT_FALSE(editor->previous->interactable());
    // Called directly and not through the greyed arrow, so the lower limit has to hold in the
    // method itself.
    editor->EditPreviousWave();
    EXPECT_EQ(editor->editedWave(), 0);
    // Nineteen presses reach the last index; the other six have to leave it at 19.
    for (int i = 0; i < 25; ++i) editor->next->onClick.Invoke();
    EXPECT_EQ(editor->editedWave(), 19);
    EXPECT_EQ(editor->waveText->text(), Language::wave() + " 20");
    EXPECT_FALSE(editor->next->interactable());
    EXPECT_TRUE(editor->previous->interactable());
    editor->previous->onClick.Invoke();
    EXPECT_EQ(editor->editedWave(), 18);
    EXPECT_TRUE(editor->next->interactable());

    // A slot's editor open on one wave closes when another wave is shown, either way.
    for (Button* arrow : {editor->previous.get(), editor->next.get()}) {
        // The editor stands on index 18 here. The previous arrow takes it to 17 and the next arrow
        // back to 18, so both presses change the wave and neither runs into an end.
        editor->OpenSlotEditor(2);
        ASSERT_TRUE(editor->slotEditorOpen());
        arrow->onClick.Invoke();
        EXPECT_FALSE(editor->slotEditorOpen()) << "now on wave " << editor->editedWave() + 1;
    }
}

// Waves 1 and 3 get animals and wave 2 just a formation, so the stored level must hold two waves,
// with the third moved up to index 1.
TEST_F(LevelEditorTest, EmptyWavesAreSkippedAndEachWaveKeepsItsFormation) {
    // Fixed before the save, which stamps the level with the current date. The stored text puts
    // the month first: 2027, 3, 9 becomes 03/09/2027.
    LocalDate::SetOverride(LocalDate{2027, 3, 9});
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    Fill(0, Id(animalName::wolf), -1);
    // Slots 1 to 4 stay empty on purpose: the saved list must close the gap, so this animal is
    // expected right behind the wolf.
    Fill(5, Id(animalName::fox), Id(animalName::crab));
    editor->formationDropdown->SetValue(2);  // spear
    editor->EditNextWave();
    EXPECT_EQ(editor->formationDropdown->value(), 0) << "an untouched wave stands in the first formation";
    editor->formationDropdown->SetValue(4);  // leaves wave 2 with no animal
    editor->EditNextWave();
    Fill(2, Id(animalName::goat), -1);
    editor->formationDropdown->SetValue(5);  // rows_3
    // Two steps back, from index 2 past the empty wave to index 0.
    editor->EditPreviousWave();
    editor->EditPreviousWave();
    EXPECT_EQ(editor->formationDropdown->value(), 2) << "wave 1 shows its own formation again";
    // The map chooser uses the enum value as its option number, without the offset of one that the
    // formation chooser has.
    editor->mapDropdown->SetValue(static_cast<int>(PlacerStateType::castle));
    // Option 0 is the random choice and is stored as -1; a track is stored as its option number
    // minus one.
    editor->musicDropdown->SetValue(0);
    Name("Gaps");
    editor->SaveLevel();

    EXPECT_FALSE(menu->IsLevelEditorOpen()) << "saved: the editor closes";
    const SandboxLevelData level = Stored("Gaps");
    // An ASSERT, because the checks below index both waves.
    ASSERT_EQ(level.ondate.size(), 2u);
    EXPECT_EQ(level.ondate[0].enemyDeployment, ArmyPlaceType::spear);
    // An animal is stored body first, then head. The fox head on a crab body from slot 5 therefore
    // reads crab, fox.
    EXPECT_EQ(level.ondate[0].enemyAnimals,
              (std::vector<Animal>{{Id(animalName::wolf), Id(animalName::wolf)}, {Id(animalName::crab), Id(animalName::fox)}}));
    EXPECT_EQ(level.ondate[1].enemyDeployment, ArmyPlaceType::rows_3);
    EXPECT_EQ(level.ondate[1].enemyAnimals, (std::vector<Animal>{{Id(animalName::goat), Id(animalName::goat)}}));
    EXPECT_EQ(level.map, PlacerStateType::castle);
    EXPECT_EQ(level.music_index, -1) << "random music";
    EXPECT_EQ(level.date, "03/09/2027");
    EXPECT_EQ(level.author, "");
    EXPECT_EQ(level.gameVersionNeeded, SandboxLevelData::runningGameVersion());
    ASSERT_NE(Entry(menu, "Gaps"), nullptr) << "the list shows the new level";
}

// Five unusable names are tried with a good wave, then a good name without a wave, so each refusal
// has one possible cause.
TEST_F(LevelEditorTest, ANameThatIsNoFileNameOrNoWaveSavesNothingAndKeepsThePanelOpen) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    Fill(0, Id(animalName::wolf), -1);
    for (const char* name : {"", "   ", "What?", "a\\b", "x/y"}) {
        // Cleared for each name, otherwise the message from the first refusal would satisfy the
        // check for the names after it.
        CTools::ColorMessList().clear();
        Name(name);
        // Save is called instead of SaveLevel because its result tells whether a level was stored.
        EXPECT_FALSE(editor->Save().has_value()) << name;
        EXPECT_TRUE(Told(Language::InvalidLevelNameMessage())) << name;
        EXPECT_TRUE(menu->IsLevelEditorOpen());
        EXPECT_EQ(editor->head(0, 0), Id(animalName::wolf)) << "the panel keeps its content";
    }
    // Empties the one filled slot, which leaves the whole level without an animal.
    Fill(0, -1, -1);
    Name("Empty");
    CTools::ColorMessList().clear();
    EXPECT_FALSE(editor->Save().has_value());
    EXPECT_TRUE(Told(Language::NoWaveMessage()));
    // Checked once at the end, so it covers all six refused attempts.
    EXPECT_TRUE(LevelFiles().empty());
}

// The shared mark and the needed version follow the file name: a save under the old name keeps
// both, while a new name starts unshared and needs the running version.
TEST_F(LevelEditorTest, EditingKeepsTheSharedMarkUnderTheSameNameAndMakesASecondFileUnderANewOne) {
    // Every setting differs from what an untouched editor would show, such as track 1 and the
    // circle formation, so the checks after opening prove that the level was loaded.
    SandboxLevelData old("", 0, "Old", "01/01/2026", PlacerStateType::ring, 1,
                         {Ondata{{{Id(animalName::deer), Id(animalName::deer)}}, ArmyPlaceType::circle},
                          Ondata{{{Id(animalName::ant), Id(animalName::fox)}, {Id(animalName::ant), Id(animalName::ant)}}, ArmyPlaceType::row}});
    old.uploaded = true;
    old.gameVersionNeeded = 3;
    // Stored before the menu opens, since opening it is what puts the level in the list.
    ASSERT_TRUE(PersistenData::SaveLevelFile(old));
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    SandboxLevel* entry = Entry(menu, "Old");
    ASSERT_NE(entry, nullptr);
    // The edit button works on the selected entry, so the entry has to be pressed first.
    entry->GetComponent<Button>()->onClick.Invoke();
    ASSERT_TRUE(menu->edit->interactable());
    menu->edit->onClick.Invoke();
    world.StepFrames(30);
    ASSERT_TRUE(menu->IsLevelEditorOpen());
    EXPECT_EQ(SandboxLevel::selectedLevel(), nullptr) << "editing clears the selection";
    EXPECT_EQ(editor->inputField->text(), "Old");
    // Formation options start at 0 while the enum value is one higher, hence the minus one: circle
    // is option 1.
    EXPECT_EQ(editor->formationDropdown->value(), static_cast<int>(ArmyPlaceType::circle) - 1);
    EXPECT_EQ(editor->musicDropdown->value(), 2);
    EXPECT_EQ(editor->mapDropdown->value(), static_cast<int>(PlacerStateType::ring));
    // Counts the slots of the wave on show: one here, although the level holds three animals.
    EXPECT_EQ(editor->usedSlots(), 1);
    editor->EditNextWave();
    // The stored pair is ant, fox, so the fox has to appear as the head and the ant as the body.
    EXPECT_EQ(editor->head(1, 0), Id(animalName::fox));
    EXPECT_EQ(editor->body(1, 0), Id(animalName::ant));
    // Slot 1 already holds the pure ant of the stored wave. The wolf replaces it, so the wave
    // still has two animals after saving.
    Fill(1, Id(animalName::wolf), -1);
    editor->SaveLevel();
    const SandboxLevelData same = Stored("Old");
    EXPECT_TRUE(same.uploaded) << "saved again under its name: still shared";
    EXPECT_EQ(same.gameVersionNeeded, 3) << "and still for the version it was made with";
    EXPECT_EQ(same.music_index, 1) << "the second track, shown as the chooser's third option";
    EXPECT_EQ(same.map, PlacerStateType::ring);
    ASSERT_EQ(same.ondate.size(), 2u);
    EXPECT_EQ(same.ondate[1].enemyAnimals.size(), 2u);
    EXPECT_EQ(same.ondate[1].enemyAnimals[1], (Animal{Id(animalName::wolf), Id(animalName::wolf)}));

    // Looked up afresh after the save, not reused from above.
    entry = Entry(menu, "Old");
    ASSERT_NE(entry, nullptr);
    entry->GetComponent<Button>()->onClick.Invoke();
    menu->edit->onClick.Invoke();
    // No frames are stepped after the edit press, so the level must already be in the editor when
    // the name is changed.
    Name("New");
    editor->SaveLevel();
    // The old file stays beside the new one: a new name makes a copy, not a move.
    EXPECT_EQ(LevelFiles(), (std::vector<std::string>{"_New.bwc", "_Old.bwc"}));
    const SandboxLevelData renamed = Stored("New");
    EXPECT_FALSE(renamed.uploaded);
    EXPECT_EQ(renamed.gameVersionNeeded, SandboxLevelData::runningGameVersion());
    // The waves come out equal, so the copy also carries the wolf added in the first edit.
    EXPECT_EQ(renamed.ondate, same.ondate);
    EXPECT_EQ(menu->entries().size(), 2u);
}

// The level is listed and can be selected, but the edit button refuses it before the sheet opens.
TEST_F(LevelEditorTest, ALevelTooBigForTheGridsIsNotOpenedInTheEditor) {
    // Twenty-one waves are one more than the editor can page through. Each holds a single animal,
    // so the number of waves is what makes it too big.
    SandboxLevelData big("", 0, "Big", "01/01/2026", PlacerStateType::ring, -1,
                         std::vector<Ondata>(21, Ondata{{{1, 1}}, ArmyPlaceType::row}));
    ASSERT_TRUE(PersistenData::SaveLevelFile(big));
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(Entry(menu, "Big"), nullptr);
    Entry(menu, "Big")->GetComponent<Button>()->onClick.Invoke();
    menu->edit->onClick.Invoke();
    EXPECT_FALSE(menu->IsLevelEditorOpen());
    EXPECT_TRUE(Told(*Language::GetText("level_too_big_to_edit")));
    // Compares the whole stored level, so dropping the last wave or changing any compared field
    // would show.
    EXPECT_EQ(Stored("Big"), big) << "nothing cut short";
}

TEST_F(LevelEditorTest, SharingWritesTheLevelIntoTheExportFolderAndMarksItShared) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    Fill(0, Id(animalName::wolf), Id(animalName::goat));
    Name("Gift");
    // Not preceded by a save: Share has to store the level in the sandbox folder as well as write
    // the exported copy, and both are read below.
    editor->Share();
    // Already false when the call returns, with no frame stepped in between.
    EXPECT_FALSE(CustomLevelMaker::uploading);
    const std::string exported = LevelExchange::exportPath() + "/_Gift.bwc";
    // Read back as a level, so a file that exists but cannot be parsed fails here too.
    const auto file = PersistenData::ReadLevelFile(exported);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->ondate, Stored("Gift").ondate);
    EXPECT_TRUE(Stored("Gift").uploaded);
    EXPECT_TRUE(Told(exported)) << "the player is told where the file went";
    ASSERT_NE(Entry(menu, "Gift"), nullptr);
    // The mark is the fourth child of a list entry; a change in the order of the children breaks
    // this index.
    EXPECT_TRUE(Entry(menu, "Gift")->transform()->GetChild(3)->gameObject()->activeSelf()) << "marked shared in the list";
}

// One good file and one that is no level lie in the same folder, so the refused one must not keep
// the other from being taken in.
TEST_F(LevelEditorTest, OpeningTheMenuTakesInTheImportFolderAndReportsAFileItRefuses) {
    const SandboxLevelData gift("", 0, "Gift", "02/02/2026", PlacerStateType::desert, -1,
                                {Ondata{{{Id(animalName::wolf), Id(animalName::wolf)}}, ArmyPlaceType::row}});
    const std::string in = LevelExchange::importPath();
    // Written straight into the import folder, under a file name that differs from the level's.
    // The success message below names the level, "Gift", while the refusal names the file,
    // "junk.bwc".
    ASSERT_TRUE(SaveFormat::WriteFile(in + "/gift.bwc", gift.ToNrbf()));
    { std::ofstream(in + "/junk.bwc") << "not a level"; }
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(Entry(menu, "Gift"), nullptr);
    EXPECT_TRUE(Told(*Language::GetText("level_imported") + " Gift"));
    EXPECT_TRUE(Told(*Language::GetText("level_import_failed") + " junk.bwc"));
    // An imported file leaves the folder, so the next opening does not meet it again.
    EXPECT_FALSE(std::filesystem::exists(in + "/gift.bwc"));
    EXPECT_TRUE(std::filesystem::exists(in + "/junk.bwc")) << "left where it was";
}

// OpenMenu is not used here, so the fixture's editor pointer stays null and the checks go through
// the menu itself.
TEST_F(LevelEditorTest, TheStartOptionOpensTheEditorOnceTheMainMenuIsUp) {
    EXPECT_EQ(launch::ParseStartMenu("sandbox"), launch::StartMenu::sandbox);
    EXPECT_EQ(launch::ParseStartMenu("level-editor"), launch::StartMenu::levelEditor);
    EXPECT_FALSE(launch::ParseStartMenu("editor").has_value());
    // Asked for before the menu scene is loaded; the request has to wait until there is a menu to
    // open.
    launch::OpenAtStart(launch::StartMenu::levelEditor);
    ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
    ASSERT_TRUE(StepUntil(
        [] {
            // Fetched anew on each step, because there is no menu instance until the scene has
            // come up.
            SandboxScreen* menu = MenuGui::instance() ? MenuGui::instance()->sandbox() : nullptr;
            return menu && Idle(menuGUIType::sandboxMenu) && menu->IsLevelEditorOpen();
        },
        30.0f));
    // More frames after the editor has opened, to catch a request that is carried out again or a
    // sheet that closes by itself.
    world.StepFrames(30);
    EXPECT_TRUE(MenuGui::instance()->sandbox()->IsLevelEditorOpen()) << "opened once, and left open";
}

// Name and wave are both valid here, so the folder is the sole reason for the save to fail.
TEST_F(LevelEditorTest, ASaveThatCannotBeWrittenSaysSoAndKeepsThePanelOpen) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    Fill(0, Id(animalName::wolf), -1);
    Name("Stuck");
    CTools::ColorMessList().clear();
    {
        // Lasts for this block; the folder must be writable again before SaveLevel is called
        // further down.
        test::UnwritableFolder locked(PersistenData::sandboxPath());
        EXPECT_FALSE(editor->Save().has_value());
    }
    EXPECT_TRUE(Told(*Language::GetText("level_save_failed")));
    EXPECT_TRUE(menu->IsLevelEditorOpen());
    EXPECT_EQ(editor->head(0, 0), Id(animalName::wolf)) << "nothing is lost";
    // A failed write must not leave a partial file behind either.
    EXPECT_TRUE(LevelFiles().empty());
    // Nothing is entered again, so this save also proves that the name and the wave outlived the
    // failure.
    editor->SaveLevel();
    EXPECT_EQ(LevelFiles(), std::vector<std::string>{"_Stuck.bwc"}) << "and it saves once it can";
}

// Follows a level the whole way: made in the editor, picked from the list, handed over as waves
// and opened as a battle.
TEST_F(LevelEditorTest, AThreeWaveLevelMadeInTheEditorIsListedAndPlayed) {
    SandboxScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    NewLevel(menu);
    Fill(0, Id(animalName::goat), -1);
    Fill(1, Id(animalName::deer), Id(animalName::ant));
    // Option 3 is the row formation; the second wave is left alone and has to come out as
    // standard, and option 1 on the third is the circle.
    editor->formationDropdown->SetValue(3);
    editor->next->onClick.Invoke();
    // The same species in both choosers is another way to a pure animal.
    Fill(0, Id(animalName::crab), Id(animalName::crab));
    editor->next->onClick.Invoke();
    Fill(0, Id(animalName::fox), -1);
    Fill(1, Id(animalName::wolf), Id(animalName::goose));
    Fill(2, Id(animalName::ant), -1);
    editor->formationDropdown->SetValue(1);
    Name("Three Waves");
    editor->SaveLevel();
    SandboxLevel* entry = Entry(menu, "Three Waves");
    ASSERT_NE(entry, nullptr);
    entry->GetComponent<Button>()->onClick.Invoke();
    menu->play->onClick.Invoke();
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Sandbox);
    // The waves are handed over during the press itself, so they can be checked before any frame
    // of the battle is loaded.
    ASSERT_EQ(GameModeManager::waves.size(), 3u);
    EXPECT_EQ(GameModeManager::waves[0].enemyDeployment, ArmyPlaceType::row);
    EXPECT_EQ(GameModeManager::waves[1].enemyDeployment, ArmyPlaceType::standard);
    EXPECT_EQ(GameModeManager::waves[2].enemyDeployment, ArmyPlaceType::circle);
    EXPECT_EQ(GameModeManager::waves[2].enemyAnimals.size(), 3u);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 20.0f)) << "the level's battle opens";
}

}  // namespace
}  // namespace bw
