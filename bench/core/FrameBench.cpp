// Cost of one frame of the engine loop as the scene grows: objects with an Update, and routines
// waiting on game seconds. Both should grow linearly and stay far below a 60 Hz frame (16.7 ms).
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void Update() override {
        angle += 1.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
};

class Waiter : public Component {
public:
    int wakes = 0;
    Routine Loop(float period) {
        while (true) {
            co_await WaitForSeconds(period);
            ++wakes;
        }
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    World world;
    for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("unit")->AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetComplexityN(state.range(0));
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Arg(30000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    World world;
    GameObject* host = GameObject::Create("host");
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* w = host->AddComponent<Waiter>();
        // Spread the periods so a steady share of the routines wakes every frame.
        w->StartCoroutine(w->Loop(0.5f + static_cast<float>(i % 97) * 0.01f));
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetComplexityN(state.range(0));
    state.counters["routines"] = static_cast<double>(world.liveRoutineCount());
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(30000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHierarchies(benchmark::State& state) {
    World world;
    for (int64_t i = 0; i < state.range(0) / 10; ++i) {
        GameObject* root = GameObject::Create("unit");
        root->AddComponent<Spinner>();
        Transform* parent = root->transform();
        for (int j = 0; j < 9; ++j) {
            GameObject* part = GameObject::Create("part");
            part->transform()->SetParent(parent, false);
            part->AddComponent<Spinner>();
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithHierarchies)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
