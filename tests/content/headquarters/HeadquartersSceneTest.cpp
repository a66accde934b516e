// The game as a new player meets it, booted exactly as the game boots: the start-up scene goes on to
// the headquarters by itself, a first run ends with the first army owned, deployed, saved and
// standing in the garage, the main menu slides in with focus on its first button, the keys reach
// the menus, and a battle's way back lands in the headquarters again.
#include "content/field/FieldScene.h"
#include "content/headquarters/HeadquartersScene.h"
#include "content/ui/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/headquarters/MenuGui.h"
#include "game/modes/LevelStarter.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw {
namespace {

// Plays the game from its start-up scene or headquarters through scripted input and checks what a
// player would find. The helpers wait on menu state by stepping the world, and look up menu
// objects by their path below MenuRoot. Scene loads, menu transitions and fights take many frames,
// so the tests wait with StepUntil before they look at the result. The persisted data, the
// controller's army lists and the menu's state are static, and the tests read them directly. The
// world is stepped with this frame time except where StepFrames is called.
constexpr float kDt = 1.0f / 60.0f;

// Each test gets its own fixture and so a newly started world; nothing from an earlier test's
// scenes is counted on.
class Headquarters : public ::testing::Test {
protected:
    test::HeadlessWorld world{11, test::HeadlessWorld::Start::game};

    // The limit is in unscaled time, so a paused or slowed game can't stretch it. `done` is asked
    // before every step and once more at the end, so it has to stand being called repeatedly, also
    // after it has come true.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::unscaledTime() + seconds;
        while (!done() && Time::unscaledTime() < end) world.Step(kDt);
        return done();
    }
    // The instance is asked first because there is no menu while another scene is loaded, which
    // makes this usable while waiting across a scene change. A menu still in transition doesn't
    // count.
    static bool InMainMenu() {
        return MenuGui::instance() && MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy();
    }
    static bool InSingleplayerMenu() {
        return MenuGui::_menuGUIType() == menuGUIType::singleplayerMenu && !MenuGui::menuBusy();
    }
    // Gives null when either the root or the path below it is missing, so a test can assert on the
    // card or label by itself.
    static GameObject* Find(const std::string& path) {
        GameObject* root = GameObject::Find("MenuRoot");
        Transform* found = root ? root->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    static GameObject* Day(int day) { return Find("Singleplayer/Scroll/Viewport/Content/day" + std::to_string(day)); }
    // The name of the focused object, or an empty string when there is no event system or nothing
    // has focus; comparing it never needs a null check.
    static std::string Selected() {
        GameObject* selected = EventSystem::current() ? EventSystem::current()->currentSelectedGameObject() : nullptr;
        return selected ? selected->name() : "";
    }
};

TEST_F(Headquarters, AFirstRunGoesFromStartUpToTheMainMenuWithTheFirstArmyDeployedAndSaved) {
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartUpScene));
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f)) << "the headquarters opened by itself";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), headquarters::kMenuScene);
    EXPECT_EQ(Selected(), "b_sp");
    EXPECT_NE(SceneService<HeadquartersLink>(), nullptr) << "the headquarters is offered while it is loaded";

    ASSERT_TRUE(PersistenData::settings.has_value());
    // Compared with FirstArmy's own size, so changing the starting army doesn't break the test.
    // Owned, saved as deployed and standing in the garage are three separate lists, and all three
    // have to agree.
    EXPECT_EQ(PersistenData::myAnimals.size(), AnimalPlacerGarage::FirstArmy().size());
    EXPECT_EQ(PersistenData::settings->deployedArmy.size(), AnimalPlacerGarage::FirstArmy().size());
    EXPECT_EQ(CTools::deployedAnimals.size(), AnimalPlacerGarage::FirstArmy().size()) << "standing in the garage";
    EXPECT_TRUE(world.log().Contains("New army assigned!"));
    // Each unit has to stand within 12 of the origin along x and 10 along z.
    for (const DeployedAnimalInfo& placed : CTools::deployedAnimals) {
        const Vector3 at = placed.GetAnimalBody()->transform()->position();
        EXPECT_LE(std::abs(at.x), 12.0f);
        EXPECT_LE(std::abs(at.z), 10.0f);
    }
    EXPECT_TRUE(MenuGui::CheckArmyForBattle());

    // A second visit keeps the army and grants nothing more.
    ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
    // Waits for the army as well as the menu, so the counts below aren't taken from a garage that
    // is still empty.
    ASSERT_TRUE(StepUntil([] { return InMainMenu() && !CTools::deployedAnimals.empty(); }, 20.0f));
    // A second grant would make this larger than the first army.
    EXPECT_EQ(PersistenData::myAnimals.size(), AnimalPlacerGarage::FirstArmy().size());
    EXPECT_EQ(CTools::deployedAnimals.size(), AnimalPlacerGarage::FirstArmy().size());
}

// Goes into the singleplayer menu and back twice, once per way of going back, and only then tries
// Escape in the main menu. The same key has two meanings, and an open submenu takes precedence
// over pausing.
TEST_F(Headquarters, ReturnOpensAMenuAndEscapeOrTheGamepadsBGoBackBeforeTheyPause) {
    ScriptedInput& input = InputSystem::Get().UseScripted();
    const int pad = input.ConnectGamepad();
    ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));

    struct Way {
        const char* name;
        std::function<void()> back;
    };
    // Escape is a single tap, while the gamepad button is pressed and released around a step so
    // that one frame sees it held.
    for (const Way& way : {Way{"Escape", [&] { input.TapKey(KeyCode::Escape); }},
                           Way{"B", [&] {
                                   input.PressGamepadButton(pad, GamepadButton::East);
                                   world.Step(kDt);
                                   input.ReleaseGamepadButton(pad, GamepadButton::East);
                               }}}) {
        SCOPED_TRACE(way.name);
        // In the second round this also proves that going back returned the focus to the button
        // the player came from.
        ASSERT_EQ(Selected(), "b_sp");
        input.TapKey(KeyCode::Return);
        ASSERT_TRUE(StepUntil([] { return MenuGui::_menuGUIType() == menuGUIType::singleplayerMenu && !MenuGui::menuBusy(); },
                              5.0f));
        EXPECT_EQ(Selected(), "back");
        way.back();
        ASSERT_TRUE(StepUntil(InMainMenu, 5.0f));
        EXPECT_FALSE(CTools::isPaused) << "going back is not pausing";
        // Lets the input of this round pass before the next one presses Return.
        world.StepFrames(2);
    }
    // The main menu is idle and has nothing above it, so the key that went back a moment ago now
    // pauses.
    input.TapKey(KeyCode::Escape);
    world.StepFrames(2);
    EXPECT_TRUE(CTools::isPaused) << "with nothing to go back from, Escape pauses";
}

// The whole way a player takes: the singleplayer menu by keyboard, the newest mission chosen with the
// arrows, the battle fought to a win, the result's return touched, and the headquarters again with
// the prize on the counter and the next day's card shown.
TEST_F(Headquarters, AMissionChosenInTheSingleplayerMenuIsFoughtAndItsPrizeComesBackToTheHeadquarters) {
    ScriptedInput& input = InputSystem::Get().UseScripted();
    ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    ASSERT_TRUE(PersistenData::gameData.has_value());
    // A new campaign stands at 1, so day 1 is the newest mission. Winning it is what moves the
    // progress to 2 further down.
    ASSERT_EQ(PersistenData::gameData->CampaignProgresses(), 1);
    // The prize is checked as a difference, so the test doesn't depend on how much a new player
    // starts with.
    const int spBefore = PersistenData::gameData->SP;

    input.TapKey(KeyCode::Return);
    ASSERT_TRUE(StepUntil(InSingleplayerMenu, 5.0f));
    EXPECT_EQ(Selected(), "back");
    ASSERT_NE(Day(1), nullptr);
    ASSERT_NE(Day(31), nullptr) << "every campaign day has its card";
    EXPECT_TRUE(Day(1)->activeInHierarchy());
    // Asks for the card's own flag, which stays meaningful whatever its parents do; for a visible
    // card the whole chain above it has to be active too.
    EXPECT_FALSE(Day(2)->activeSelf()) << "days the campaign has not reached stay hidden";
    EXPECT_TRUE(Find("Singleplayer/randomMission")->activeInHierarchy());
    EXPECT_EQ(Day(1)->transform()->Find("Text")->gameObject()->GetComponent<Text>()->text(), Language::GetDayText(1));

    // The key is held for one frame and up for the next, so two moves in a row count as two
    // presses.
    const auto move = [&](KeyCode key) {
        input.PressKey(key);
        world.Step(kDt);
        input.ReleaseKey(key);
        world.Step(kDt);
    };
    // The path starts at "back", where the menu put the focus: up leads to the random mission and
    // right from there to the first day.
    move(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "randomMission");
    move(KeyCode::RightArrow);
    ASSERT_EQ(Selected(), "day1");
    input.TapKey(KeyCode::Return);
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 20.0f)) << "the battle opens";
    // The menu belongs to the headquarters scene, so its absence shows that the battle replaced
    // that scene.
    EXPECT_EQ(MenuGui::instance(), nullptr);
    EXPECT_EQ(GameModeManager::levelIndex, 1);
    // The condition does the fighting: each time it is asked, it kills the enemies now alive.
    // Waves that arrive later are caught on later frames, until the placer reports the end of the
    // game.
    ASSERT_TRUE(StepUntil(
        [] {
            for (const auto& unit : CTools::aliveAnimals)
                if (unit && unit->faction == factionType::enemy && unit->isAlive()) unit->GetKilled(nullptr);
            return AnimalPlacer::gameEnded;
        },
        40.0f))
        << "every wave falls";
    EXPECT_EQ(PersistenData::gameData->CampaignProgresses(), 2) << "the won newest day unlocks the next";

    GameObject* back = GameObject::Find("Canvas")->transform()->Find("battlePanel/endBattlePanel/ButtonReturn")->gameObject();
    // The button is looked up before its panel shows and then waited for, since a touch only makes
    // sense once it is active in the hierarchy.
    ASSERT_TRUE(StepUntil([back] { return back->activeInHierarchy(); }, 10.0f));
    // The touch goes to the middle of the button's rectangle on screen, so it passes through the
    // real pointer path. Finger down, two frames, finger up makes one tap.
    const Vector2 at = RectTransform::Of(back)->screenRect().center();
    input.TouchDown(0, at);
    world.StepFrames(2);
    input.TouchUp(0);
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f)) << "the result's return leads to the headquarters";
    // The win is worth 80: a player who began with 100 would now have 180. The label below has to
    // show the same sum, read from the reloaded headquarters.
    EXPECT_EQ(PersistenData::gameData->SP, spBefore + 80);
    GameObject* amount = Find("MainMenu/money/amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<Text>()->text(), std::to_string(spBefore + 80));

    // Opened by a direct call this time, as the keyboard way was covered above.
    MenuGui::instance()->OpenSPMenu();
    ASSERT_TRUE(StepUntil(InSingleplayerMenu, 5.0f));
    EXPECT_TRUE(Day(2)->activeInHierarchy());
    // Progress 2 uncovers day 2 and no more.
    EXPECT_FALSE(Day(3)->activeSelf());
}

// Leaves the headquarters for the flat field and returns, to show that both the menu and the
// service the headquarters offers live and end with its scene.
TEST_F(Headquarters, ABattlesWayBackLandsInTheHeadquarters) {
    ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    // The field scene has to be registered before it can be loaded by name.
    field::Register();
    ASSERT_TRUE(SceneManager::LoadScene(field::kFieldSceneName));
    world.StepFrames(5);
    EXPECT_EQ(MenuGui::instance(), nullptr);
    EXPECT_EQ(SceneService<HeadquartersLink>(), nullptr) << "the headquarters went with its scene";
    // Loading goes on over the following frames, so the wait below has to step the world for it to
    // finish.
    CTools::LoadLevelAsync("menu");
    ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), headquarters::kMenuScene);
}

}  // namespace
}  // namespace bw
