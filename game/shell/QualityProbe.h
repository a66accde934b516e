// Picks the highest graphics quality the machine draws at about 30 frames a second. From the level in
// force it watches a few frames of each scene once the scene has settled, and steps one level down
// while they come too slowly; it never steps up. A level chosen in the pause menu ends it.
#pragma once

#include "engine/core/Component.h"

#include <span>
#include <vector>

namespace bw {

class Scene;

class QualityProbe : public Component {
public:
    QualityProbe() = default;
    QualityProbe(const QualityProbe&) = default;

    static constexpr int kSettleFrames = 5;  // skipped after a scene or level change (loading, first draws)
    static constexpr int kSampleFrames = 9;
    // About 30 frames a second, with a little slack for a frame rate that hovers just under it.
    static constexpr float kSlowestFrame = 1.0f / 27.0f;

    // The level after one sample of frame times taken at `level`: one lower when the typical frame of
    // the sample is slower than kSlowestFrame, else the same.
    static int NextLevel(int level, std::span<const float> frameSeconds);

    bool finished() const { return finished_; }

protected:
    void Update() override;

private:
    const Scene* scene_ = nullptr;
    int settle_ = kSettleFrames;
    bool sceneDone_ = false;
    bool finished_ = false;
    std::vector<float> sample_;
};

}  // namespace bw
