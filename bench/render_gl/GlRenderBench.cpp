// Frame time of the OpenGL renderer, offscreen at the game's default window size: a battle's worth
// of units (400 of six primitives each) at the low and the high quality level. Each figure is also
// given against an empty frame (camera and sun only) at the same level, as the counter vs_empty.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <memory>

namespace bw {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Call this only once a World exists, since GameObject::Create takes no world. Both the empty
// baseline and the army frames are drawn with this same camera and sun.
void SpawnCameraAndSun() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* cam = camera->AddComponent<Camera>();
    // What a battle camera sees: every effect the stack has, the level deciding which run.
    for (int e = 0; e < kPostEffectCount; ++e) cam->postProcessing.SetEnabled(static_cast<PostEffect>(e), true);
    cam->postProcessing.depthOfField.focusDistance = 40.0f;
    camera->transform()->SetPosition(Vector3(0.0f, 30.0f, -45.0f));
    camera->transform()->LookAt(Vector3(0.0f, 0.0f, 0.0f));
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    sun->transform()->SetRotation(Quaternion::Euler(45.0f, -40.0f, 0.0f));
}

// Adds to the scene already there. With 400 units this makes a block of 20 by 20, x and z both
// running from -24 to 23.5, and 2,400 parts besides the ground.
void SpawnArmy(int units) {
    GameObject* ground = Primitives::Create(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale(Vector3(8.0f, 1.0f, 8.0f));
    // The two materials are shared by all units rather than made per part. With five distinct
    // primitive types (Box comes twice), the army has at most ten pairs of shape and material,
    // however many units there are.
    const std::array<std::shared_ptr<Material>, 2> teams{std::make_shared<Material>("Red", Color(0.8f, 0.3f, 0.2f)),
                                                         std::make_shared<Material>("Blue", Color(0.2f, 0.4f, 0.8f))};
    const std::array<PrimitiveType, 6> parts{PrimitiveType::Box,      PrimitiveType::Sphere, PrimitiveType::Capsule,
                                             PrimitiveType::Cylinder, PrimitiveType::Cone,   PrimitiveType::Box};
    for (int u = 0; u < units; ++u) {
        // Unit 45, for example, gets column 5 and row 2, which puts it at x = -11.5 and z = -19.
        const int column = u % 20, row = u / 20;  // twenty abreast
        const Vector3 at(static_cast<float>(column) * 2.5f - 24.0f, 0.0f, static_cast<float>(row) * 2.5f - 24.0f);
        for (size_t k = 0; k < parts.size(); ++k) {
            GameObject* part = Primitives::Create(parts[k], "part");
            // Parts are stacked at heights from 0.3 to 1.8, in steps smaller than their half-scale
            // size, so neighbours in a unit overlap.
            part->transform()->SetPosition(at + Vector3(0.0f, 0.3f + 0.3f * static_cast<float>(k), 0.0f));
            part->transform()->SetLocalScale(Vector3::one * 0.5f);
            // Twenty is even, so u % 2 equals column % 2: the colours alternate by column and not
            // as a chequerboard.
            part->GetComponent<MeshRenderer>()->SetSharedMaterial(teams[static_cast<size_t>(u % 2)]);
        }
    }
}

// One whole frame, waited for: the software rasteriser works on after the calls return.
void Frame(World& world, Window& window) {
    window.BeginFrame();
    world.Step(1.0f / 60.0f);
    glFinish();
}

// Mean wall time over a run of frames, which must be above zero because the sum is divided by it.
// Calls that ignore the result serve as warm-up.
double SecondsPerFrame(World& world, Window& window, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Frame(world, window);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_GlFrameOfAnArmy(benchmark::State& state) {
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.offscreen = true;
    auto window = Window::Open(options);
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    {
        // The World sits in an inner block so that it is destroyed before the window, which owns
        // the context its frames were drawn in.
        World world;
        // Set before the first frame, so that the baseline and the army are measured at the same
        // level.
        QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
        auto backend = std::make_unique<GlRenderBackend>();
        // Ownership moves to the RenderSystem on the next line, so this plain pointer is kept for
        // reading the statistics. It must not be used once the back end is replaced below.
        const GlRenderBackend* gl = backend.get();
        RenderSystem::Instance().SetBackend(std::move(backend));
        SpawnCameraAndSun();
        SecondsPerFrame(world, *window, 3);  // shaders built, images made
        // Taken before the army is spawned and after the warm-up, so one-time set-up does not
        // inflate the baseline.
        const double empty = SecondsPerFrame(world, *window, 10);
        SpawnArmy(static_cast<int>(state.range(1)));
        SecondsPerFrame(world, *window, 3);  // meshes uploaded
        double total = 0.0;
        for (auto _ : state) {
            // Timed by hand beside the library's own clock, because the ratio to the empty frame
            // is worked out inside this function.
            const auto start = std::chrono::steady_clock::now();
            Frame(world, *window);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const GlFrameStats& stats = gl->lastFrameStats();
        // Mean army frame over mean empty frame: 2 s across 100 iterations is 0.02 s a frame, and
        // against an empty frame of 0.005 s that gives 4.
        state.counters["vs_empty"] = total / static_cast<double>(state.iterations()) / empty;
        state.counters["empty_ms"] = empty * 1000.0;
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["instances"] = stats.instances;
        // Done while the window is still open, so the OpenGL back end is taken out before its
        // context goes away.
        RenderSystem::Instance().SetBackend(nullptr);
    }
}
BENCHMARK(BM_GlFrameOfAnArmy)
    ->ArgNames({"quality", "units"})
    ->Args({0, 400})
    ->Args({2, 400})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace bw
