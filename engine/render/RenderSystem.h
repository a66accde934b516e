// The render step of the frame: advances particles, culls every enabled renderer against every enabled
// camera (which is what Renderer::isVisible reports), and hands the frame to the back end.
// Made on first use by a camera, renderer, light or particle system; the back end is headless until
// the windowed build installs its own.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

class Camera;
class Light;
class NullRenderBackend;
class ParticleSystem;
class Renderer;
class RenderSettings;

class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current World's render system, made now if there is none yet.
    static RenderSystem& Instance();
    // The current World's render system, or null when there is none (or no World).
    static RenderSystem* Find();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The headless back end when it is the one in use, else null.
    NullRenderBackend* nullBackend();
    bool SaveScreenshot(const std::string& path) { return backend_->SaveScreenshot(path); }
    void SetKeepLastFrame(bool keep) { backend_->SetKeepLastFrame(keep); }

    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Add(Light* light);
    void Remove(Light* light);
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(RenderSettings* settings);
    void Remove(RenderSettings* settings);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const {
        CompactRenderers();
        return renderers_;
    }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    // The scene's sky, ambient and fog: the last enabled settings, or null for the back end's defaults.
    RenderSettings* activeSettings() const { return settings_.empty() ? nullptr : settings_.back(); }

    void Render() override;

    // Draws one camera now, outside the frame, into a `width` x `height` picture: what it sees of the
    // renderers on its culling mask, under the scene's lights. Pictures made once (icons, previews)
    // come from here; set the camera's aspect to the picture's. The pixels are rows from the bottom;
    // false (pixels empty) when the back end draws nothing, as headless runs do.
    bool RenderCameraNow(const Camera& camera, int width, int height, std::vector<Color>& pixels);

private:
    void SimulateParticles();
    void CullAndCollect();
    static void AddItem(RenderView& view, Renderer* renderer, const Mesh* mesh);
    // Closes the gaps removals left, keeping the order renderers were enabled in.
    void CompactRenderers() const;

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    // Each renderer knows its place, so enabling and disabling one costs the same however many there
    // are; a removal leaves a gap that the next read of the list closes.
    mutable std::vector<Renderer*> renderers_;
    mutable size_t rendererGaps_ = 0;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;
    std::vector<RenderSettings*> settings_;
    RenderFrame frame_;  // kept between frames so its lists keep their capacity
    bool anySeen_ = false;  // a camera culled the renderers since they were last all unseen
};

}  // namespace bw
