/*
 * Keeps lists of the enabled cameras, renderers, lights, particle systems and settings, and turns
 * them into one RenderFrame per Render call. Render simulates particles, then culls and collects,
 * then hands the frame to the back end. Renderers are stored with gaps and their own index, so
 * code that walks their list compacts it first. RenderCameraNow shares the lists and AddItem but
 * fills a separate frame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace bw {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// Erases in place instead of swapping with the last item, because order counts: the last settings
// are the ones in force, and cameras of equal depth draw in list order. An item not in the list is
// ignored.
template <class T>
void RemoveKeepingOrder(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
// The range test comes first because shifting by a negative amount or by 32 and more is undefined.
// A mask of 5 admits layers 0 and 2.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }
}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {
    // From now on animations culled by renderers ask what the cameras actually saw.
    Animation::SetVisibilityQuery([](const GameObject& object) { return Renderer::AnyVisibleIn(object); });
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Instance() {
    World& world = World::Current();
    auto* system = world.GetSystem<RenderSystem>();
    if (!system) system = world.AddSystem<RenderSystem>();
    return *system;
}

RenderSystem* RenderSystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<RenderSystem>() : nullptr;
}

// Null selects the headless back end, so backend_ is set at all times and Render can use it
// unchecked.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* RenderSystem::nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }

void RenderSystem::Add(Camera* camera) { AddOnce(cameras_, camera); }
void RenderSystem::Remove(Camera* camera) { RemoveKeepingOrder(cameras_, camera); }
void RenderSystem::Add(Renderer* renderer) {
    // The stored index counts only if that slot really holds this renderer, so an outdated index
    // is harmless here and in Remove.
    const size_t i = renderer->systemIndex_;
    if (i < renderers_.size() && renderers_[i] == renderer) return;
    renderer->systemIndex_ = renderers_.size();
    renderers_.push_back(renderer);
}

void RenderSystem::Remove(Renderer* renderer) {
    const size_t i = renderer->systemIndex_;
    if (i >= renderers_.size() || renderers_[i] != renderer) return;
    // Leaves a hole rather than shifting the rest, which would make the later renderers' stored
    // indices wrong.
    renderers_[i] = nullptr;
    // The largest size_t fails the range test in Add and Remove, so it marks a renderer that is
    // not listed.
    renderer->systemIndex_ = ~size_t{0};
    ++rendererGaps_;
}

// Changes no visible order, hence const on mutable fields. With [A, null, C], C moves to slot 1
// and gets index 1. Writing in place works because `kept` cannot overtake the slot being read.
void RenderSystem::CompactRenderers() const {
    if (rendererGaps_ == 0) return;
    size_t kept = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->systemIndex_ = kept;
        renderers_[kept++] = r;
    }
    renderers_.resize(kept);
    rendererGaps_ = 0;
}
void RenderSystem::Add(Light* light) { AddOnce(lights_, light); }
void RenderSystem::Remove(Light* light) { RemoveKeepingOrder(lights_, light); }
void RenderSystem::Add(ParticleSystem* system) { AddOnce(particles_, system); }
void RenderSystem::Remove(ParticleSystem* system) { RemoveKeepingOrder(particles_, system); }
void RenderSystem::Add(RenderSettings* settings) { AddOnce(settings_, settings); }
void RenderSystem::Remove(RenderSettings* settings) { RemoveKeepingOrder(settings_, settings); }

// Particles go first, so a system that ends and removes itself this frame is not collected for
// drawing.
void RenderSystem::Render() {
    SimulateParticles();
    CullAndCollect();
    backend_->Draw(frame_);
}

void RenderSystem::SimulateParticles() {
    // A finished effect may switch its object off (removing itself from the list) as it goes.
    const std::vector<ParticleSystem*> systems = particles_;
    for (ParticleSystem* ps : systems) {
        // Looks the pointer up before using it, as an earlier Simulate may have removed this
        // system. Systems added during the loop start with the next frame.
        if (std::find(particles_.begin(), particles_.end(), ps) == particles_.end()) continue;
        ps->Simulate(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void RenderSystem::CullAndCollect() {
    frame_.frameCount = Time::frameCount();
    frame_.deltaTime = Time::unscaledDeltaTime();
    frame_.screenWidth = Screen::width();
    frame_.screenHeight = Screen::height();
    frame_.qualityLevel = QualitySettings::GetQualityLevel();
    frame_.lights.assign(lights_.begin(), lights_.end());
    frame_.settings = activeSettings();
    // Must precede the loops below, which use the entries without a null test.
    CompactRenderers();

    if (cameras_.empty()) {
        // Nothing can be seen: no bounds, no meshes, no culling. What was seen before goes unseen once.
        if (anySeen_) {
            for (Renderer* r : renderers_) r->SetVisible(false);
            anySeen_ = false;
        }
        frame_.views.clear();
        return;
    }

    // Sorts a copy, leaving cameras_ in the order of enabling; the stable sort keeps that order
    // among equal depths.
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // Mesh, bounds and layer are fetched once per frame and reused for every camera. `seen`
    // gathers the result over all of them.
    struct Candidate {
        Renderer* renderer;
        const Mesh* mesh;
        Bounds bounds;
        int layer;
        bool seen;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(renderers_.size());
    for (Renderer* r : renderers_) {
        if (const Mesh* mesh = r->drawnMesh()) {
            candidates.push_back({r, mesh, r->bounds(), r->gameObject()->layer(), false});
        } else {
            // Hidden here because a renderer without a mesh is no candidate, and the final loop
            // would miss it.
            r->SetVisible(false);
        }
    }

    const bool lists = backend_->wantsDrawLists();
    // Resizing keeps the existing views and the capacity of their lists, which is why items and
    // particles are cleared one by one below.
    frame_.views.resize(order.size());
    for (size_t v = 0; v < order.size(); ++v) {
        const Camera* camera = order[v];
        RenderView& view = frame_.views[v];
        view.camera = camera;
        view.worldToCamera = camera->worldToCameraMatrix();
        view.projection = camera->projectionMatrix();
        view.pixelRect = camera->pixelRect();
        view.items.clear();
        view.particles.clear();
        const Frustum frustum(view.projection * view.worldToCamera);
        for (Candidate& c : candidates) {
            if (!InMask(camera->cullingMask, c.layer) || !frustum.Intersects(c.bounds)) continue;
            // Set even when the back end wants no lists, since visibility depends on it.
            c.seen = true;
            if (lists) AddItem(view, c.renderer, c.mesh);
        }
        // Particle systems are filtered by count and layer alone, with no frustum test.
        for (const ParticleSystem* ps : particles_) {
            if (ps->particleCount() > 0 && InMask(camera->cullingMask, ps->gameObject()->layer()))
                view.particles.push_back(ps);
        }
    }
    // Flags change only where the view did, so the counts up the hierarchies move as little as they can.
    for (const Candidate& c : candidates) c.renderer->SetVisible(c.seen);
    anySeen_ = true;
}

void RenderSystem::AddItem(RenderView& view, Renderer* renderer, const Mesh* mesh) {
    RenderItem item;
    item.renderer = renderer;
    item.mesh = mesh;
    item.localToWorld = renderer->transform()->localToWorldMatrix();
    // Points at the renderer's list without copying it, so an item must not outlive its renderer.
    item.materials = &renderer->sharedMaterials();
    const auto* outline = renderer->GetComponent<Outline>();
    item.outlineColorIndex = outline && outline->isActiveAndEnabled() ? outline->colorIndex : -1;
    view.items.push_back(item);
}

bool RenderSystem::RenderCameraNow(const Camera& camera, int width, int height, std::vector<Color>& pixels) {
    pixels.clear();
    if (width <= 0 || height <= 0) return false;
    // Its own frame: the regular one keeps its lists, and no renderer's visibility changes.
    RenderFrame frame;
    frame.frameCount = Time::frameCount();
    frame.screenWidth = width;
    frame.screenHeight = height;
    frame.qualityLevel = QualitySettings::GetQualityLevel();
    frame.lights.assign(lights_.begin(), lights_.end());
    frame.settings = activeSettings();
    RenderView& view = frame.views.emplace_back();
    view.camera = &camera;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    // The view covers the whole picture, not the camera's own pixelRect.
    view.pixelRect = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    const Frustum frustum(view.projection * view.worldToCamera);
    CompactRenderers();
    for (Renderer* r : renderers_) {
        const Mesh* mesh = r->drawnMesh();
        if (mesh && InMask(camera.cullingMask, r->gameObject()->layer()) && frustum.Intersects(r->bounds()))
            AddItem(view, r, mesh);
    }
    std::vector<uint8_t> rgba;
    // A buffer of the wrong size counts as failure: 64 x 64 needs 16384 bytes. The cast comes
    // first so the product is computed as size_t, and `pixels` is still empty from the clear at
    // the top.
    if (!backend_->DrawAndRead(frame, rgba) || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        pixels.push_back(Color::FromRGBA8(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]));
    return true;
}

}  // namespace bw
