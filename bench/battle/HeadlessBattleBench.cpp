// A whole battle with no window: N random composites of the real species against N, every unit on AI,
// stepped through the real frame loop at 60 Hz until one side is left or two game minutes pass.
// On ground (third argument 1) the fallen lie on a floor as on every battlefield; without it they fall
// away below the fight, which is cheaper than a real battle once many have fallen.
// The cost per unit per frame should stay flat as armies grow; if it climbs, something in the fight
// is quadratic in the number of units.
#include "content/ContentRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/core/EventManager.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr float kStep = 1.0f / 60.0f;

int Alive(factionType side) {
    int n = 0;
    for (const auto& unit : CTools::aliveAnimals) {
        if (unit && unit->faction == side && unit->isAlive()) ++n;
    }
    return n;
}

// Two armies of `perSide` random composites in facing blocks, ten metres apart, each unit on AI.
int SpawnArmies(int perSide, uint32_t seed) {
    const int species = static_cast<int>(Catalogue::animals().size());
    if (species == 0) return 0;
    std::mt19937 pick(seed);
    std::uniform_int_distribution<int> anyKind(0, species - 1);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perSide))));
    int spawned = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) {
            const int body = anyKind(pick);
            const int head = anyKind(pick);
            AnimalBody* unit = CTools::MegerAnimal(body, head);
            if (!unit) continue;
            const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5f) * 2.5f;
            const float depth = 5.0f + static_cast<float>(i / columns) * 2.5f;
            unit->transform()->SetPosition({x, 0.0f, side == 0 ? -depth : depth});
            unit->transform()->SetRotation(Quaternion::Euler(0.0f, side == 0 ? 0.0f : 180.0f, 0.0f));
            unit->posy = 0.0f;
            unit->Setfaction(side == 0 ? factionType::ally : factionType::enemy);
            unit->gameObject()->AddComponent<AIAnimalController>();
            ++spawned;
        }
    }
    return spawned;
}

// The process's CPU time, all threads together.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunBattle(benchmark::State& state, int threads) {
    RegisterAllContent();
    Physics::SetWorkerThreads(threads);
    const int perSide = static_cast<int>(state.range(0));
    const int frameLimit = 60 * static_cast<int>(state.range(1));  // game seconds before the fight is called
    const bool onGround = state.range(2) != 0;
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("brawlwood-bench-battle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    Paths::SetPersistentDataPath(dataDir.string());

    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    double physicsSeconds = 0.0;  // inside Bullet's step
    double cpuSeconds = 0.0;
    double unitFrames = 0.0;
    double aliveFrames = 0.0;  // units still standing, summed over frames
    int64_t frames = 0;
    int survivors = 0;
    int spawned = 0;
    uint32_t seed = 2024;
    for (auto _ : state) {
        WorldOptions options;
        options.seed = seed;
        options.headless = true;
        World world(options);
        GameObject::Create("EventManager")->AddComponent<EventManager>();  // a battle scene carries both
        GameObject::Create("CTools")->AddComponent<CTools>();
        if (onGround) {
            // As the field's ground: its top at the armies' height, wider than any army.
            auto* floor = GameObject::Create("Ground")->AddComponent<BoxCollider>();
            floor->SetSize({1000.0f, 0.2f, 1000.0f});
            floor->SetCenter({0.0f, -0.1f, 0.0f});
        }
        world.Step(0.02f);
        const int units = SpawnArmies(perSide, seed);
        spawned = units;
        world.Step(0.02f);
        CTools::fightStarted = true;

        // Only the fight itself is timed: building the armies is loading, not simulation.
        int frame = 0;
        double weightedUnits = 0.0;
        const auto bulletSeconds = [] {
            const PhysicsWorld* physics = PhysicsWorld::Find();
            return physics ? physics->bulletStepSeconds() : 0.0;
        };
        const double bulletBefore = bulletSeconds();
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        int allies = Alive(factionType::ally);
        int enemies = Alive(factionType::enemy);
        while (frame < frameLimit && allies > 0 && enemies > 0) {
            world.Step(kStep);
            weightedUnits += static_cast<double>(units);
            aliveFrames += static_cast<double>(allies + enemies);
            ++frame;
            allies = Alive(factionType::ally);
            enemies = Alive(factionType::enemy);
        }
        const auto stop = std::chrono::steady_clock::now();
        cpuSeconds += CpuSeconds() - cpuBefore;
        physicsSeconds += bulletSeconds() - bulletBefore;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        wallSeconds += std::chrono::duration<double>(stop - start).count();
        simSeconds += static_cast<double>(frame) * kStep;
        unitFrames += weightedUnits;
        frames += frame;
        survivors = Alive(factionType::ally) + Alive(factionType::enemy);
        ++seed;
    }

    Physics::SetWorkerThreads(1);
    Paths::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);

    state.counters["sim_seconds_per_wall_second"] = wallSeconds > 0.0 ? simSeconds / wallSeconds : 0.0;
    state.counters["ns_per_unit_step"] = unitFrames > 0.0 ? wallSeconds * 1e9 / unitFrames : 0.0;
    // How much of the frame is the physics proper; the rest is the engine and the game around it.
    state.counters["physics_fraction"] = wallSeconds > 0.0 ? physicsSeconds / wallSeconds : 0.0;
    // The same cost counted only over units still fighting: dead ones lie as ragdolls and cost less.
    state.counters["ns_per_alive_unit_step"] = aliveFrames > 0.0 ? wallSeconds * 1e9 / aliveFrames : 0.0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["survivors"] = survivors;
    state.counters["units"] = spawned;
    // Above 1 when the physics step shares the work out: the cores kept busy per wall second.
    state.counters["cpu_seconds_per_wall_second"] = wallSeconds > 0.0 ? cpuSeconds / wallSeconds : 0.0;
}

void BM_HeadlessBattle(benchmark::State& state) { RunBattle(state, 1); }
// {units per side, game seconds allowed, on ground}. The full two-minute fights, and a short opening of the
// two larger ones so the scaling can be read without waiting for a thousand units to finish.
BENCHMARK(BM_HeadlessBattle)->Args({50, 120, 0})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({200, 120, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({1000, 120, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({200, 10, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({1000, 10, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({200, 120, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({1000, 120, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessBattle)->Args({1000, 30, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fourth argument is the number of threads sharing each physics step (the three-argument runs use one).
// Frames and survivors must not depend on it.
const bool kThreadedRegistered = [] {
    const auto run = [](benchmark::State& state) { RunBattle(state, static_cast<int>(state.range(3))); };
    for (const int threads : {1, 4, 8}) {
        for (const std::vector<int64_t>& args : {std::vector<int64_t>{200, 120, 1}, {1000, 10, 1}, {1000, 120, 1}}) {
            std::vector<int64_t> withThreads = args;
            withThreads.push_back(threads);
            benchmark::RegisterBenchmark("BM_HeadlessBattle", run)
                ->Args(withThreads)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace bw
