// The battle's key hint: on screen while the armies stand and early in the fight, faded out a few
// seconds in, and absent in phone mode and while paused.
#include "engine/core/GameObject.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Screen.h"
#include "game/battle/CTools.h"
#include "game/control/ControlsHint.h"
#include "game/control/MobilePhoneUI.h"
#include "game/localization/Language.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A coarse step keeps the waits of several seconds cheap: three seconds take about 90 frames.
constexpr float kFrame = 1.0f / 30.0f;

class ControlsHintFixture : public test::WorldTest {
protected:
    void SetUp() override {
        // The text searches below match English lines, so the language must be set before anything
        // is drawn.
        Language::currentlanguage(LanguageType::english);
        hint = world.Spawn("camera")->AddComponent<ControlsHint>();
    }
    // The flag is static and outlives the world, so a test that left it on would hide the hint in
    // the next one.
    void TearDown() override { MobilePhoneUI::phoneMode = false; }

    // Whether the last frame drew the movement line (in any of its outline passes).
    bool Shown() const { return !GuiSystem::Instance().recorder()->WithText("WASD > Movements").empty(); }

    ControlsHint* hint = nullptr;
};
using ControlsHintTest = ControlsHintFixture;

TEST_F(ControlsHintTest, ShowsTheKeysBeforeAndEarlyInTheFightThenFadesAway) {
    const std::vector<std::string> lines = ControlsHint::Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "WASD > Movements");
    EXPECT_EQ(lines.back(), "ESC > Pause");

    world.StepSeconds(3.0f, kFrame);
    EXPECT_TRUE(Shown()) << "while the armies stand";
    EXPECT_FLOAT_EQ(hint->Alpha(), 1.0f);

    CTools::fightStarted = true;
    // Stops half a second before the fade begins. The next wait ends at kShownSeconds less half of
    // kFadeSeconds, the middle of the fade, and the last one half a fade past its end.
    world.StepSeconds(ControlsHint::kShownSeconds - ControlsHint::kFadeSeconds - 0.5f, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(hint->Alpha(), 1.0f);
    world.StepSeconds(ControlsHint::kFadeSeconds * 0.5f + 0.5f, kFrame);
    EXPECT_TRUE(Shown()) << "fading";
    EXPECT_GT(hint->Alpha(), 0.0f);
    EXPECT_LT(hint->Alpha(), 1.0f);
    world.StepSeconds(ControlsHint::kFadeSeconds, kFrame);
    EXPECT_FALSE(Shown()) << "gone a few seconds into the fight";
}

TEST_F(ControlsHintTest, TheMessageFeedStandsAboveTheHintWhileItShows) {
    // Fixes the height that the final check counts from.
    Screen::SetSize(1280, 720);
    world.Spawn("CTools")->AddComponent<CTools>();
    world.Step(kFrame);
    Language::currentlanguage(LanguageType::english);  // the controller starts in its own language
    CTools::AddMessColor("notice", Color::white);
    const auto noticeRect = [] {
        const auto labels = GuiSystem::Instance().recorder()->WithText("notice");
        // The last match is the pass drawn last. When there is none, the negative size lets the
        // height check below tell a missing hint from a drawn one.
        return labels.empty() ? Rect(-1, -1, -1, -1) : labels.back().rect;
    };
    const auto hintRect = [] {
        const auto labels = GuiSystem::Instance().recorder()->WithText("WASD > Movements");
        return labels.empty() ? Rect(-1, -1, -1, -1) : labels.back().rect;
    };
    world.StepSeconds(1.0f, kFrame);  // the feed's scroll settles
    ASSERT_GT(hintRect().height, 0.0f);
    // GUI y grows downwards, so the notice's bottom edge must not pass the hint's top edge, give
    // or take half a pixel.
    EXPECT_LE(noticeRect().yMax(), hintRect().y + 0.5f) << "the notice is not drawn over the keys";

    CTools::fightStarted = true;
    world.StepSeconds(ControlsHint::kShownSeconds + 0.5f, kFrame);
    // Posts a fresh notice once the hint's time is up, so there is one to measure whatever became
    // of the first. Its top edge should settle at 720 - 45 = 675.
    CTools::AddMessColor("notice", Color::white);
    world.StepSeconds(1.0f, kFrame);
    EXPECT_NEAR(noticeRect().y, 720.0f - 45.0f, 0.5f) << "back at its own place once the hint is gone";
}

TEST_F(ControlsHintTest, PhoneModeAndThePauseMenuHideIt) {
    world.Step(kFrame);
    ASSERT_TRUE(Shown());
    MobilePhoneUI::phoneMode = true;
    world.Step(kFrame);
    EXPECT_FALSE(Shown()) << "the phone has its own buttons";
    // Phone mode goes off before the pause goes on, so the pause alone must account for the hidden
    // hint.
    MobilePhoneUI::phoneMode = false;
    CTools::isPaused = true;
    world.Step(kFrame);
    EXPECT_FALSE(Shown()) << "the pause menu lists the controls itself";
}

}  // namespace
}  // namespace bw
