// Draws a view's particles as camera-facing billboards, all systems sorted together far to near so
// overlapping effects blend in the right order; one instanced call per run of the same texture.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

class GlProgram;
class GlTextureCache;
class ParticleSystem;
class Texture2D;

class GlParticleRenderer {
public:
    GlParticleRenderer() = default;
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    struct Result {
        int particles = 0;
        int drawCalls = 0;
    };
    // Expects the scene's depth bound; tests against it without writing it.
    Result Draw(const std::vector<const ParticleSystem*>& systems, const Matrix4x4& worldToCamera,
                const Matrix4x4& viewProjection, GlProgram& program, GlTextureCache& textures, uint64_t frame);
    void Release();

private:
    struct Billboard {
        float positionSize[4];
        float color[4];
    };
    struct Sorted {
        float depth;
        const Texture2D* texture;
        Billboard billboard;
    };
    void MakeBuffers();

    unsigned vao_ = 0;
    unsigned cornerBuffer_ = 0;
    unsigned instanceBuffer_ = 0;
    std::vector<Sorted> sorted_;
    std::vector<Billboard> upload_;
    std::vector<std::shared_ptr<Texture2D>> textures_;  // per system this frame, kept alive while drawing
};

}  // namespace bw
