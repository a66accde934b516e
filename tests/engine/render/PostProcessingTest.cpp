/*
 * Checks the settings side of rendering without drawing a pixel: how motion blur turns a frame
 * time into a streak scale, how the switch of an effect combines with the switch of the whole
 * stack, and how a quality level is chosen, reset and handed to a frame. The first two tests work
 * on plain values. The QualityTest ones need a world, because refused levels are counted in its
 * log and a frame must be stepped before the null backend has a record to read.
 */
#include "RenderTestHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PostProcessingStack.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

#include <vector>

namespace bw {
namespace {

TEST(PostProcessingStack, MotionBlurExposesAtMostA60HzFrameWhateverTheFrameRate) {
    MotionBlurSettings blur;
    blur.shutterAngle = 180.0f;
    // The scale is shutterAngle / 360, cut down once a frame lasts longer than 1/60 s. At 1/30 s
    // that gives 0.5 * (1/60) / (1/30) = 0.25, and at 0.1 s it gives 0.5 / 6. A frame time of zero
    // must yield the plain 0.5 and not a division by zero.
    const struct {
        float frameSeconds, scale;
    } cases[] = {{1.0f / 120.0f, 0.5f}, {1.0f / 60.0f, 0.5f}, {1.0f / 30.0f, 0.25f}, {0.1f, 0.5f / 6.0f}, {0.0f, 0.5f}};
    for (const auto& c : cases) {
        const MotionBlurStreak streak = blur.StreakFor(c.frameSeconds);
        EXPECT_NEAR(streak.scale, c.scale, 1e-5f) << c.frameSeconds;
        EXPECT_GT(streak.still, 0.0f) << "a calm camera leaves no streak";
    }
}

TEST(PostProcessingStack, EachSwitchReachesItsOwnEffectOnly) {
    // The lambdas read the fields directly, so a SetEnabled that switches the wrong effect is
    // caught even if IsEnabled makes the same mistake.
    const std::vector<std::pair<PostEffect, bool (*)(const PostProcessingStack&)>> cases = {
        {PostEffect::Antialiasing, [](const PostProcessingStack& s) { return s.antialiasing.enabled; }},
        {PostEffect::AmbientOcclusion, [](const PostProcessingStack& s) { return s.ambientOcclusion.enabled; }},
        {PostEffect::MotionBlur, [](const PostProcessingStack& s) { return s.motionBlur.enabled; }},
        {PostEffect::Bloom, [](const PostProcessingStack& s) { return s.bloom.enabled; }},
        {PostEffect::ColorLookup, [](const PostProcessingStack& s) { return s.colorLookup.enabled; }},
        {PostEffect::Vignette, [](const PostProcessingStack& s) { return s.vignette.enabled; }},
        {PostEffect::DepthOfField, [](const PostProcessingStack& s) { return s.depthOfField.enabled; }},
    };
    // An effect added to the enum without a row here stops the test.
    ASSERT_EQ(static_cast<int>(cases.size()), kPostEffectCount);
    for (const auto& [effect, field] : cases) {
        PostProcessingStack stack;
        stack.SetEnabled(effect, true);
        EXPECT_TRUE(field(stack)) << PostProcessingStack::NameOf(effect);
        for (const auto& [other, otherField] : cases) {
            if (other != effect) {
                EXPECT_FALSE(stack.IsEnabled(other)) << PostProcessingStack::NameOf(other);
            }
        }
        EXPECT_TRUE(stack.IsActive(effect));
        stack.enabled = false;
        EXPECT_TRUE(stack.IsEnabled(effect)) << "the effect keeps its own switch";
        EXPECT_FALSE(stack.IsActive(effect)) << "but does not run with the stack off";
    }
}

class QualityTest : public test::WorldTest {};

TEST_F(QualityTest, LevelsAreZeroToTwoAndABadIndexIsIgnored) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "starts on the highest level";
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::current().name, "Low");
    // One index past each end of the range: both calls leave level 0 in place and log a warning,
    // hence the count of two below.
    QualitySettings::SetQualityLevel(3);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 2);
    EXPECT_LT(QualitySettings::level(0).shadowDistance, QualitySettings::level(2).shadowDistance);
}

TEST_F(QualityTest, LevelChosenInOneRunDoesNotLeakIntoTheNext) {
    QualitySettings::SetQualityLevel(1);
    StaticReset::RunAll();  // what starting the next World does
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityTest, HeadlessFrameCarriesTheQualityAndTheCameraEffects) {
    Camera* camera = test::SpawnCamera(world);
    camera->postProcessing.bloom.enabled = true;
    // The effect is off but its numbers are set, to show that a recorded view carries the settings
    // of a disabled effect too. The values are focus distance, aperture and focal length, in that
    // order.
    camera->postProcessing.depthOfField = {false, 0.1f, 0.9f, 45.0f};
    QualitySettings::SetQualityLevel(1);
    // The level and the camera's stack must be set before this step, since the record is read from
    // the frame it draws.
    world.Step();
    const RecordedFrame& frame = RenderSystem::Instance().nullBackend()->lastFrame();
    EXPECT_EQ(frame.qualityLevel, 1);
    const RecordedView* view = frame.Find(camera);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->postProcessing.IsActive(PostEffect::Bloom));
    EXPECT_FALSE(view->postProcessing.IsActive(PostEffect::DepthOfField));
    EXPECT_FLOAT_EQ(view->postProcessing.depthOfField.focalLength, 45.0f);
    EXPECT_FLOAT_EQ(view->postProcessing.depthOfField.focusDistance, 0.1f);
    EXPECT_FLOAT_EQ(view->postProcessing.depthOfField.aperture, 0.9f);
}

TEST_F(QualityTest, HeadlessScreenshotIsRefusedAndLogged) {
    test::SpawnCamera(world);
    world.Step();
    EXPECT_FALSE(RenderSystem::Instance().SaveScreenshot(world.dataDir() + "/shot.png"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "shot.png"));
}

}  // namespace
}  // namespace bw
