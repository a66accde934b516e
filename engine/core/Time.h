// The game clock. Scaled time stands still at time scale 0; unscaled time always runs.
#pragma once

#include <cstdint>

namespace bw {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float cap);
    static int frameCount();
    static bool inFixedTimeStep();

    static int64_t SecondsToTicks(double seconds);
    static double TicksToSeconds(int64_t ticks);
};

}  // namespace bw
