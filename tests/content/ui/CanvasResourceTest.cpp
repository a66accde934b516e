// The "Canvas" overlay as the scenes get it: brought in by the loader, with every element the game
// looks up by name, and the battle session's result panels and health bars working on it.
#include "content/ContentRegistration.h"
#include "content/ui/CanvasResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"
#include "game/shell/ButtonReturn.h"
#include "game/shell/LoadController.h"
#include "game/shell/LoadingPanel.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

// Every test advances the world in frames of this length, so StepSeconds(0.5f, kFrame) covers
// about fifty frames and 1.5 seconds about a hundred and fifty.
constexpr float kFrame = 0.01f;
// Lives at namespace scope so that the scene callback can count without capturing anything. It
// keeps its value between tests, so the test that uses it sets it back to zero first.
int g_menuLoads = 0;

// Builds on the fight fixture, which supplies the world and the animal Spawn helper. The alias
// after the class is the suite name that the tests use.
class CanvasResource : public test::FightTest {
protected:
    // The base set-up runs first because the objects are spawned into its world. Content is
    // registered here so that it is in place before any test loads the overlay.
    void SetUp() override {
        test::FightTest::SetUp();
        RegisterAllContent();
        world.Spawn("EventManager")->AddComponent<EventManager>();
        controller = world.Spawn("CTools")->AddComponent<CTools>();
    }

    // The overlay as a scene gets it: the loader's copy of the resource, a frame later.
    GameObject* LoadOverlay() {
        // The first step brings the overlay in and the second lets the loader finish, the two
        // stages that the loader test checks one by one. The result may be null, so callers assert
        // on it before use.
        ui::CreateShellObjects();
        world.Step(kFrame);
        world.Step(kFrame);
        return GameObject::Find("Canvas");
    }
    // Takes a slash-separated path below root, which must not be null. Hidden objects are found
    // too, and a missing path gives null.
    static GameObject* At(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A missing object and an object without Text both give the same marker string, so a
    // comparison fails with a readable message instead of dereferencing null.
    static std::string TextAt(GameObject* root, const std::string& path) {
        GameObject* o = At(root, path);
        const Text* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }

    CTools* controller = nullptr;
};
using CanvasResourceTest = CanvasResource;

TEST_F(CanvasResourceTest, EveryElementTheGameLooksUpIsThereWithWhatItNeeds) {
    GameObject* root = LoadOverlay();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(CTools::canvas(), root);
    EXPECT_NE(root->GetComponent<Canvas>(), nullptr);

    struct Element {
        const char* path;
        // Compared with the object's own flag, not with whether its parents are active: moneyWon
        // counts as shown although battlePanel and endBattlePanel above it are both hidden.
        bool shown;  // as the overlay arrives
    };
    const Element elements[] = {
        {"battlePanel", false},
        {"battlePanel/lifes", false},
        {"battlePanel/endBattlePanel", false},
        {"battlePanel/endBattlePanel/moneyWon", true},
        {"battlePanel/endBattlePanel/resultBG", true},
        {"battlePanel/endBattlePanel/ButtonReturn", true},
        {"battlePanel/endBattlePanelLost", false},
        {"battlePanel/endBattlePanelLost/moneyWon", true},
        {"battlePanel/endBattlePanelLost/resultBG", true},
        {"battlePanel/endBattlePanelLost/ButtonReturn", true},
        {"damage", true},
        {"fadeScreen", true},
        {"cutscene", false},
        {"LoadingPanel", false},
    };
    for (const Element& e : elements) {
        SCOPED_TRACE(e.path);
        GameObject* o = At(root, e.path);
        // Stops the whole test at the first missing path. The checks further down dereference the
        // results of At directly and rely on these paths having been found here.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->activeSelf(), e.shown);
    }
    // Victory and defeat panels must carry the same named parts, so one set of checks runs on
    // both.
    for (const char* panel : {"battlePanel/endBattlePanel", "battlePanel/endBattlePanelLost"}) {
        SCOPED_TRACE(panel);
        GameObject* p = At(root, panel);
        EXPECT_NE(At(p, "moneyWon")->GetComponent<Text>(), nullptr);
        Transform* bg = At(p, "resultBG")->transform();
        ASSERT_GT(bg->childCount(), 0);
        EXPECT_NE(bg->GetChild(0)->gameObject()->GetComponent<Text>(), nullptr) << "the title is the first child";
        EXPECT_NE(At(p, "ButtonReturn")->GetComponent<Button>(), nullptr);
        EXPECT_NE(At(p, "ButtonReturn")->GetComponent<ButtonReturn>(), nullptr);
    }
    const auto* bars = At(root, "battlePanel/lifes")->GetComponent<ArmyLifeUI>();
    ASSERT_NE(bars, nullptr);
    // A reference left pointing at an image outside this overlay would change a bar the player
    // never sees, hence the parent check as well as the null check.
    for (const Ref<Image>& bar : {bars->alliesLife, bars->enemiesLife}) {
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->type(), ImageType::Filled);
        EXPECT_TRUE(bar->transform()->IsChildOf(At(root, "battlePanel/lifes")->transform())) << "the copy's own";
    }
    EXPECT_TRUE(bars->alliesLifeText);
    EXPECT_TRUE(bars->enemiesLifeText);

    // The damage and fadeScreen objects are both active from the start, so only their colour and
    // raycast settings decide what they cover or block.
    Image* damage = At(root, "damage")->GetComponent<Image>();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->color().a, 0.0f) << "transparent until a hit";
    Image* fade = At(root, "fadeScreen")->GetComponent<Image>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->color(), Color::black) << "a scene opens under black";
    EXPECT_FALSE(fade->raycastTarget()) << "a clear fade must not swallow clicks";
    EXPECT_EQ(At(root, "cutscene")->transform()->childCount(), 2);
    for (const char* bar : {"cutscene/top", "cutscene/bottom"}) {
        SCOPED_TRACE(bar);
        const RectTransform* rect = RectTransform::Of(At(root, bar));
        // Width is the parent's width times the anchor span plus sizeDelta: for a parent 800 wide,
        // 800 * (1 - 0) + 0 = 800. A non-zero sizeDelta.x would make the bar overhang or fall
        // short.
        EXPECT_EQ(rect->anchorMin().x, 0.0f) << "the cut-scene bars span the whole width";
        EXPECT_EQ(rect->anchorMax().x, 1.0f);
        EXPECT_EQ(rect->sizeDelta().x, 0.0f);
    }
    const auto* loading = At(root, "LoadingPanel")->GetComponent<LoadingPanel>();
    ASSERT_NE(loading, nullptr);
    ASSERT_GE(loading->spritesArray.size(), 2u);
    for (const LoadingSpriteArray& set : loading->spritesArray)
        for (const auto& sprite : set.sprites) EXPECT_NE(sprite, nullptr) << "every frame is drawn";
    EXPECT_TRUE(loading->loadingSprite);
}

TEST_F(CanvasResourceTest, TheLoaderBringsTheOverlayInAndWakesMainAFrameLater) {
    // Drives the loader directly instead of through LoadOverlay, because the state between the two
    // frames has to be seen. Main starts inactive so that its waking can be observed.
    GameObject* main = world.Spawn("Main");
    main->SetActive(false);
    auto* loader = world.Spawn("LoadController")->AddComponent<LoadController>();
    loader->Main = main;
    world.Step(kFrame);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
    EXPECT_FALSE(main->activeSelf()) << "only once everything it looks up exists";
    world.Step(kFrame);
    EXPECT_TRUE(main->activeSelf());
}

TEST_F(CanvasResourceTest, TheVictoryPanelShowsThePrizeAndTheTitleInTheCurrentLanguage) {
    GameObject* root = LoadOverlay();
    ASSERT_NE(root, nullptr);
    // Chosen before battlePanel is activated and stepped. The expected strings come from Language
    // too, so the test follows the wording instead of fixing it.
    Language::currentlanguage(LanguageType::russian);
    At(root, "battlePanel")->SetActive(true);  // as the fight's HUD leaves it
    world.Step(kFrame);
    // The coroutine advances only as the world steps, so the half second must be enough for it to
    // end, which the IsRunning check confirms.
    const Coroutine result = controller->StartCoroutine(controller->Endbattle(CTools::BattleResultType::won, 80));
    world.StepSeconds(0.5f, kFrame);
    EXPECT_FALSE(result.IsRunning());
    GameObject* won = At(root, "battlePanel/endBattlePanel");
    GameObject* lost = At(root, "battlePanel/endBattlePanelLost");
    EXPECT_TRUE(won->activeSelf());
    EXPECT_FALSE(lost->activeSelf());
    EXPECT_EQ(TextAt(won, "moneyWon"), "+80");
    // The prize is written to both panels, including the one that stays hidden.
    EXPECT_EQ(TextAt(lost, "moneyWon"), "+80");
    EXPECT_EQ(TextAt(won, "resultBG/resultText"), Language::BattleVictory());
    EXPECT_EQ(TextAt(won, "gainedLabel"), Language::YouGainedLabel()) << "the labels follow the language";
    EXPECT_EQ(TextAt(won, "ButtonReturn/label"), Language::GetText("continue").value());
    EXPECT_EQ(won->transform()->localScale(), Vector3(1.0f, 1.3264f, 1.0f));
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "battle overlay has no"));
}

TEST_F(CanvasResourceTest, TheHealthBarsSlideInAndFollowTheArmies) {
    GameObject* root = LoadOverlay();
    ASSERT_NE(root, nullptr);
    // One animal per army, so the allied total is exactly this animal's life and the expected
    // fractions can be worked out from it.
    AnimalBody* ally = Spawn(animalName::wolf, animalName::wolf, factionType::ally, -3.0f, 0.0f);
    Spawn(animalName::goat, animalName::goat, factionType::enemy, 3.0f, 0.0f);
    ASSERT_NE(ally, nullptr);
    auto* placer = world.Spawn("placer")->AddComponent<AnimalPlacer>();
    // Activates battlePanel as well as the bars, so nothing is switched on by hand here.
    const Coroutine hud = placer->StartCoroutine(placer->ShowBattleHud());
    world.StepSeconds(0.5f, kFrame);
    EXPECT_FALSE(hud.IsRunning());
    GameObject* lifes = At(root, "battlePanel/lifes");
    EXPECT_TRUE(At(root, "battlePanel")->activeSelf());
    EXPECT_TRUE(lifes->activeSelf());
    EXPECT_EQ(RectTransform::Of(lifes)->anchoredPosition(), Vector2(0.0f, -20.0f));

    const auto* bars = lifes->GetComponent<ArmyLifeUI>();
    EXPECT_FLOAT_EQ(bars->alliesLife->fillAmount(), 1.0f);
    EXPECT_EQ(bars->alliesLifeText->text(), std::to_string(ally->currentpartlife));
    // Saved before the life is lowered, because the bar keeps measuring against the starting
    // total. With a full life of 25 the integer half is 12 and the fill is 12 / 25 = 0.48;
    // measured against the current life it would stay at 1.
    const int full = ally->currentpartlife;
    ally->currentpartlife = full / 2;
    // No frame is stepped after this call, so the refresh has to reach the bars at once.
    ArmyLifeUI::DoInit();
    EXPECT_NEAR(bars->alliesLife->fillAmount(), static_cast<float>(full / 2) / static_cast<float>(full), 1e-5f);
    ally->currentpartlife = 0;
    ArmyLifeUI::DoInit();
    // At zero the text becomes the eliminated word instead of a number, while the untouched enemy
    // bar stays full.
    EXPECT_EQ(bars->alliesLifeText->text(), Language::GetEliminatedLanguage());
    EXPECT_FLOAT_EQ(bars->enemiesLife->fillAmount(), 1.0f);
}

TEST_F(CanvasResourceTest, TheReturnControlGoesToTheHeadquartersThroughTheLoadingOnce) {
    g_menuLoads = 0;
    SceneManager::RegisterScene("menu", [](Scene&) { ++g_menuLoads; });
    GameObject* root = LoadOverlay();
    ASSERT_NE(root, nullptr);
    At(root, "battlePanel")->SetActive(true);
    GameObject* panel = At(root, "battlePanel/endBattlePanel");
    panel->SetActive(true);
    auto* button = At(panel, "ButtonReturn")->GetComponent<Button>();
    // This flag is static and could carry over from earlier, so it is cleared to make the first
    // click count.
    CTools::isOnMenu = false;
    button->onClick.Invoke();
    EXPECT_TRUE(CTools::isOnMenu);
    // The second click arrives before any frame has run, so the first must already have blocked
    // it. Otherwise the menu could load twice in the time stepped below.
    button->onClick.Invoke();
    world.StepSeconds(1.5f, kFrame);
    EXPECT_EQ(g_menuLoads, 1);
    EXPECT_FALSE(CTools::loadingState);
}

}  // namespace
}  // namespace bw
