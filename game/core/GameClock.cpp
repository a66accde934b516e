/*
 * Stops and restarts time through a list of holder names kept in the World's state. The first hold
 * saves the current scale, and the release that empties the list puts the saved one back. Without
 * a World, holds do nothing and scale changes go straight to Time.
 */
#include "game/core/GameClock.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bw {

namespace {
struct ClockState {
    std::vector<std::string> holders;
    float running = 1.0f;
};

ClockState* Clock() {
    World* world = World::TryCurrent();
    return world ? &world->State<ClockState>() : nullptr;
}

auto Find(ClockState& clock, std::string_view holder) {
    return std::find(clock.holders.begin(), clock.holders.end(), holder);
}
}  // namespace

void GameClock::Hold(std::string_view holder) {
    ClockState* clock = Clock();
    if (!clock) return;
    if (Find(*clock, holder) != clock->holders.end()) return;
    // The first hold takes note of how fast time was running, whoever set it.
    if (clock->holders.empty()) clock->running = Time::timeScale();
    clock->holders.emplace_back(holder);
    Time::SetTimeScale(0.0f);
}

void GameClock::Release(std::string_view holder) {
    ClockState* clock = Clock();
    if (!clock) return;
    const auto found = Find(*clock, holder);
    // Going on here with no holders at all would overwrite the current scale with the saved one.
    if (found == clock->holders.end()) return;
    clock->holders.erase(found);
    if (clock->holders.empty()) Time::SetTimeScale(clock->running);
}

bool GameClock::Held() {
    const ClockState* clock = Clock();
    return clock && !clock->holders.empty();
}

bool GameClock::HeldBy(std::string_view holder) {
    ClockState* clock = Clock();
    return clock && Find(*clock, holder) != clock->holders.end();
}

void GameClock::Run(float scale) {
    ClockState* clock = Clock();
    if (!clock || clock->holders.empty()) {
        Time::SetTimeScale(scale);
        if (!clock) return;
    }
    // Held by two names from scale 0.5, Run(1) leaves time at 0; the second release then sets 1,
    // not 0.5.
    clock->running = scale;
}

float GameClock::runningScale() {
    const ClockState* clock = Clock();
    return clock ? clock->running : Time::timeScale();
}

}  // namespace bw
