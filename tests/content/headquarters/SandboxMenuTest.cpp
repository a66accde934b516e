// The sandbox menu in the headquarters as the game builds it: the stored levels listed 200 apart,
// the level buttons waiting for a selection and greying out again after each use, a level played
// in the sandbox mode or refused when it needs a newer game, and a level deleted only after its
// question is answered yes.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/headquarters/ContentExpander.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxLevel.h"
#include "game/modes/SandboxMenu.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"
#include "tests/content/headquarters/HeadquartersFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace bw {
namespace {

// Levels go through real files: a test stores them, the menu lists them from disk, and a deletion
// is checked on disk again.
class SandboxMenuTest : public test::HeadquartersFixture {
protected:
    SandboxMenuTest() : HeadquartersFixture(21) {}

    // Builds the same level for the same arguments, so a test can call it again for the expected
    // value instead of keeping a copy.
    static SandboxLevelData Level(const std::string& name, int32_t versionNeeded = 3) {
        Ondata wave;
        wave.enemyAnimals = {Animal{1, 1}, Animal{2, 5}};
        wave.enemyDeployment = ArmyPlaceType::standard;
        SandboxLevelData level("Tester", 0, name, "01/02/2027", PlacerStateType::island, -1, {wave});
        // Not a constructor argument, so it has to be set afterwards.
        level.gameVersionNeeded = versionNeeded;
        return level;
    }
    // The headquarters with the given levels stored, and its sandbox menu open.
    SandboxScreen* OpenWith(const std::vector<SandboxLevelData>& levels) {
        // The levels are saved between loading the headquarters and opening the menu, as the list
        // is filled from disk on opening. The result may be null, and callers must check it before
        // use.
        OpenHeadquarters();
        for (const SandboxLevelData& level : levels) EXPECT_TRUE(PersistenData::SaveLevelFile(level));
        MenuGui::instance()->OpenSBMenu();
        EXPECT_TRUE(StepUntil([] { return Idle(menuGUIType::sandboxMenu); }, 5.0f));
        return MenuGui::instance() ? MenuGui::instance()->sandbox() : nullptr;
    }
    // A missing button counts as off, so a check for an enabled one fails instead of crashing.
    static bool On(const Ref<Button>& button) { return button && button->interactable(); }
    static void ExpectLevelButtons(SandboxScreen* menu, bool play, bool edit, bool del) {
        EXPECT_EQ(On(menu->play), play);
        EXPECT_EQ(On(menu->edit), edit);
        EXPECT_EQ(On(menu->deleteButton), del);
    }
    // The path is optional and is tested before the disk is asked.
    static bool LevelFileExists(const SandboxLevelData& level) {
        const auto path = PersistenData::LevelFilePath(level.fileName());
        return path && std::filesystem::exists(*path);
    }
};

// Entry i stands at 120 + 200 * i, which gives 120, 320 and 520. The width is 200 for each entry
// plus 20: 3 * 200 + 20 = 620.
TEST_F(SandboxMenuTest, ThreeLevelsStand200ApartFrom120AndTheListIs620Wide) {
    SandboxScreen* menu = OpenWith({Level("Alpha"), Level("Bravo"), Level("Charlie")});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries().size(), 3u);
    std::vector<float> xs;
    for (const Ref<SandboxLevel>& entry : menu->entries()) xs.push_back(RectTransform::Of(entry->gameObject())->anchoredPosition().x);
    // Sorted because the test is about the spacing, not about which level comes first in the list.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{120.0f, 320.0f, 520.0f}));
    EXPECT_FLOAT_EQ(menu->content->sizeDelta().x, 620.0f);
    EXPECT_FALSE(menu->emptyHint->activeSelf()) << "levels to show";
    // Read from the text each entry shows, its first child, not from the level data behind it.
    std::vector<std::string> names;
    for (const Ref<SandboxLevel>& entry : menu->entries())
        names.push_back(entry->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_NE(SceneService<SandboxMenu>(), nullptr) << "the entries have their menu while the headquarters is loaded";
}

// The level buttons from the opening on: off until an entry is pressed; pressed, play, edit and
// delete come on (a level made here); play clears the selection again.
TEST_F(SandboxMenuTest, TheLevelButtonsWaitForASelectionAndPlayingClearsIt) {
    SandboxScreen* menu = OpenWith({Level("Alpha")});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries().size(), 1u);
    // The starting state: a level is listed, but none is selected yet.
    ExpectLevelButtons(menu, false, false, false);
    SandboxLevel* entry = menu->entries()[0].get();
    entry->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(SandboxLevel::selectedLevel(), entry);
    ExpectLevelButtons(menu, true, true, true);
    EXPECT_TRUE(On(menu->add)) << "the level editor makes new levels";

    menu->play->onClick.Invoke();
    // Cleared during the press, before the battle has loaded.
    EXPECT_EQ(SandboxLevel::selectedLevel(), nullptr);
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Sandbox);
    EXPECT_EQ(GameModeManager::levelIndex, -1);
    // Compared with a freshly built level, so the waves must have come through the file and the
    // list unchanged.
    EXPECT_EQ(GameModeManager::waves, Level("Alpha").ondate);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 20.0f)) << "the level's battle opens";
    EXPECT_EQ(SceneService<SandboxMenu>(), nullptr) << "gone with the headquarters";
}

TEST_F(SandboxMenuTest, ALevelForANewerGameIsRefusedAndNothingStarts) {
    // One above the running version, worked out at run time, so the test still holds when the
    // game's version goes up.
    SandboxScreen* menu = OpenWith({Level("Future", SandboxLevelData::runningGameVersion() + 1)});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries().size(), 1u);
    // Set to another mode first, so that a refused level which still switched to sandbox would
    // show.
    GameModeManager::gameMode = GameModeType::Campaign;
    menu->entries()[0]->GetComponent<Button>()->onClick.Invoke();
    menu->play->onClick.Invoke();
    bool refused = false;
    for (const ColorMess& m : CTools::ColorMessList()) refused |= m.GetMess() == Language::UpdateRequiredMessage();
    EXPECT_TRUE(refused);
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign);
    // A refusal uses up the selection just as playing does, which is why the level buttons are
    // expected off again.
    EXPECT_EQ(SandboxLevel::selectedLevel(), nullptr);
    ExpectLevelButtons(menu, false, false, false);
    // Time for a battle to start by mistake; the menu must still be at rest afterwards.
    world.StepFrames(60);
    EXPECT_TRUE(Idle(menuGUIType::sandboxMenu)) << "still in the menu";
}

// Goes through the question three ways in turn: asked with nothing selected, answered no, and
// answered yes. Each step builds on the files and entries the one before has left.
TEST_F(SandboxMenuTest, DeletingAsksFirstAndOnlyYesRemovesTheFile) {
    const SandboxLevelData alpha = Level("Alpha");
    const SandboxLevelData bravo = Level("Bravo");
    SandboxScreen* menu = OpenWith({alpha, bravo});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries().size(), 2u);
    // Selects a level the way a player does and returns the current selection. The list is read on
    // each call, so it also works after an entry has been removed.
    const auto pick = [&](const std::string& name) {
        for (const Ref<SandboxLevel>& entry : menu->entries())
            if (entry->levelData.levelName == name) entry->GetComponent<Button>()->onClick.Invoke();
        return SandboxLevel::selectedLevel();
    };
    // The same object is shown and hidden throughout, so one pointer serves the whole test.
    GameObject* question = menu->confirmDelete->gameObject();

    menu->deleteButton->onClick.Invoke();
    EXPECT_FALSE(question->activeSelf()) << "nothing selected, nothing asked";

    ASSERT_NE(pick("Alpha"), nullptr);
    menu->deleteButton->onClick.Invoke();
    EXPECT_TRUE(question->activeSelf());
    EXPECT_EQ(menu->confirmText->text(), Language::DeleteLevelQuestion());
    // Lets the question finish its way in before its position is compared.
    world.StepFrames(30);
    EXPECT_EQ(menu->confirmDelete->anchoredPosition(), menu->questionShown);
    question->transform()->Find("no")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    // Answering no also drops the selection, so the level has to be picked again before the second
    // attempt.
    EXPECT_EQ(SandboxLevel::selectedLevel(), nullptr);
    world.StepFrames(30);
    EXPECT_FALSE(question->activeSelf()) << "answered no: the question goes";
    EXPECT_TRUE(LevelFileExists(alpha));
    EXPECT_EQ(menu->entries().size(), 2u);

    ASSERT_NE(pick("Alpha"), nullptr);
    menu->deleteButton->onClick.Invoke();
    question->transform()->Find("yes")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    // No frames are stepped after the answer: the file and the list entry must both be gone when
    // the press returns.
    EXPECT_FALSE(LevelFileExists(alpha));
    EXPECT_TRUE(LevelFileExists(bravo));
    ASSERT_EQ(menu->entries().size(), 1u);
    EXPECT_EQ(menu->entries()[0]->levelData.levelName, "Bravo");
    // One entry is left: 200 + 20 = 220. Counting the removed one as well would give 420.
    EXPECT_FLOAT_EQ(menu->content->sizeDelta().x, 220.0f) << "re-measured without the entry on its way out";
    ExpectLevelButtons(menu, false, false, false);

    // Its file gone behind the menu's back: nothing to delete, the list shown as it is.
    ASSERT_NE(pick("Bravo"), nullptr);
    ASSERT_TRUE(PersistenData::DeleteLevelFile(bravo.fileName()));
    // Called directly, without the question, to reach the deletion while its file is already
    // missing. The entry still has to leave the list.
    menu->ConfirmDeleteSelectedSBMission();
    EXPECT_TRUE(menu->entries().empty());
    // Without entries just the fixed 20 remains.
    EXPECT_FLOAT_EQ(menu->content->sizeDelta().x, 20.0f);
    EXPECT_TRUE(menu->emptyHint->activeSelf()) << "the empty list says how levels get there";
}

// More levels than the view shows: an entry reached with the keys is brought into the view, the
// first one again on the way back.
TEST_F(SandboxMenuTest, AnEntryReachedWithTheKeysIsScrolledIntoTheView) {
    std::vector<SandboxLevelData> levels;
    // Eight entries make the list 8 * 200 + 20 = 1620 wide, more than the view can show at once.
    for (const char* name : {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}) levels.push_back(Level(name));
    SandboxScreen* menu = OpenWith(levels);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries().size(), 8u);
    // The view is the content's parent. It stays in place while the content moves, so its
    // rectangle is measured once.
    const Rect view = RectTransform::Of(menu->content->transform()->parent()->gameObject())->screenRect();
    // Checks the left and right edges alone, with half a unit of tolerance for rounding.
    const auto inView = [&](SandboxLevel* entry) {
        const Rect r = RectTransform::Of(entry->gameObject())->screenRect();
        return r.x >= view.x - 0.5f && r.xMax() <= view.xMax() + 0.5f;
    };
    // The outermost entries are found by their position, since the order of the list need not
    // match the order on screen.
    SandboxLevel* last = menu->entries()[0].get();
    SandboxLevel* first = last;
    for (const Ref<SandboxLevel>& entry : menu->entries()) {
        const float x = RectTransform::Of(entry->gameObject())->anchoredPosition().x;
        if (x > RectTransform::Of(last->gameObject())->anchoredPosition().x) last = entry.get();
        if (x < RectTransform::Of(first->gameObject())->anchoredPosition().x) first = entry.get();
    }
    // Without this the next check could pass with no scrolling at all.
    ASSERT_FALSE(inView(last)) << "the list is longer than its view";
    // Selected through the event system, not pressed, because moving the selection is what has to
    // scroll the list.
    EventSystem::current()->SetSelectedGameObject(last->gameObject());
    world.StepFrames(2);
    EXPECT_TRUE(inView(last));
    // The list now stands at its far end, so reaching the first entry requires scrolling the other
    // way.
    EventSystem::current()->SetSelectedGameObject(first->gameObject());
    world.StepFrames(2);
    EXPECT_TRUE(inView(first));
}

// Along either axis: a tenth of an element plus one per active entry, and the axis's scroll bar
// (the list's second child across, its third up and down) back at its start.
TEST(ContentExpanderTest, MeasuresTheActiveEntriesAndResetsTheAxissScrollBar) {
    // Needs no headquarters: a small list is built by hand, with the child order the expander
    // looks for.
    test::HeadlessWorld world;
    struct Case {
        ContentExpander::ExpandAxis axis;
        int active;
        int inactive;
        Vector2 size;
    };
    // With elements of 200 the fixed part is 20. Three active entries across give 20 + 600 = 620,
    // two up and down give 20 + 400 = 420, and none gives 20. Inactive entries add nothing, and
    // the other axis keeps its 50.
    for (const Case& c : {Case{ContentExpander::ExpandAxis::axisX, 3, 1, Vector2(620.0f, 50.0f)},
                          Case{ContentExpander::ExpandAxis::axisY, 2, 2, Vector2(50.0f, 420.0f)},
                          Case{ContentExpander::ExpandAxis::axisX, 0, 0, Vector2(20.0f, 50.0f)}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        GameObject* list = world.Spawn("list");
        RectTransform::Of(list);
        GameObject* view = world.Spawn("view");
        // Attached before the bars, which makes the view the first child and the bars the second
        // and third. The expander tells the bars apart by that position.
        view->transform()->SetParent(list->transform(), false);
        Scrollbar* bars[2];
        for (Scrollbar*& bar : bars) {
            GameObject* object = world.Spawn("bar");
            object->transform()->SetParent(list->transform(), false);
            bar = object->AddComponent<Scrollbar>();
            // Away from the start, so a reset to 0 can be told from a bar that was left alone.
            bar->SetValue(0.7f);
        }
        GameObject* content = world.Spawn("content");
        // Kept inactive while it is built, because measuring happens when it is shown; the
        // entries, axis and element size must all be in place by then.
        content->SetActive(false);
        content->transform()->SetParent(view->transform(), false);
        RectTransform::Of(content)->SetSizeDelta(Vector2(50.0f, 50.0f));
        for (int i = 0; i < c.active + c.inactive; ++i) {
            GameObject* entry = world.Spawn("entry");
            entry->transform()->SetParent(content->transform(), false);
            // The first entries are active and the remainder inactive, so the expander has to
            // count active ones and not simply children.
            entry->SetActive(i < c.active);
        }
        auto* expander = content->AddComponent<ContentExpander>();
        expander->contentExpandDirection = c.axis;
        expander->elementSize = 200;
        content->SetActive(true);  // measured when shown
        EXPECT_EQ(RectTransform::Of(content)->sizeDelta(), c.size);
        const bool across = c.axis == ContentExpander::ExpandAxis::axisX;
        // The bar of the measured axis goes back to 0 and the other keeps 0.7: across, that is the
        // first bar, otherwise the second.
        EXPECT_FLOAT_EQ(bars[0]->value(), across ? 0.0f : 0.7f);
        EXPECT_FLOAT_EQ(bars[1]->value(), across ? 0.7f : 0.0f);
        // Removes the whole tree at once, so the next case starts without leftovers.
        GameObject::DestroyImmediate(list);
    }
}

}  // namespace
}  // namespace bw
