// The memory a very large custom level takes while it plays: one wave of N enemies in a formation,
// read from a level file and played through the simulator's battle driver for ten game seconds
// against a small army. The peak resident memory should grow with N about linearly; a wave whose
// units start inside each other makes the contact solver's memory climb without bound instead.
#include "app/sim/BattleDriver.h"
#include "app/sim/SimArmy.h"
#include "app/sim/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "game/catalogue/animalName.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace bw::sim {
namespace {

// Starts the peak resident figure again from the current one, so each battle's own peak is read.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

std::string WriteLevel(const std::string& folder, ArmyPlaceType formation, int enemies) {
    Ondata wave;
    wave.enemyDeployment = formation;
    // Alternating small and large species, so neighbours of every size meet.
    for (int k = 0; k < enemies; ++k) {
        const auto species = static_cast<int32_t>(k % 2 == 0 ? animalName::chicken : animalName::boar);
        wave.enemyAnimals.push_back({species, species});
    }
    const SandboxLevelData level("bench", 0, "large", "01/01/2024", PlacerStateType::desert, -1, {wave});
    std::string path = (std::filesystem::path(folder) / "large.bwc").string();
    if (const Status written = SaveFormat::WriteFile(path, level.ToNrbf()); !written)
        std::fprintf(stderr, "the bench level could not be written: %s\n", written.error().c_str());
    return path;
}

void BM_LargeLevelMemory(benchmark::State& state) {
    BattleDriver::Prepare();
    Debug::SetConsoleEnabled(false);
    const auto formation = static_cast<ArmyPlaceType>(state.range(0));
    const int enemies = static_cast<int>(state.range(1));
    TempDataDir data;
    TempDataDir levels;
    BattleSetup setup;
    setup.mode = SimMode::sandbox;
    std::string error;
    setup.army = SimArmy::Parse("28.34,13.34,13.28,19.34,13.24", error);
    setup.dataDir = data.path();
    setup.timeLimit = 10.0f;
    setup.seed = 1700;
    // One small battle first, so what the first battle of the process loads once is not counted.
    static const bool warmedUp = [&] {
        BattleSetup small = setup;
        small.levelFile = WriteLevel(levels.path(), ArmyPlaceType::row, 1);
        small.timeLimit = 1.0f;
        BattleDriver::Run(small);
        data.Clear();
        return true;
    }();
    (void)warmedUp;
    setup.levelFile = WriteLevel(levels.path(), formation, enemies);

    double peakKb = 0.0;
    double growthKb = 0.0;
    double gameSeconds = 0.0;
    int spawned = 0;
    for (auto _ : state) {
        data.Clear();
        // Memory the last battle freed goes back to the system, so this battle's peak is its own.
        malloc_trim(0);
        const long before = SystemInfo::processStatusKb("VmRSS");
        if (!ResetPeak()) {
            state.SkipWithError("the peak resident memory cannot be reset on this system");
            break;
        }
        const BattleResult r = BattleDriver::Run(setup);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        const long peak = SystemInfo::processStatusKb("VmHWM");
        peakKb = static_cast<double>(peak);
        growthKb = static_cast<double>(peak - before);
        gameSeconds = r.durationSeconds;
        spawned = r.enemies;
    }
    state.counters["peak_rss_mb"] = peakKb / 1024.0;
    state.counters["battle_rss_growth_mb"] = growthKb / 1024.0;
    state.counters["kb_per_enemy"] = spawned > 0 ? growthKb / spawned : 0.0;
    state.counters["game_seconds"] = gameSeconds;
    state.counters["enemies"] = spawned;
    Debug::SetConsoleEnabled(true);
}
// {formation, enemies}: the circle past whole-degree steps, the same wave in a custom scatter and a
// standard triangle, and a wave of a hundred to read the growth against.
BENCHMARK(BM_LargeLevelMemory)
    ->Args({static_cast<int>(ArmyPlaceType::circle), 100})
    ->Args({static_cast<int>(ArmyPlaceType::circle), 500})
    ->Args({static_cast<int>(ArmyPlaceType::custom), 500})
    ->Args({static_cast<int>(ArmyPlaceType::standard), 500})
    ->Args({static_cast<int>(ArmyPlaceType::circle), 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw::sim
