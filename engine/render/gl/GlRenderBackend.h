// The OpenGL 3.3 renderer: draws each frame's views into the current context (the Window's), a
// forward renderer with the sun's shadow map, instanced batches, sorted transparent draws and
// particles, outlines of marked renderers, and the camera's image effects as the quality level
// allows them. Install it once the window is open:
//     RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
#pragma once

#include "engine/math/Color.h"
#include "engine/render/PostProcessingStack.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace bw {

// The light and sky every view shares: a three-colour ambient (from above, the horizon and below),
// the gradient drawn for cameras that clear to the sky, and linear distance fog. A scene's
// RenderSettings replace these defaults while they are enabled.
struct GlEnvironment {
    Color ambientSky{0.50f, 0.55f, 0.62f};
    Color ambientEquator{0.40f, 0.42f, 0.44f};
    Color ambientGround{0.27f, 0.25f, 0.23f};
    Color skyZenith{0.28f, 0.47f, 0.78f};
    Color skyHorizon{0.72f, 0.80f, 0.90f};
    Color skyGround{0.42f, 0.41f, 0.39f};
    bool fog = false;
    Color fogColor{0.72f, 0.80f, 0.90f};
    float fogStart = 40.0f;
    float fogEnd = 250.0f;
};

// What the last frame cost, for tests, benchmarks and the diagnostics overlay.
struct GlFrameStats {
    int views = 0;
    int drawCalls = 0;  // every draw call, effects and shadows included
    int batches = 0;    // instanced mesh draws of the views' own renderers
    int instances = 0;  // mesh copies those batches drew
    int shadowCasters = 0;
    int particles = 0;
    int msaaSamples = 0;
    int shadowMapSize = 0;    // 0: no shadow map this frame
    uint32_t effectsRun = 0;  // a bit per PostEffect, over all views
    // Totals since the back end started.
    int meshUploads = 0;
    int textureUploads = 0;
    int programsBuilt = 0;

    bool Ran(PostEffect effect) const { return (effectsRun & (1u << static_cast<unsigned>(effect))) != 0; }
};

class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    const char* name() const override { return "OpenGL 3.3"; }
    void Draw(const RenderFrame& frame) override;
    // The last frame's 3D picture (the overlay drawn after it is not part of it), drawn while frames
    // were kept.
    bool SaveScreenshot(const std::string& path) override;
    void SetKeepLastFrame(bool keep) override;
    // Draws into the window's back buffer, which the next frame's cameras clear and draw over.
    bool DrawAndRead(const RenderFrame& frame, std::vector<uint8_t>& rgba) override;

    GlEnvironment environment;

    const GlFrameStats& lastFrameStats() const;
    // Whether a quality level lets an effect run when a camera's stack asks for it.
    static bool QualityAllows(PostEffect effect, int qualityLevel);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bw
