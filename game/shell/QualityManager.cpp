/*
 * Turns a level index into a platform quality level, camera effects and an animation distance.
 * SetQuality is where a level takes force: the slider goes through it, and so does KeepInStep when
 * the platform's level no longer matches QualituIndex. g_cameraInStep remembers the camera last
 * dealt with, so a new main camera gets the effects at the next KeepInStep. The level state is
 * static, shared by all instances and put back by ResetStatics.
 */
#include "game/shell/QualityManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessingStack.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "game/battle/AnimationManager.h"
#include "game/battle/CTools.h"
#include "game/shell/GamePreferences.h"

#include <array>

namespace bw {

namespace {
struct Level {
    bool antialiasing;
    bool ambientOcclusion;
    bool motionBlur;
    bool bloom;
    bool colorLookup;
    bool vignette;
    float lodDistance;
};

// Rows are indexed by platform level, so another row also needs a change in PlatformLevel, which
// stops at 2, and in qualityLevelCount.
constexpr std::array<Level, 3> kLevels{{
    {false, false, false, false, true, false, 10.0f},
    {false, false, true, true, true, true, 16.0f},
    {true, true, true, true, true, true, 25.0f},
}};

// PlatformLevel maps any index into 0 to 2, even -1 (to 2), so the array access stays in range.
const Level& LevelOf(int index) { return kLevels[static_cast<size_t>(QualityManager::PlatformLevel(index))]; }

Ref<Camera> g_cameraInStep;

constexpr int kTargetFrameRate = 60;

const bool g_reset = StaticReset::Register("QualityManager", [] { QualityManager::ResetStatics(); });
}  // namespace

void QualityManager::ResetStatics() {
    QualituIndex = -1;
    qualityLevelCount = 3;
    chosenInMenu = false;
    g_cameraInStep = nullptr;
}

int QualityManager::PlatformLevel(int index) {
    if (index == 0 || index == 1) return index;
    return 2;
}

void QualityManager::ApplyEffects(PostProcessingStack& stack, int index) {
    const Level& level = LevelOf(index);
    stack.enabled = true;
    stack.SetEnabled(PostEffect::Antialiasing, level.antialiasing);
    stack.SetEnabled(PostEffect::AmbientOcclusion, level.ambientOcclusion);
    stack.SetEnabled(PostEffect::MotionBlur, level.motionBlur);
    stack.SetEnabled(PostEffect::Bloom, level.bloom);
    stack.SetEnabled(PostEffect::ColorLookup, level.colorLookup);
    stack.SetEnabled(PostEffect::Vignette, level.vignette);
}

void QualityManager::SetQuality(int index) {
    (void)g_reset;
    if (index == QualituIndex) return;
    QualituIndex = index;
    QualitySettings::SetQualityLevel(PlatformLevel(index), true);
    Camera* camera = Camera::main();
    if (camera) ApplyEffects(camera->postProcessing, index);
    // Stored even when null: a camera that turns up later then differs from it and is given the
    // effects by KeepInStep.
    g_cameraInStep = camera;
    AnimationManager::lodDistance = LevelOf(index).lodDistance;
    CTools::savedGraphicSetting = index;
}

void QualityManager::KeepInStep() {
    const int platform = QualitySettings::GetQualityLevel();
    // Compared through PlatformLevel because QualituIndex keeps the index as requested: an index
    // of 5 runs on platform level 2 and must not count as a change every frame.
    if (QualituIndex < 0 || platform != PlatformLevel(QualituIndex)) SetQuality(platform);
    Camera* camera = Camera::main();
    if (camera && camera != g_cameraInStep.get()) {
        ApplyEffects(camera->postProcessing, QualituIndex);
        g_cameraInStep = camera;
    }
}

void QualityManager::Start() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    if (!slider) {
        Debug::LogWarning("Slider not setted up!");
        return;
    }
    // With three levels the slider stands at 0, 0.5 or 1.
    slider->gameObject()->SetActive(true);
    // Showing the level is not a choice: no change event.
    slider->SetValueWithoutNotify(static_cast<float>(QualitySettings::GetQualityLevel()) /
                                  static_cast<float>(qualityLevelCount - 1));
}

void QualityManager::updateSlider() {
    if (!slider) {
        Debug::LogWarning("Slider not setted up!");
        return;
    }
    const float value = slider->value();
    const int before = QualituIndex;
    // Between 0.33 and 0.66 level 1 stays put. A jump from level 0 straight to 0.9 gives level 1
    // now, and level 2 only at the next change event.
    switch (QualituIndex) {
        case 1:
            if (value > 0.66f)
                SetQuality(2);
            else if (value < 0.33f)
                SetQuality(0);
            break;
        case 0:
            if (value > 0.33f) SetQuality(1);
            break;
        default:
            if (value < 0.66f) SetQuality(1);
            break;
    }
    // The player's choice outlasts the run (and ends any measuring of what the machine holds).
    if (QualituIndex != before) {
        GamePreferences::RememberQuality(QualituIndex);
        chosenInMenu = true;
    }
}

}  // namespace bw
