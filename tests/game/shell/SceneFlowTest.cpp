// The session controller's scene flow through the real frame loop: the loading routine, the screen
// fade, the loading state, the cut-scene bars, the overlay root and the camera queries.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/core/HeadquartersLink.h"
#include "game/shell/ButtonReturn.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {
namespace {

// Half of the fade's 0.02 s step, fine enough to tell in which frame a step lands.
constexpr float kFrame = 0.01f;

// A small overlay as a scene carries it: the screen fade, the loading panel, the cut-scene bars and
// a closed pause panel.
GameObject* BuildOverlay(Color fade) {
    // The names are part of the contract: the controller and the helpers below find these objects
    // by name under Canvas.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* screen = GameObject::Create("fadeScreen");
    screen->transform()->SetParent(canvas->transform(), false);
    screen->AddComponent<Image>()->SetColor(fade);
    GameObject* panel = GameObject::Create("LoadingPanel");
    panel->transform()->SetParent(canvas->transform(), false);
    // Starts inactive, so that finding it active later means a loading has shown it.
    panel->SetActive(false);
    GameObject* bars = GameObject::Create("cutscene");
    bars->transform()->SetParent(canvas->transform(), false);
    // Top comes before bottom because the bar test reads them as child 0 and child 1.
    for (const char* name : {"top", "bottom"}) {
        GameObject* bar = GameObject::Create(name);
        bar->transform()->SetParent(bars->transform(), false);
        // An x of 12 is there to be kept: a slide that wrote the whole position instead of the
        // height would lose it.
        RectTransform::Of(bar)->SetAnchoredPosition(Vector2(12.0f, 0.0f));
    }
    bars->SetActive(false);
    GameObject* pause = GameObject::Create("PausePanel");
    pause->transform()->SetParent(canvas->transform(), false);
    pause->SetActive(false);
    return canvas;
}

// The headquarters as the scene flow reaches it, noting each call with what the flow had done so far:
// its menu enabled again means the pause menu was closed.
struct FlowHeadquarters final : HeadquartersLink {
    // Belongs to the fixture, which sets it as soon as the link is provided. The calls below use
    // it without a check, so none may come earlier.
    std::vector<std::string>* events = nullptr;
    void CloseAllMenus() override {}
    bool HasHeadquartersCamera() override { return false; }
    // Disabling is left out of the notes. One loading therefore adds one "pause", which lets tests
    // count loadings by that word.
    void SetMenuEnabled(bool enabled) override {
        if (enabled) events->emplace_back("pause");
    }
    void SetLoading(bool loading) override {
        // Noted only if the music is already fading when the headquarters is told to hide, so
        // "music" standing before "hq hides" proves the order of the two.
        if (loading && CTools::musicFading) events->emplace_back("music");
        events->emplace_back(loading ? "hq hides" : "hq shows");
    }
    bool Back() override { return false; }
};

// Registers two scenes and spawns the two managers, but builds no overlay in the starting scene.
// Each test adds one in the colour it needs, or goes without to see how the flow copes.
class SceneFlow : public test::WorldTest {
protected:
    void SetUp() override {
        // Each scene leaves a root object by which a test can tell that it has arrived, and brings
        // its own overlay, which begins black.
        SceneManager::RegisterScene("menu", [](Scene&) {
            GameObject::Create("MenuRoot");
            BuildOverlay(Color::black);
        });
        SceneManager::RegisterScene("flowBattle", [](Scene&) {
            GameObject::Create("BattleRoot");
            BuildOverlay(Color::black);
        });
        world.Spawn("EventManager")->AddComponent<EventManager>();
        controller = world.Spawn("CTools")->AddComponent<CTools>();
        world.world().Provide<HeadquartersLink, FlowHeadquarters>()->events = &events;
    }

    // Looked up again on each call, because an overlay goes away with its scene and a kept pointer
    // would outlive it. Null means there is no Canvas at the moment; a Canvas without a fadeScreen
    // child is not allowed for.
    static Image* FadeScreen() {
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->transform()->Find("fadeScreen")->gameObject()->GetComponent<Image>() : nullptr;
    }
    static bool PanelShown() {
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas && canvas->transform()->Find("LoadingPanel")->gameObject()->activeSelf();
    }

    CTools* controller = nullptr;
    std::vector<std::string> events;
};
using SceneFlowTest = SceneFlow;

// ---------------------------------------------------------------- the loading routine

TEST_F(SceneFlowTest, ALoadingClosesThePauseFadesMusicAndScreenShowsThePanelThenLetsTheSceneIn) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    Time::SetTimeScale(0.3f);  // a slow motion under way is cancelled

    const float start = Time::time();
    CTools::LoadLevelAsync("flowBattle");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(CTools::isFading);
    // A value of -1 means not seen yet. Each stage is written once, in the first frame that shows
    // it, and the loop ends when the battle arrives or three seconds have gone by.
    float black = -1.0f, panel = -1.0f, arrived = -1.0f;
    while (Time::time() - start < 3.0f && arrived < 0.0f) {
        world.Step(kFrame);
        const float t = Time::time() - start;
        if (black < 0.0f && FadeScreen() && FadeScreen()->color() == Color::black) black = t;
        if (panel < 0.0f && PanelShown()) {
            panel = t;
            EXPECT_TRUE(CTools::loadingState);
            EXPECT_TRUE(CTools::isLoading);
        }
        if (GameObject::Find("BattleRoot")) arrived = t;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "music", "hq hides", "hq shows"}));
    // The first step is drawn at once, so the sixth falls at 5 x 0.02 = 0.10 s, and the panel
    // follows one step later at 0.12 s. The tolerance is one and a half frames.
    EXPECT_NEAR(black, 0.10f, 0.015f) << "the sixth of six steps 0.02 s apart";
    EXPECT_NEAR(panel, 0.12f, 0.015f) << "once the last step has been shown";
    // 0.2 s with the panel, the load itself, 0.2 s once it is ready.
    EXPECT_GT(arrived, panel + 0.4f);
    // With the panel at about 0.12 s, the scene arrives between 0.52 and 0.72 s after the start,
    // which leaves the load itself less than 0.2 s.
    EXPECT_LT(arrived, panel + 0.6f);
    EXPECT_FALSE(CTools::loadingState);
    EXPECT_FALSE(CTools::isLoading);
    EXPECT_EQ(GameObject::Find("CTools"), controller->gameObject()) << "the routine's owner survives the change";
    EXPECT_FALSE(GameObject::Find("MenuRoot"));
}

TEST_F(SceneFlowTest, OnlyTheHeadquartersCountsAsBeingOnTheMenu) {
    struct Case {
        const char* level;
        bool before;
        bool onMenu;
    };
    // The flag starts as the opposite of what is expected, so each pass needs a real change: false
    // to true for the menu, true to false for the battle.
    for (const Case& c : {Case{"menu", false, true}, Case{"flowBattle", true, false}}) {
        SCOPED_TRACE(c.level);
        CTools::isOnMenu = c.before;
        CTools::LoadLevelAsync(c.level);
        EXPECT_EQ(CTools::isOnMenu, c.onMenu) << "decided as the loading starts";
        // One second covers the whole loading, so the second check is made in the new scene.
        world.StepSeconds(1.0f, kFrame);
        EXPECT_EQ(CTools::isOnMenu, c.onMenu);
        EXPECT_FALSE(CTools::loadingState);
    }
}

TEST_F(SceneFlowTest, AnAlreadyBlackScreenSkipsTheFadeAndShowsTheLoadingPanelAtOnce) {
    BuildOverlay(Color::black);
    world.Step(kFrame);
    CTools::LoadLevelAsync("menu");
    // No frame passes between the call and these checks. With nothing to fade, the routine gets as
    // far as the panel inside the call itself.
    EXPECT_FALSE(CTools::isFading);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(CTools::loadingState);
}

TEST_F(SceneFlowTest, ALoadingWaitsWhileTheLoadingStateIsHeld) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    CTools::StartLoading();  // a save shown with the loading panel
    CTools::LoadLevelAsync("menu");
    world.StepSeconds(1.0f, kFrame);
    // The first entry comes from StartLoading(), the second from the loading asked for after it.
    // That loading closes the menu at once and then stops, with the screen still clear.
    EXPECT_EQ(events, (std::vector<std::string>{"hq hides", "pause"})) << "no music fade while it waits";
    EXPECT_EQ(FadeScreen()->color(), Color::clear);
    EXPECT_FALSE(GameObject::Find("MenuRoot"));

    // Gives the loading state back. The waiting routine goes on by itself and nobody has to ask
    // for the scene again.
    CTools::LoadingFinish();
    world.StepSeconds(1.0f, kFrame);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    EXPECT_FALSE(CTools::loadingState);
}

TEST_F(SceneFlowTest, ALoadingOfAMissingSceneGivesTheCurrentSceneBack) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    CTools::LoadLevelAsync("nowhere");
    world.StepSeconds(1.0f, kFrame);
    // A failed loading has to name the scene in the log and give back all it took: the loading
    // state, the panel and the black screen.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "nowhere"));
    EXPECT_FALSE(CTools::loadingState);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(FadeScreen()->color(), Color::clear) << "uncovered again";
}

TEST_F(SceneFlowTest, AWayBackToASceneTheBuildLacksGivesTheCurrentSceneBack) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    // The fixture registered this scene, so it has to be taken out again to make the way back
    // fail.
    SceneManager::UnregisterScene("menu");
    CTools::LoadLevelAsync("menu");
    world.StepSeconds(2.0f, kFrame);
    EXPECT_FALSE(Application::isQuitting()) << "the game goes on";
    EXPECT_FALSE(CTools::loadingState);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr) << "still in the scene it was in";
}

TEST_F(SceneFlowTest, TheReturnButtonLoadsTheMenuOnceAndOutlivesItsComponent) {
    BuildOverlay(Color::clear);
    GameObject* returning = world.Spawn("ButtonReturn");
    auto* button = returning->AddComponent<Button>();
    auto* component = returning->AddComponent<ButtonReturn>();
    world.Step(kFrame);
    // Both presses come before any frame runs, so the second must be turned away by something set
    // during the first, not by the scene having changed.
    button->Press();
    button->Press();
    world.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(std::count(events.begin(), events.end(), "pause"), 1) << "one loading for two presses";
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    // On a button that stays after its return component has gone, a press does nothing.
    GameObject* kept = world.Spawn("ButtonKept");
    auto* keptButton = kept->AddComponent<Button>();
    component = kept->AddComponent<ButtonReturn>();
    world.Step(kFrame);
    // Removes the return component at once and leaves the button with its listeners in place. A
    // listener that still acted for the dead component would start a second loading and raise the
    // count to 2.
    Object::DestroyImmediate(component);
    keptButton->Press();
    world.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(std::count(events.begin(), events.end(), "pause"), 1);
}

TEST_F(SceneFlowTest, TheBannerLinesFrameTheLevelName) {
    CTools::StartLoadLevelAsync("menu");
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, std::string(70, '-')));
    // For "menu" this is 35 + 4 + 33 = 72 characters.
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, std::string(35, '-') + "menu" + std::string(33, '-')));
    world.StepSeconds(1.0f, kFrame);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
}

TEST_F(SceneFlowTest, StartLoadingPutsItsMessageInTheFeedInGrey) {
    BuildOverlay(Color::clear);
    CTools::StartLoading("Saving");
    CTools::StartLoading();
    ASSERT_EQ(CTools::ColorMessList().size(), 1u) << "no message, no entry";
    EXPECT_EQ(CTools::ColorMessList()[0].mess, "Saving");
    EXPECT_EQ(CTools::ColorMessList()[0].color, Color::grey);
    EXPECT_TRUE(PanelShown());
    // One finish ends both starts above: the loading state is a flag and not a count, so calls
    // need not be paired.
    CTools::LoadingFinish();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(CTools::isLoading);
}

// ---------------------------------------------------------------- the screen fade

TEST_F(SceneFlowTest, TwoFadesAskedForInOneFrameRunOnlyTheFirst) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    // The first call raises isFading before it returns. The second finds a fade under way and is
    // dropped, not queued, so red never follows the black.
    CTools::FadeScreenByColor(Color::black);
    CTools::FadeScreenByColor(Color::red);
    EXPECT_EQ(FadeScreen()->color(), Color::clear) << "the first step shows the start colour";
    // Two frames of 0.01 s reach the second of the six steps, where the alpha lies strictly
    // between the two ends.
    world.Step(kFrame);
    world.Step(kFrame);
    const Color between = FadeScreen()->color();
    EXPECT_GT(between.a, 0.0f);
    EXPECT_LT(between.a, 1.0f);
    // More than enough for the remaining steps, the last of which falls 0.10 s after the start.
    world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(FadeScreen()->color(), Color::black);
    EXPECT_FALSE(CTools::isFading);

    CTools::FadeScreenByColor(Color::clear);  // once done, the next one runs
    world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(FadeScreen()->color(), Color::clear);
    EXPECT_TRUE(FadeScreen()->gameObject()->activeSelf()) << "a clear overlay stays on";
}

// ---------------------------------------------------------------- cut-scene bars

TEST_F(SceneFlowTest, TheLetterboxBarsSlideInAndOutVertically) {
    BuildOverlay(Color::clear);
    world.Step(kFrame);
    Transform* bars = CTools::canvas()->transform()->Find("cutscene");
    RectTransform* top = RectTransform::Of(bars->GetChild(0)->gameObject());
    RectTransform* bottom = RectTransform::Of(bars->GetChild(1)->gameObject());

    // The slide sets its own starting height of 30 and does not go on from the 0 the bars were
    // built with. From 30 to -30 in steps of 6 takes ten steps, the first of them inside this
    // call. The bottom bar mirrors the top one.
    const Coroutine show = CTools::ShowCutScene();
    EXPECT_TRUE(bars->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, 24.0f) << "from 30, one step of 6 at once";
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -24.0f);
    world.StepSeconds(0.2f, kFrame);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_EQ(top->anchoredPosition(), Vector2(12.0f, -30.0f)) << "only the height changes";
    EXPECT_EQ(bottom->anchoredPosition(), Vector2(12.0f, 30.0f));

    // Runs the same way back and switches the bars off only at the end, so the slide out can be
    // seen.
    CTools::HideCutScene();
    world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(top->anchoredPosition(), Vector2(12.0f, 30.0f));
    EXPECT_EQ(bottom->anchoredPosition(), Vector2(12.0f, -30.0f));
    EXPECT_FALSE(bars->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- lookups

TEST_F(SceneFlowTest, WithoutARootEveryAskLogsCannotFindCanvas) {
    EXPECT_EQ(CTools::canvas(), nullptr);
    EXPECT_EQ(CTools::canvas(), nullptr);
    // A failed lookup is neither remembered nor silenced: two asks give two errors.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Cannot find Canvas!"));

    CTools::LoadLevelAsync("menu");  // the loading copes without an overlay and finds the next one
    world.StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(GameObject::Find("MenuRoot"));
    // Asking here lets the controller cache this scene's root. The next loading destroys it, so
    // the later ask shows that a dead root is replaced by the new scene's own.
    GameObject* menuCanvas = CTools::canvas();
    EXPECT_EQ(menuCanvas, GameObject::Find("Canvas"));
    CTools::LoadLevelAsync("flowBattle");
    world.StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(GameObject::Find("BattleRoot"));
    EXPECT_EQ(CTools::canvas(), GameObject::Find("Canvas")) << "the cached root went with its scene";
    EXPECT_NE(CTools::canvas(), nullptr);
}

TEST_F(SceneFlowTest, APointCountsAsInFrontOnlyAheadOfTheMainCamera) {
    EXPECT_FALSE(CTools::IsInFrontOfCamera(Vector3(0.0f, 0.0f, 5.0f))) << "no camera";
    GameObject* eye = world.Spawn("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    eye->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    eye->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // looking along +x
    EXPECT_EQ(CTools::mainCamera(), camera);
    // Only the distance along the view direction counts. The first point is 4 ahead; the second is
    // 0.5 behind, however far it lies to the side; the third is at 0, which does not count as
    // ahead.
    EXPECT_TRUE(CTools::IsInFrontOfCamera(Vector3(4.0f, 0.0f, 3.0f)));
    EXPECT_FALSE(CTools::IsInFrontOfCamera(Vector3(-0.5f, 1.0f, 9.0f)));
    EXPECT_FALSE(CTools::IsInFrontOfCamera(Vector3(0.0f, 1.0f, 0.0f))) << "in the camera's own plane";

    // Destroy() does not take the object away at once as DestroyImmediate() does, so a step has to
    // pass before the cached camera is really gone.
    Object::Destroy(eye);
    world.Step(kFrame);
    GameObject* second = world.Spawn("Second Camera");
    second->SetTag("MainCamera");
    auto* next = second->AddComponent<Camera>();
    EXPECT_EQ(CTools::mainCamera(), next) << "asked again once the cached camera has gone";
}

}  // namespace
}  // namespace bw
