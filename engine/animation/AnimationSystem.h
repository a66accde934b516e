// Advances every enabled Animation once a frame, in the frame loop's animation step (after Update
// and the routines, before LateUpdate), by the frame's game time.
#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace bw {

class Animation;

class AnimationSystem final : public EngineSystem {
public:
    // The running world's animation system, created on first use.
    static AnimationSystem& Get();

    void Animate() override;

    void Register(Animation* animation);
    void Unregister(Animation* animation);
    size_t animationCount() const { return animations_.size(); }

private:
    std::vector<Animation*> animations_;  // enabled, in the order they were enabled
};

}  // namespace bw
