// Cost of one scene query among 2,000 bodies (balls a metre across on a 45 x 45 grid two metres
// apart, over a ground slab): an attack's capsule, a path check's sphere, and rays. The last one moves
// a transform before each ray, so it also pays for bringing the Bullet world up to date.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bw {
namespace {

constexpr int kBodies = 2000;
constexpr int kPerRow = 45;

struct Crowd {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<Rigidbody*> bodies;

    Crowd() {
        GameObject* ground = GameObject::Create("ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (int i = 0; i < kBodies; ++i) {
            GameObject* o = GameObject::Create("unit");
            o->transform()->SetPosition(At(i));
            o->AddComponent<SphereCollider>();
            auto* body = o->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            bodies.push_back(body);
        }
        world->Step(0.02f);
    }

    static Vector3 At(int i) {
        return {static_cast<float>(i % kPerRow) * 2.0f, 0.5f, static_cast<float>(i / kPerRow) * 2.0f};
    }
};

void BM_OverlapSphere_2000Bodies(benchmark::State& state) {
    Crowd crowd;
    size_t found = 0;
    int i = 0;
    for (auto _ : state) {
        // Between two neighbours, as a unit's path check probes ahead of it.
        const Vector3 probe = Crowd::At(i++ % (kBodies - 1)) + Vector3(1.0f, 0.1f, 0);
        auto hits = Physics::OverlapSphere(probe, 0.6f);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapSphere_2000Bodies)->Unit(benchmark::kMicrosecond);

void BM_OverlapCapsule_2000Bodies(benchmark::State& state) {
    Crowd crowd;
    size_t found = 0;
    int i = 0;
    for (auto _ : state) {
        // An attack's capsule at a head, reaching into the next unit.
        const Vector3 head = Crowd::At(i++ % (kBodies - 1)) + Vector3(0.6f, 0.3f, 0);
        auto hits = Physics::OverlapCapsule(head, head + Vector3(0.8f, 0, 0), 0.3f);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapCapsule_2000Bodies)->Unit(benchmark::kMicrosecond);

void BM_Raycast_2000Bodies(benchmark::State& state) {
    Crowd crowd;
    int hits = 0;
    int i = 0;
    for (auto _ : state) {
        // Down from a camera-like height through the crowd at a slant.
        const Vector3 target = Crowd::At(i++ % kBodies);
        RaycastHit hit;
        hits += Physics::Raycast(Ray(target + Vector3(-20, 30, -20), Vector3(20, -29.5f, 20)), hit, 1000.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast_2000Bodies)->Unit(benchmark::kMicrosecond);

void BM_RaycastAfterAMove_2000Bodies(benchmark::State& state) {
    Crowd crowd;
    int i = 0;
    for (auto _ : state) {
        Transform* moved = crowd.bodies[static_cast<size_t>(i % kBodies)]->transform();
        moved->SetPosition(Crowd::At(i % kBodies) + Vector3(0, (i & 1) ? 0.01f : 0.0f, 0));
        const Vector3 target = Crowd::At(i++ % kBodies);
        RaycastHit hit;
        benchmark::DoNotOptimize(
            Physics::Raycast(Ray(target + Vector3(-20, 30, -20), Vector3(20, -29.5f, 20)), hit, 1000.0f));
    }
}
BENCHMARK(BM_RaycastAfterAMove_2000Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
