// Cost of the render step with the headless back end: culling every renderer against the camera and
// building the draw list, and an overlay frame of labels. A battle has a few hundred renderers and
// some dozens of labels; both should stay well below a millisecond.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bw {
namespace {

void SpawnField(int64_t count) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform()->SetPosition(Vector3(0, 5, -20));
    for (int64_t i = 0; i < count; ++i) {
        GameObject* part = Primitives::Create(PrimitiveType::Box, "part");
        // A grid around the camera, so about half of it is behind or beside the view.
        const float x = static_cast<float>(i % 40) * 2.0f - 40.0f;
        const float z = static_cast<float>(i / 40) * 2.0f - 40.0f;
        part->transform()->SetPosition(Vector3(x, 0, z));
    }
}

void BM_RenderStepCullsRenderers(benchmark::State& state) {
    World world;
    SpawnField(state.range(0));
    RenderSystem::Instance().nullBackend()->SetRecordItems(state.range(1) != 0);
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetComplexityN(state.range(0));
    state.counters["renderers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RenderStepCullsRenderers)
    ->Args({400, 0})
    ->Args({400, 1})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Unit(benchmark::kMicrosecond);

class LabelPainter : public Component {
public:
    int labels = 0;

protected:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 22;
        for (int i = 0; i < labels; ++i) GUI::Label(Rect(10, static_cast<float>(i) * 25.0f, 300, 30), "Sharrab", style);
    }
};

void BM_OverlayFrameOfLabels(benchmark::State& state) {
    World world;
    GameObject::Create("painter")->AddComponent<LabelPainter>()->labels = static_cast<int>(state.range(0));
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["labels"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OverlayFrameOfLabels)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
