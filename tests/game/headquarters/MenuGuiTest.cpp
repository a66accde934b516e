// The headquarters' menu rules on a small menu layer built here: the slide and its deadline, one
// transition at a time, the main menu's positions and focus, the 3 s quit guard, the way back, and
// the headquarters offered to the lower layers only while its controller lives.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/headquarters/BackButton.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MainMenuScreen.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bw {
namespace {

// The length of an ordinary frame here, a sixtieth of a second. Loops below count in it, so 30
// steps are half a second and 90 are a second and a half.
constexpr float kFrame = 1.0f / 60.0f;

// Builds a miniature menu layer: a main menu with six named children and two submenus, each with a
// back button that slides. A test sends requests to gui or through HeadquartersLink, lets frames
// pass with Settle or StepTo, then reads the open menu's type, the panels' active flags and the
// buttons' positions.
class MenuRules : public test::WorldTest {
protected:
    void SetUp() override {
        // Comes before the menus because opening one moves the focus, which the first test reads
        // back through EventSystem::current().
        world.Spawn("EventSystem")->AddComponent<EventSystem>();
        root = world.Spawn("MenuRoot");
        root->SetActive(false);  // wired before it wakes, as the scene's builder does
        RectTransform::Of(root);
        gui = root->AddComponent<MenuGui>();

        GameObject* panel = Child(root, "MainMenu");
        auto* main = panel->AddComponent<MainMenuScreen>();
        main->panel = panel;
        // The names are part of the setup: tests find these objects by path, and
        // GetUIPosByMenuName is asked for b_sb by its name.
        for (const char* name : {"title", "b_sp", "b_mp", "b_sb", "editArmy", "quit"}) {
            GameObject* button = Child(panel, name);
            button->AddComponent<Button>();
            main->buttons.push_back(RectTransform::Of(button));
            // name is a plain char pointer, so it is wrapped in a string to compare the text and
            // not the addresses.
            if (std::string(name) == "b_sp") main->focus = button;
            // Whether this object is active decides where b_sb goes, which the sandbox button test
            // checks by switching it on and off.
            if (std::string(name) == "b_mp") main->multiplayerButton = button;
        }
        gui->mainMenu = main;

        for (auto [type, name] : {std::pair{menuGUIType::singleplayerMenu, "Singleplayer"},
                                  std::pair{menuGUIType::editArmyMenu, "inventoryAnimals"}}) {
            GameObject* sub = Child(root, name);
            auto* screen = sub->AddComponent<MenuScreen>();
            screen->type = type;
            screen->panel = sub;
            GameObject* back = Child(sub, "back");
            screen->back = back->AddComponent<Button>();
            back->AddComponent<BackButton>();
            screen->focus = back;
            // Wires the way back: a click on this button makes the same OpenMainMenu request a
            // test could make directly.
            screen->back->onClick.AddListener([this] { gui->OpenMainMenu(); });
            // The two ends are what tests read back: x is 70 once the menu is open and -70 once it
            // has closed again.
            screen->slides.push_back({RectTransform::Of(back), Vector2(-70.0f, 0.0f), Vector2(70.0f, 0.0f), 0.25f});
            // The enum value is the slot in screens, so type and panel have to be paired correctly
            // in the list above.
            gui->screens[static_cast<size_t>(type)] = screen;
        }
        root->SetActive(true);
        // One step and no more, because the first test expects the main menu to be still on its
        // way in. Tests that need idle menus call Settle themselves.
        world.Step(kFrame);  // the controller starts
    }

    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* child = world.Spawn(name, parent);
        RectTransform::Of(child);
        return child;
    }
    // The path is relative to root, with names parted by slashes, and must exist, since the result
    // of Find is used unchecked. It also reaches children of closed panels, as the back button
    // test needs.
    Vector2 At(const std::string& path) const {
        return RectTransform::Of(root->transform()->Find(path)->gameObject())->anchoredPosition();
    }
    // Steps until the menus are idle (a few seconds at most).
    void Settle() {
        // Waits on both signs of activity, the transition and the slide deadline. The cap is 600
        // frames, or 10 s; reaching it fails nothing here, so the expectations that follow have to
        // notice a menu that is stuck.
        for (int i = 0; i < 600 && (MenuGui::menuBusy() || MenuGui::somethingIsMoving()); ++i) world.Step(kFrame);
        world.Step(kFrame);
    }
    // Lands on the given time by cutting the last step: 0.01 s before the goal it steps 0.01, not
    // a full frame. The small tolerance avoids a sliver of a step from float rounding. A time
    // already past steps nothing.
    void StepTo(float gameTime) {
        while (Time::time() + 1e-4f < gameTime) world.Step(std::min(kFrame, gameTime - Time::time()));
    }

    GameObject* root = nullptr;
    MenuGui* gui = nullptr;
};

TEST_F(MenuRules, TheControllerOpensTheMainMenuWithItsButtonsInPlaceAndFocusOnSingleplayer) {
    EXPECT_TRUE(MenuGui::menuBusy()) << "the main menu is on its way in from the first frame";
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::none);
    Settle();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::mainMenu);
    EXPECT_FALSE(MenuGui::menuBusy());
    EXPECT_EQ(At("MainMenu/title"), Vector2(0.0f, -76.0f));
    EXPECT_EQ(At("MainMenu/editArmy"), Vector2(-240.0f, 150.0f));
    EXPECT_EQ(At("MainMenu/b_sp"), Vector2(0.0f, 25.0f)) << "b_sp does not move";
    EXPECT_EQ(At("MainMenu/b_sb"), Vector2(200.0f, 100.0f)) << "b_mp shows, so b_sb takes its place beside it";
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), root->transform()->Find("MainMenu/b_sp")->gameObject());
}

TEST_F(MenuRules, TheSandboxButtonsPlaceDependsOnWhetherTheMultiplayerButtonShows) {
    Settle();
    struct Case {
        bool multiplayerShown;
        Vector2 hidden;
        Vector2 shown;
    };
    for (const Case& c : {Case{true, Vector2(520.0f, 40.0f), Vector2(200.0f, 100.0f)},
                          Case{false, Vector2(200.0f, -80.0f), Vector2(140.0f, 100.0f)}}) {
        root->transform()->Find("MainMenu/b_mp")->gameObject()->SetActive(c.multiplayerShown);
        // Asked straight after the switch with no frame between, so the place has to be worked out
        // from the button's present state. Entry 0 is the hidden position, entry 1 the shown one.
        const auto place = gui->GetUIPosByMenuName("b_sb");
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ((*place)[0], c.hidden) << c.multiplayerShown;
        EXPECT_EQ((*place)[1], c.shown) << c.multiplayerShown;
    }
    EXPECT_FALSE(gui->GetUIPosByMenuName("nowhere").has_value());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Child called 'nowhere' missing!"));
}

TEST_F(MenuRules, OfTwoMenuRequestsInOneFrameOnlyTheFirstIsActedOn) {
    Settle();
    // No step separates the three calls, so the first must already block the others before any
    // frame runs.
    gui->OpenSPMenu();
    gui->OpenEditArmyMenu();
    gui->Quit();
    Settle();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::singleplayerMenu);
    EXPECT_TRUE(root->transform()->Find("Singleplayer")->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->Find("inventoryAnimals")->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->Find("MainMenu")->gameObject()->activeSelf()) << "the main menu closed first";
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(At("Singleplayer/back"), Vector2(70.0f, 0.0f));
}

TEST_F(MenuRules, TheBackButtonOfTheOpenMenuLeadsBackToTheMainMenu) {
    Settle();
    EXPECT_FALSE(BackButton::OnBackButtonClick()) << "the main menu has no way back";
    gui->OpenSPMenu();
    Settle();
    HeadquartersLink* headquarters = SceneService<HeadquartersLink>();
    ASSERT_NE(headquarters, nullptr);
    CTools::loadingState = true;
    EXPECT_FALSE(headquarters->Back()) << "nothing goes back while a loading runs";
    // Has to be cleared before the second Back, which would otherwise be refused as well.
    CTools::loadingState = false;
    EXPECT_TRUE(headquarters->Back());
    Settle();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::mainMenu);
    EXPECT_FALSE(root->transform()->Find("Singleplayer")->gameObject()->activeSelf());
    EXPECT_EQ(At("Singleplayer/back"), Vector2(-70.0f, 0.0f)) << "the back button slid out first";
}

TEST_F(MenuRules, ASlideNeverShortensTheDeadlineOfOneStillRunning) {
    Settle();
    GameObject* panel = Child(root, "panel");
    const Ref<RectTransform> rect = RectTransform::Of(panel);
    const float start = Time::time();
    gui->StartCoroutine(DoPanelSlide(rect, Vector2(0.0f, 0.0f), Vector2(100.0f, 0.0f), 0.375f));
    gui->StartCoroutine(DoPanelSlide(Ref<RectTransform>(RectTransform::Of(Child(root, "other"))), Vector2::zero,
                                     Vector2(10.0f, 0.0f), 0.25f));
    // Read before any step, so a slide sets its deadline as soon as it is started. The second
    // would end at start + 0.25, which is earlier and must not replace start + 0.375.
    EXPECT_FLOAT_EQ(MenuGui::currentGameTime(), start + 0.375f);
    EXPECT_TRUE(MenuGui::somethingIsMoving());
    // 0.2 of 0.375 s is about 53 units of the 100. The bounds of 40 and 60 leave room for a
    // frame's lag.
    StepTo(start + 0.2f);
    const float x = rect->anchoredPosition().x;
    EXPECT_GT(x, 40.0f);
    EXPECT_LT(x, 60.0f) << "halfway along a straight line";
    StepTo(start + 0.3f);
    EXPECT_TRUE(MenuGui::somethingIsMoving()) << "the shorter slide has ended, the longer has not";
    StepTo(start + 0.4f);
    world.Step(kFrame);
    EXPECT_FALSE(MenuGui::somethingIsMoving());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100.0f, 0.0f)) << "it ends exactly at its end";
}

TEST_F(MenuRules, ASlideWhosePanelGoesEndsQuietly) {
    Settle();
    GameObject* panel = Child(root, "panel");
    gui->StartCoroutine(DoPanelSlide(Ref<RectTransform>(RectTransform::Of(panel)), Vector2(100.0f, 0.0f), 1.0f));
    // Gets the slide under way, so that the panel goes in the middle of it. The 90 frames
    // afterwards outlast its full second.
    world.Step(kFrame);
    GameObject::Destroy(panel);
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, ""));
}

TEST_F(MenuRules, AQuitIsActedOnOnlyThreeWholeSecondsAfterTheRequestBefore) {
    Settle();
    StepTo(10.7f);
    gui->Quit();
    // The fraction is dropped: 10.7 counts as 10, and 10 + 3 is 13.
    EXPECT_EQ(gui->quitRequestTime, 13);
    // The first request is acted on: the menu closes and the screen fades, then the game ends.
    Settle();
    // The menus fall idle before the game ends, so Settle alone is not enough and half a second
    // more is given.
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_TRUE(Application::isQuitting());
    Application::Quit();  // still quitting; the guard is what is tested next
}

TEST_F(MenuRules, QuitRequestsInsideTheGuardAreIgnoredButMoveItOn) {
    Settle();
    // Set by hand because a real earlier request would be acted on and end the game.
    gui->quitRequestTime = 13;  // as a request at 10.7 s leaves it
    StepTo(12.9f);
    gui->Quit();
    // 12.9 is before 13, so the request is refused, yet it still moves the guard to 12 + 3 = 15.
    EXPECT_EQ(gui->quitRequestTime, 15);
    Settle();
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::mainMenu) << "an ignored request leaves the menu open";
    // Just past 15, so this request counts, though only 2.2 s have gone by since the last one: the
    // guard works in whole seconds.
    StepTo(15.1f);
    gui->Quit();
    EXPECT_EQ(gui->quitRequestTime, 18);
    Settle();
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(MenuRules, TheHeadquartersIsOfferedOnlyWhileItsControllerLives) {
    HeadquartersLink* headquarters = SceneService<HeadquartersLink>();
    ASSERT_NE(headquarters, nullptr);
    EXPECT_FALSE(headquarters->HasHeadquartersCamera()) << "no headquarters camera in this layer yet";
    GameObject* camera = world.Spawn("Main Camera");
    camera->AddComponent<MainMenuCamera>();
    EXPECT_TRUE(headquarters->HasHeadquartersCamera());
    Settle();
    // Takes effect within the call; the checks below run without a step.
    headquarters->CloseAllMenus();
    EXPECT_EQ(MenuGui::_menuGUIType(), menuGUIType::none);
    EXPECT_FALSE(root->transform()->Find("MainMenu")->gameObject()->activeSelf());

    // A newer provider stays when the old controller goes.
    struct Other final : HeadquartersLink {
        void CloseAllMenus() override {}
        bool HasHeadquartersCamera() override { return false; }
        void SetMenuEnabled(bool) override {}
        void SetLoading(bool) override {}
        bool Back() override { return false; }
    };
    // Replaces the controller's registration while the controller is still alive. When root goes,
    // the controller must leave the service alone, as it is no longer its own.
    Other* other = world.world().Provide<HeadquartersLink, Other>();
    GameObject::Destroy(root);
    world.Step(kFrame);
    EXPECT_EQ(SceneService<HeadquartersLink>(), other);
    // The controller left this provider in place, so the test withdraws it itself.
    world.world().Withdraw<HeadquartersLink>();
    EXPECT_EQ(MenuGui::instance(), nullptr);
}

// Uses a bare world without the fixture, and the root is active when MenuGui is added, so the
// service is there at once, before any step and with no screens wired.
TEST(MenuRulesAlone, TheControllerWithdrawsItsOwnServiceWhenItGoes) {
    test::HeadlessWorld world;
    GameObject* root = world.Spawn("MenuRoot");
    root->AddComponent<MenuGui>();
    EXPECT_NE(SceneService<HeadquartersLink>(), nullptr);
    GameObject::Destroy(root);
    world.Step(kFrame);
    EXPECT_EQ(SceneService<HeadquartersLink>(), nullptr);
}

}  // namespace
}  // namespace bw
