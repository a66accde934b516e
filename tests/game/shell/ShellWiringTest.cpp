// The scene flow as the rest of the game reaches it: the battle's opening fade, the HUD's overlay
// root, the overlays hidden while loading, saves shown as loadings through the game's loading
// indicator service, and the solid boxes of the unit overlays.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattleEnding.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/battle/DamageFlash.h"
#include "game/battle/PauseControl.h"
#include "game/battle/SceneFlow.h"
#include "game/battle/SessionAudio.h"
#include "game/battle/SlowMotion.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/persistence/LoadingIndicator.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

// At this step StepSeconds(0.2f, kFrame) runs 20 frames.
constexpr float kFrame = 0.01f;

class ShellWiring : public test::WorldTest {
protected:
    // Both components exist before a test body runs; the canvas does not, so a test that needs one
    // calls Overlay itself.
    void SetUp() override {
        world.Spawn("EventManager")->AddComponent<EventManager>();
        world.Spawn("CTools")->AddComponent<CTools>();
    }
    // Builds the overlay root under the names the tests look up. LoadingPanel starts inactive, so
    // finding it active later proves that a loading switched it on. The returned image lets a test
    // read the fade's colour directly.
    Image* Overlay(Color fade) {
        GameObject* canvas = world.Spawn("Canvas");
        canvas->AddComponent<Canvas>();
        world.Spawn("LoadingPanel", canvas)->SetActive(false);
        Image* screen = world.Spawn("fadeScreen", canvas)->AddComponent<Image>();
        screen->SetColor(fade);
        return screen;
    }
};
using ShellWiringTest = ShellWiring;

TEST_F(ShellWiringTest, TheBattleOpeningFadesTheBlackScreenAwayAndTheHudFindsTheOverlay) {
    Image* screen = Overlay(Color::black);
    world.Step(kFrame);
    // The target is black with zero alpha, so only the alpha has to change. The fade must have
    // finished within the 20 frames that follow, not merely have begun.
    CTools::FadeScreenByColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(screen->color(), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(CTools::canvas(), GameObject::Find("Canvas"));
}

TEST_F(ShellWiringTest, OverlaysHideWhileLoadingAndASaveShowsAsALoading) {
    Overlay(Color::clear);
    // The baseline: with nothing loading, the overlays show. Without it the false below could have
    // been false from the start.
    EXPECT_TRUE(CTools::guiEnabled());
    LoadingIndicator* indicator = GameService<LoadingIndicator>();
    ASSERT_NE(indicator, nullptr);
    indicator->StartLoading();
    EXPECT_TRUE(indicator->IsLoading());
    EXPECT_FALSE(CTools::guiEnabled());
    EXPECT_TRUE(GameObject::Find("Canvas")->transform()->Find("LoadingPanel")->gameObject()->activeSelf());
    indicator->LoadingFinish();
    EXPECT_FALSE(CTools::loadingState);
    EXPECT_TRUE(CTools::guiEnabled());
    // Loading has already ended here, so guiState alone has to be enough to hide the overlays.
    CTools::guiState = false;  // the pause menu's overlay switch
    EXPECT_FALSE(CTools::guiEnabled());
}

// Draws one solid box a pass in a colour the test chooses.
class BoxPainter : public Component {
public:
    // Read again at each GUI pass, so a test changes the box by setting this between frames.
    // Starting at clear makes the first request a colour that could be mistaken for "nothing to
    // write yet".
    Color colour = Color::clear;

protected:
    void OnGUI() override { CTools::SetBackgroundColor(Rect(10.0f, 20.0f, 30.0f, 8.0f), colour); }
};

// Follows the box's texture through three stages: the first colour, a changed colour and an
// unchanged one. The device pixel shows what was written, and the apply count shows whether a
// write happened at all.
TEST_F(ShellWiringTest, ASolidBoxRewritesItsOnePixelOnlyWhenTheColourChanges) {
    auto* painter = world.Spawn("painter")->AddComponent<BoxPainter>();
    const GuiRecorder& recorder = *GuiSystem::Instance().recorder();
    world.Step(kFrame);
    // A copy of the commands recorded so far, so it has to be fetched again after the next step to
    // see that frame's box.
    std::vector<GuiDrawCommand> boxes = recorder.OfKind(GuiDrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes[0].texture);
    EXPECT_EQ(boxes[0].texture->DevicePixel(0, 0), Color::clear) << "the first colour asked for, even clear";
    EXPECT_EQ(boxes[0].rect, Rect(10.0f, 20.0f, 30.0f, 8.0f));

    painter->colour = Color::red;
    world.Step(kFrame);
    boxes = recorder.OfKind(GuiDrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texture->DevicePixel(0, 0), Color::red);
    // Taken after red has reached the texture, so the earlier writes are already counted. Three
    // more frames in the same red must leave the number as it is.
    const uint64_t applied = boxes[0].texture->applyCount();
    world.StepFrames(3, kFrame);
    EXPECT_EQ(recorder.OfKind(GuiDrawKind::Box)[0].texture->applyCount(), applied) << "same colour, no rewrite";
}

// The session controller's names reach the shell through services; one that nobody provides is an
// error in the log, once, and what needed it is skipped rather than half done.
struct MissingShellService {
    // Goes into the expected message: "pause menu" gives "No pause menu is provided".
    std::string name;
    std::function<void(World&)> withdraw;
    std::function<void()> call;
    // Reads a state the call would have changed, and is true while that state is untouched.
    std::function<bool()> skipped;
};

// Runs each case in the same world: withdraw the service, make the call twice, step a frame, then
// check that nothing changed and that one error was logged. Withdrawals add up, so by the last
// case the services of the earlier ones are gone too.
TEST_F(ShellWiringTest, ASessionCallWhoseShellServiceIsMissingIsLoggedOnceAndSkipped) {
    Overlay(Color::black);
    // Overlay makes no pause panel, so the pause case gets its own, inactive to begin with.
    world.Spawn("PausePanel", GameObject::Find("Canvas"))->SetActive(false);
    world.Step(kFrame);
    // Each case pairs a call with the trace it would leave: a flag, an added AudioSource, a
    // changed time scale or an effect end time. A new case needs a trace that the cases before it
    // leave alone.
    const std::vector<MissingShellService> cases = {
        {"pause menu", [](World& w) { w.Withdraw<PauseControl>(); }, [] { CTools::setPauseLCLState(true); },
         [] { return !CTools::isPaused; }},
        {"session audio", [](World& w) { w.Withdraw<SessionAudio>(); }, [] { CTools::PlayOneShotforward(); },
         [] { return CTools::instance()->gameObject()->GetComponent<AudioSource>() == nullptr; }},
        {"scene flow", [](World& w) { w.Withdraw<SceneFlow>(); }, [] { CTools::StartLoading("wait"); },
         [] { return !CTools::loadingState; }},
        {"battle ending", [](World& w) { w.Withdraw<BattleEnding>(); },
         [] { CTools::instance()->PressEndGameButton(); }, [] { return !CTools::pressedEndGameButton; }},
        {"slow motion", [](World& w) { w.Withdraw<SlowMotion>(); },
         [] { CTools::instance()->StartCoroutine(CTools::instance()->SetTimeScale(2.0f, 0.2f)); },
         [] { return Time::timeScale() == 1.0f; }},
        {"damage flash", [](World& w) { w.Withdraw<DamageFlash>(); }, [] { CTools::Damage(); },
         [] { return CTools::damageEffectEndTime == 0.0f; }},
    };
    for (const MissingShellService& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = "No " + c.name + " is provided";
        c.withdraw(world.world());
        // Neither the withdrawal nor an earlier case may have logged this error, so the one
        // counted below comes from the calls.
        EXPECT_FALSE(world.log().Contains(LogLevel::Error, error));
        // Called twice on purpose: the count of one below then shows that the second call adds no
        // further error.
        c.call();
        c.call();
        // Gives work that runs over frames, such as the SetTimeScale coroutine, a chance to act
        // before the state is read.
        world.Step(kFrame);
        EXPECT_TRUE(c.skipped());
        const std::vector<LogRecord> records = world.log().Records();
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [&error](const LogRecord& r) {
                                    // Matches part of the message, so a record may carry more text
                                    // around it; other levels do not count.
                                    return r.level == LogLevel::Error && r.message.find(error) != std::string::npos;
                                }),
                  1);
    }
}

}  // namespace
}  // namespace bw
