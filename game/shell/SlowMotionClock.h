// The slow motion of a kill shot: the clock and the physics step slowed for a while of unscaled
// time, easing back over the last 0.3 s; a later request runs the one under way on to its own end.
#pragma once

#include "game/battle/SlowMotion.h"

namespace bw {

class SlowMotionClock final : public SlowMotion {
public:
    // Not in multiplayer.
    Routine Run(CTools& controller, float duration, float timeScale) override;
    void Cancel(CTools& controller) override;
};

}  // namespace bw
