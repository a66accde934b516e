/*
 * Follows a quality level from the slider, through the manager's static index, to the renderer,
 * the main camera's effects and the animation distance. Tests either place the slider and call
 * updateSlider(), or choose a level with SetQuality() and read the result from the next recorded
 * frame. The index and the values it leads to are static, so each test sets its own starting
 * level. The last two tests also cover the keeper, the session reset and the manager's own start.
 */
#include "game/shell/QualityManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlQuality.h"
#include "engine/ui/Slider.h"
#include "game/battle/AnimationManager.h"
#include "game/battle/CTools.h"
#include "game/shell/PauseMenuKeeper.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class Quality : public test::WorldTest {
protected:
    // The MainCamera tag is how the quality code finds the camera whose effects it sets. The
    // listener makes SetValue() move the quality, while SetValueWithoutNotify() only places the
    // handle.
    Quality() {
        GameObject* cameraObject = world.Spawn("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        GameObject* sliderObject = world.Spawn("graphic_quality");
        slider = sliderObject->AddComponent<Slider>();
        manager = sliderObject->AddComponent<QualityManager>();
        manager->slider = slider;
        slider->onValueChanged.AddListener([this](float) { manager->updateSlider(); });
    }
    // Steps one frame and hands back the backend's record of it. Read it before stepping again,
    // since the backend keeps the last frame.
    const RecordedFrame& Drawn() {
        world.Step();
        return RenderSystem::Instance().nullBackend()->lastFrame();
    }

    Camera* camera = nullptr;
    Slider* slider = nullptr;
    QualityManager* manager = nullptr;
};
using QualityManagerTest = Quality;

TEST_F(QualityManagerTest, TheSliderMovesTheQualityOneLevelPerChange) {
    struct Case {
        int from;
        float value;
        int to;
    };
    // Each row holds the level before, the slider's value and the level after one update. The
    // values lie around the thirds: 0.34 lifts 0 to 1, 0.67 lifts 1 to 2, and 0.65 drops 2 to 1. A
    // far value still moves one level, so 0 at 1.0 gives 1. From -1, 0.5 gives 1 but 0.9 changes
    // nothing.
    const Case cases[] = {
        {0, 1.0f, 1}, {0, 0.34f, 1}, {0, 0.2f, 0},  {1, 1.0f, 2}, {1, 0.67f, 2}, {1, 0.5f, 1},
        {1, 0.0f, 0}, {2, 0.0f, 1},  {2, 0.65f, 1}, {2, 0.9f, 2}, {-1, 0.5f, 1}, {-1, 0.9f, -1},
    };
    for (const Case& c : cases) {
        // Written straight to the index, so that a row can start from -1 and no level is applied
        // beforehand. The slider is placed silently, which leaves the explicit updateSlider() as
        // the only update.
        QualityManager::QualituIndex = c.from;
        slider->SetValueWithoutNotify(c.value);
        manager->updateSlider();
        EXPECT_EQ(QualityManager::QualituIndex, c.to) << "from " << c.from << " at " << c.value;
    }

    // Dragged from one end to the other in one change while low: one level now, the next one after.
    QualityManager::SetQuality(0);
    slider->SetValueWithoutNotify(0.0f);
    slider->SetValue(1.0f);
    EXPECT_EQ(QualityManager::QualituIndex, 1);
    slider->SetValue(0.99f);
    EXPECT_EQ(QualityManager::QualituIndex, 2);
}

TEST_F(QualityManagerTest, EachLevelReachesTheRendererTheCameraAndTheAnimations) {
    struct Case {
        int index;
        int platform;
        bool aa, ao, blur, bloom, lookup, vignette;
        float lodDistance;
    };
    // An index above the top acts as the top level: 7 gives platform level 2 and all effects, yet
    // savedGraphicSetting keeps the 7 as it was given.
    const Case cases[] = {
        {0, 0, false, false, false, false, true, false, 10.0f},
        {1, 1, false, false, true, true, true, true, 16.0f},
        {2, 2, true, true, true, true, true, true, 25.0f},
        {7, 2, true, true, true, true, true, true, 25.0f},
    };
    // Switched off beforehand, so that the enabled stack seen in the first frame must come from
    // SetQuality().
    camera->postProcessing.enabled = false;
    for (const Case& c : cases) {
        QualityManager::SetQuality(c.index);
        const RecordedFrame& frame = Drawn();
        EXPECT_EQ(frame.qualityLevel, c.platform) << c.index;
        const RecordedView* view = frame.Find(camera);
        ASSERT_NE(view, nullptr);
        const PostProcessingStack& stack = view->postProcessing;
        EXPECT_TRUE(stack.enabled);
        EXPECT_EQ(stack.IsEnabled(PostEffect::Antialiasing), c.aa) << c.index;
        EXPECT_EQ(stack.IsEnabled(PostEffect::AmbientOcclusion), c.ao) << c.index;
        EXPECT_EQ(stack.IsEnabled(PostEffect::MotionBlur), c.blur) << c.index;
        EXPECT_EQ(stack.IsEnabled(PostEffect::Bloom), c.bloom) << c.index;
        EXPECT_EQ(stack.IsEnabled(PostEffect::ColorLookup), c.lookup) << c.index;
        EXPECT_EQ(stack.IsEnabled(PostEffect::Vignette), c.vignette) << c.index;
        EXPECT_FLOAT_EQ(AnimationManager::lodDistance, c.lodDistance) << c.index;
        EXPECT_EQ(CTools::savedGraphicSetting, c.index);
    }

    // On the OpenGL renderer the three levels differ in multisampling, shadows and costly effects.
    const GlQuality low = GlQuality::For(0), high = GlQuality::For(1), max = GlQuality::For(2);
    EXPECT_LT(low.msaaSamples, high.msaaSamples);
    EXPECT_LT(high.msaaSamples, max.msaaSamples);
    EXPECT_FALSE(low.shadows);
    EXPECT_TRUE(high.shadows);
    EXPECT_LT(high.shadowMapSize, max.shadowMapSize);
    EXPECT_FALSE(high.Allows(PostEffect::AmbientOcclusion));
    EXPECT_TRUE(max.Allows(PostEffect::AmbientOcclusion));
}

TEST_F(QualityManagerTest, TheLevelInForceIsLeftAloneAndANewCameraOrASessionResetIsFollowed) {
    QualityManager::SetQuality(1);
    // Serves as a marker: level 1 has bloom on, so applying the level a second time would switch
    // it back on.
    camera->postProcessing.SetEnabled(PostEffect::Bloom, false);
    QualityManager::SetQuality(1);
    EXPECT_FALSE(camera->postProcessing.IsEnabled(PostEffect::Bloom)) << "the same level is not applied again";

    world.Spawn("keeper")->AddComponent<PauseMenuKeeper>();
    // A later scene's camera starts with no effects; the keeper gives it the level's.
    camera->gameObject()->SetActive(false);
    // The old camera's object is inactive, which leaves this one as the main camera. After one
    // step of the keeper it has the effects of level 1: bloom, but no antialiasing.
    GameObject* next = world.Spawn("Next Camera");
    next->SetTag("MainCamera");
    auto* nextCamera = next->AddComponent<Camera>();
    world.Step();
    EXPECT_TRUE(nextCamera->postProcessing.IsEnabled(PostEffect::Bloom));
    EXPECT_FALSE(nextCamera->postProcessing.IsEnabled(PostEffect::Antialiasing));

    // The session reset picks the level on the platform; on an Intel device, the low one.
    SystemInfo::SetGraphicsDeviceName("Mesa Intel(R) UHD Graphics 620");
    // With -1 no level is saved and the reset has to choose one. Level 1 is in force until then,
    // so arriving at 0 is a real change, and the step carries it to the camera.
    CTools::savedGraphicSetting = -1;
    CTools::SetsavedGraphicSetting();
    world.Step();
    EXPECT_EQ(QualityManager::QualituIndex, 0);
    EXPECT_FALSE(nextCamera->postProcessing.IsEnabled(PostEffect::Bloom));
    EXPECT_FLOAT_EQ(AnimationManager::lodDistance, 10.0f);
}

TEST_F(QualityManagerTest, StartingShowsThePlatformLevelWithoutChangingItAndAMissingSliderIsReported) {
    // The slider stands at 0.7 and the platform at level 0, so a slider at 0.0 after the step can
    // only come from the manager's start.
    QualitySettings::SetQualityLevel(0);
    QualityManager::QualituIndex = -1;
    slider->SetValueWithoutNotify(0.7f);
    ASSERT_EQ(Application::targetFrameRate(), -1) << "no rate is asked for before the quality manager starts";
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(QualityManager::QualituIndex, -1) << "showing the level is not choosing one";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 60) << "the game asks for 60 frames per second";

    // This manager is never given a slider, so its update has to end in a warning and not in
    // reading a null one.
    auto* lost = world.Spawn("lost")->AddComponent<QualityManager>();
    world.Step();
    lost->updateSlider();
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Slider not setted up!"));
}

}  // namespace
}  // namespace bw
