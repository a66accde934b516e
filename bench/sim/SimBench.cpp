// The simulator's battle driver on the largest battles the game makes: random missions at campaign
// progress 31, each on a fresh temporary save, played from the button press to the payout. The
// measure is game seconds simulated per wall second, set-up and wave changes included, as
// brawlwood-sim --random --progress 31 plays them.
#include "app/sim/BattleDriver.h"
#include "app/sim/SimArmy.h"
#include "app/sim/TempDataDir.h"
#include "engine/core/Debug.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bw::sim {
namespace {

void BM_SimRandomMissionProgress31(benchmark::State& state) {
    BattleDriver::Prepare();
    Debug::SetConsoleEnabled(false);
    std::string error;
    BattleSetup setup;
    setup.mode = SimMode::random;
    setup.progress = 31;
    // A late-campaign army (CAMPAIGN.md's "strong" army), so the battle goes through its waves.
    setup.army = SimArmy::Parse("28.34,13.34,13.28,19.34,13.24", error);
    TempDataDir data;
    setup.dataDir = data.path();
    uint32_t seed = 31000;
    const BattleDriver::Totals before = BattleDriver::totals();
    int battles = 0;
    int won = 0;
    int enemies = 0;
    for (auto _ : state) {
        data.Clear();
        setup.seed = seed++;
        const BattleResult r = BattleDriver::Run(setup);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        ++battles;
        won += r.won ? 1 : 0;
        enemies += r.enemies;
    }
    const BattleDriver::Totals after = BattleDriver::totals();
    const double game = after.gameSeconds - before.gameSeconds;
    const double wall = after.wallSeconds - before.wallSeconds;
    state.counters["sim_seconds_per_wall_second"] = wall > 0.0 ? game / wall : 0.0;
    state.counters["game_seconds_per_battle"] = battles > 0 ? game / battles : 0.0;
    state.counters["enemies_per_battle"] = battles > 0 ? static_cast<double>(enemies) / battles : 0.0;
    state.counters["win_rate"] = battles > 0 ? static_cast<double>(won) / battles : 0.0;
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_SimRandomMissionProgress31)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw::sim
