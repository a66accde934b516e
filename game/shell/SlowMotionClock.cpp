#include "game/shell/SlowMotionClock.h"

#include "engine/core/Time.h"
#include "game/battle/CTools.h"
#include "game/core/GameClock.h"
#include "game/persistence/GameModeManager.h"

#include <algorithm>

namespace bw {

namespace {
constexpr float kRampTime = 0.3f;
constexpr float kMinPhysicsStep = 0.0005f;

// Slow motion runs the game clock, which keeps the scale while something holds time still; a pause
// flagged without a hold on the clock keeps the game still all the same.
void RunClock(float scale) {
    if (CTools::isPaused && !GameClock::Held()) return;
    GameClock::Run(scale);
}
}  // namespace

Routine SlowMotionClock::Run(CTools& controller, float duration, float timeScale) {
    if (GameModeManager::isMultiplayer()) co_return;
    const float now = Time::realtimeSinceStartup();
    const float previous = controller.ttime;
    controller.ttime = now + duration;
    // A slow motion under way just runs on to the new end.
    if (now <= previous) co_return;
    for (;;) {
        const float current = Time::realtimeSinceStartup();
        if (controller.ttime <= current) {
            Time::SetFixedDeltaTime(CTools::fixedScale);
            RunClock(1.0f);
            co_return;
        }
        // While something holds time still, the clock keeps the scale for when it lets go.
        const float remaining = controller.ttime - current;
        const float scale =
            remaining > kRampTime ? timeScale : timeScale + (1.0f - timeScale) * (kRampTime - remaining) / kRampTime;
        RunClock(scale);
        // A frozen target must not leave the physics with a step of nothing.
        Time::SetFixedDeltaTime(std::max(CTools::fixedScale * scale, kMinPhysicsStep));
        co_await WaitForEndOfFrame();
    }
}

void SlowMotionClock::Cancel(CTools& controller) {
    controller.ttime = 0.0f;
    Time::SetFixedDeltaTime(CTools::fixedScale);
    RunClock(1.0f);
}

}  // namespace bw
