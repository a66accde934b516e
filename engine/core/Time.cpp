#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <cmath>

namespace bw {

namespace {
// 2^32 ticks a second: every float step of a frame or a wait above about 2 ms is a whole number of
// ticks, so sums of frame times compare exactly with waits (four steps of 0.05 are exactly 0.2).
constexpr double kTicksPerSecond = 4294967296.0;
World::Clock& C() { return World::Current().clock(); }
}  // namespace

int64_t Time::SecondsToTicks(double seconds) { return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)); }
double Time::TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

double Time::timeAsDouble() {
    auto& c = C();
    return TicksToSeconds(c.inFixedStep ? c.fixedTicks : c.gameTicks);
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::deltaTime() {
    auto& c = C();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(TicksToSeconds(C().unscaledTicks)); }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return unscaledTime(); }
float Time::fixedTime() { return static_cast<float>(TicksToSeconds(C().fixedTicks)); }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = step; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float cap) { C().maximumDeltaTime = cap; }
int Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace bw
