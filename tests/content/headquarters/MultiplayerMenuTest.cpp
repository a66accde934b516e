// The multiplayer menu in the headquarters as the game builds it: refused without an army, and with
// no match service behind it every way in tells the player so; a private match's wait ends on its
// own with the loading indicator gone and the menu usable again.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/headquarters/MenuGui.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"
#include "tests/content/headquarters/HeadquartersFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace bw {
namespace {

// The tests press the real buttons of the built menu and judge the outcome by the message feed,
// the loading flag and which panel is shown.
class MultiplayerMenuTest : public test::HeadquartersFixture {
protected:
    MultiplayerMenuTest() : HeadquartersFixture(31) {}

    // Walks down from MenuRoot by path, which also finds a hidden panel; the tests need that to
    // check that one is inactive. The headquarters must be open, or there is no MenuRoot to start
    // from.
    static GameObject* Find(const std::string& path) {
        Transform* found = GameObject::Find("MenuRoot")->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // Counts whole-message matches over the entire feed, so the numbers add up in the course of a
    // test.
    static int FeedCount(const std::string& text) {
        int n = 0;
        for (const ColorMess& m : CTools::ColorMessList()) n += m.GetMess() == text ? 1 : 0;
        return n;
    }
    static std::string NoService() { return *Language::GetText("no_match_service"); }
    // Fires the button's event directly, so it reaches a button even while its panel is hidden.
    void Press(const std::string& path) { Find("Multiplayer/" + path)->GetComponent<Button>()->onClick.Invoke(); }
};

TEST_F(MultiplayerMenuTest, WithoutAnArmyTheMenuStaysShutAndThePlayerIsTold) {
    // A fatal failure inside the helper would just return from the helper; the wrapper makes it
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(OpenHeadquarters());
    ASSERT_TRUE(PersistenData::settings.has_value());
    PersistenData::settings->deployedArmy.clear();
    Find("MainMenu/b_mp")->GetComponent<Button>()->onClick.Invoke();
    // Gives a menu that opens wrongly enough frames to show itself.
    world.StepFrames(60);
    EXPECT_TRUE(Idle(menuGUIType::mainMenu));
    EXPECT_FALSE(Find("Multiplayer")->activeSelf());
    EXPECT_EQ(FeedCount(Language::NoArmyMessage()), 1);
}

TEST_F(MultiplayerMenuTest, APrivateMatchGivesUpByItselfAndTheMenuGoesOn) {
    ASSERT_NO_FATAL_FAILURE(OpenHeadquarters());
    Find("MainMenu/b_mp")->GetComponent<Button>()->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Idle(menuGUIType::multiplayerMenu); }, 5.0f));
    // Kept for the whole test, as the same object is checked again after the menu has closed.
    GameObject* divisor = Find("Multiplayer/divisor");
    EXPECT_TRUE(divisor->activeSelf());
    EXPECT_FLOAT_EQ(divisor->transform()->localScale().y, 1.0f) << "grown in full";

    Press("createPrivate");
    EXPECT_EQ(FeedCount("Creating private match..."), 1);
    EXPECT_TRUE(CTools::isLoading);
    world.StepFrames(2);
    EXPECT_FALSE(Find("Multiplayer")->activeSelf()) << "hidden while the loading runs";
    // Pressed during the wait, when the panel is hidden; the unchanged count shows that no second
    // request starts.
    Press("createPrivate");
    EXPECT_EQ(FeedCount("Creating private match..."), 1) << "nothing more while it waits";

    ASSERT_TRUE(StepUntil([] { return !CTools::isLoading; }, 6.0f)) << "the wait ends";
    EXPECT_EQ(FeedCount(NoService()), 1);
    EXPECT_TRUE(Find("Multiplayer")->activeSelf()) << "shown again";
    EXPECT_TRUE(Idle(menuGUIType::multiplayerMenu));

    // A known mode is set first, so a button that switched to multiplayer without a match would be
    // noticed.
    GameModeManager::gameMode = GameModeType::Campaign;
    Press("JointFriend");
    Press("ButtonMatchmaking");
    // One message from the private match plus one for each of the two buttons makes three.
    EXPECT_EQ(FeedCount(NoService()), 3);
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign) << "no match to join, no multiplayer battle next";

    Press("back");
    ASSERT_TRUE(StepUntil([] { return Idle(menuGUIType::mainMenu); }, 5.0f));
    EXPECT_FALSE(divisor->activeSelf());
    EXPECT_FLOAT_EQ(divisor->transform()->localScale().y, 1.0f) << "back to its full length for the next time";
}

TEST_F(MultiplayerMenuTest, TheFriendsMatchListSlidesInAndSaysThereIsNone) {
    ASSERT_NO_FATAL_FAILURE(OpenHeadquarters());
    // Set before the menu opens, because the list entry is compared with a fixed English text.
    Language::currentlanguage(LanguageType::english);
    Find("MainMenu/b_mp")->GetComponent<Button>()->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Idle(menuGUIType::multiplayerMenu); }, 5.0f));
    GameObject* list = Find("Multiplayer/Dropdown");
    ASSERT_NE(list, nullptr);
    auto* matches = list->GetComponent<Dropdown>();
    ASSERT_NE(matches, nullptr);
    ASSERT_EQ(matches->options().size(), 1u);
    EXPECT_EQ(matches->options()[0].text, "No friends' matches");
    // The resting place after the slide, read once the menu is idle.
    EXPECT_EQ(RectTransform::Of(list)->anchoredPosition(), Vector2(260.0f, -50.0f));
    GameModeManager::gameMode = GameModeType::Campaign;
    Press("JointFriend");
    EXPECT_EQ(FeedCount(NoService()), 1);
    EXPECT_EQ(GameModeManager::gameMode, GameModeType::Campaign);
}

}  // namespace
}  // namespace bw
