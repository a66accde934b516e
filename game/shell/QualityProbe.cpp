/*
 * Each update passes a row of gates (finished, new scene, paused, settling) before it records one
 * frame time. A full sample goes to NextLevel, whose answer either closes the matter for this
 * scene or lowers the level through QualityManager and starts another round of settling and
 * sampling. Level 0 or a choice in the menu ends the probing for good.
 */
#include "game/shell/QualityProbe.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/shell/QualityManager.h"

#include <algorithm>

namespace bw {

int QualityProbe::NextLevel(int level, std::span<const float> frameSeconds) {
    if (level <= 0 || frameSeconds.empty()) return std::max(level, 0);
    std::vector<float> sorted(frameSeconds.begin(), frameSeconds.end());
    // The median: one hitch (a sound starting, a texture upload) does not count against the level.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    // Of nine times the median is at index 4. The limit is about 0.037 s, so a median of 0.040
    // turns level 2 into 1, while 0.033 keeps it.
    return sorted[sorted.size() / 2] > kSlowestFrame ? level - 1 : level;
}

void QualityProbe::Update() {
    if (finished_ || QualityManager::QualituIndex < 0) return;
    if (QualityManager::chosenInMenu || QualityManager::QualituIndex == 0) {
        finished_ = true;
        return;
    }
    const Scene* scene = SceneManager::GetActiveScene();
    if (scene != scene_) {
        scene_ = scene;
        settle_ = kSettleFrames;
        sceneDone_ = false;
        sample_.clear();
    }
    // A paused game draws less than a running one.
    if (sceneDone_ || Time::timeScale() <= 0.0f) return;
    if (settle_ > 0) {
        --settle_;
        return;
    }
    // Unscaled, because slow motion would make the frames look shorter than they are.
    sample_.push_back(Time::unscaledDeltaTime());
    if (static_cast<int>(sample_.size()) < kSampleFrames) return;
    const int level = QualityManager::QualituIndex;
    const int next = NextLevel(level, sample_);
    sample_.clear();
    if (next == level) {
        sceneDone_ = true;
        Debug::Logf("Graphics quality {} holds about 30 frames a second here", level);
        return;
    }
    Debug::Logf("Graphics quality {} draws too slowly here; trying {}", level, next);
    QualityManager::SetQuality(next);
    settle_ = kSettleFrames;
}

}  // namespace bw
