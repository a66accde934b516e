/*
 * Gathers the particles of several systems into one list of camera-facing quads, sorts it far to
 * near and draws it with instancing. Draw sorts on the CPU, streams the billboards into a single
 * instance buffer, then issues one instanced call for each run of neighbours that share a texture.
 * The GL objects are made by the first Draw that has particles, and Release forgets them so that a
 * later Draw makes them anew.
 */
#include "engine/render/gl/GlParticleRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlDebug.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace bw {

GlParticleRenderer::~GlParticleRenderer() { Release(); }

void GlParticleRenderer::Release() {
    if (GlDebug::ContextCurrent()) {
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
        if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    }
    // The names are zeroed even when no context was current to delete them, since Draw takes a
    // zero vao_ as the sign to build again.
    vao_ = cornerBuffer_ = instanceBuffer_ = 0;
}

void GlParticleRenderer::MakeBuffers() {
    // Ordered for a four-vertex triangle strip: bottom left, bottom right, top left, top right,
    // one unit wide around the particle's centre.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // A divisor of 1 advances the attribute once per particle instead of once per corner. Its
    // pointer is set in Draw, because it moves with every run.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

GlParticleRenderer::Result GlParticleRenderer::Draw(const std::vector<const ParticleSystem*>& systems,
                                                    const Matrix4x4& worldToCamera, const Matrix4x4& viewProjection,
                                                    GlProgram& program, GlTextureCache& textures, uint64_t frame) {
    Result result;
    if (systems.empty() || !program.valid()) return result;
    // The camera's axes in world space are the first rows of its view matrix.
    const Vector3 right(worldToCamera(0, 0), worldToCamera(0, 1), worldToCamera(0, 2));
    const Vector3 up(worldToCamera(1, 0), worldToCamera(1, 1), worldToCamera(1, 2));
    sorted_.clear();
    textures_.clear();
    for (const ParticleSystem* ps : systems) {
        const Material* material = ps->material.get();
        const Color tint = material ? material->color : Color::white;
        const Texture2D* texture = material ? material->mainTexture.get() : nullptr;
        // Sorted holds bare texture pointers; this list holds the owners that the draw loop looks
        // up again.
        if (material && material->mainTexture) textures_.push_back(material->mainTexture);
        for (const auto& p : ps->particles()) {
            const Vector3 w = ps->WorldPosition(p);
            // View space looks down -Z: the farther, the more negative.
            const float depth = -worldToCamera.MultiplyPoint3x4(w).z;
            const Color c = p.color * tint;
            sorted_.push_back({depth, texture, {{w.x, w.y, w.z, p.size}, {c.r, c.g, c.b, c.a}}});
        }
    }
    if (sorted_.empty()) return result;
    // Stable, so particles at equal depth keep their gathering order instead of swapping from
    // frame to frame and flickering.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    upload_.clear();
    for (const Sorted& s : sorted_) upload_.push_back(s.billboard);

    if (!vao_) MakeBuffers();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Billboard)), upload_.data(),
                 GL_STREAM_DRAW);
    program.Use();
    program.Set("u_viewProj", viewProjection);
    program.Set("u_right", right);
    program.Set("u_up", up);
    program.Set("u_mainTex", 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_BLEND);
    // Alpha is blended apart from colour so that coverage builds up: 0.5 drawn over 0.5 gives 0.5
    // + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    size_t first = 0;
    while (first < sorted_.size()) {
        // Only neighbours are merged, as regrouping would break the depth order: textures A A B A
        // take three calls.
        size_t last = first + 1;
        while (last < sorted_.size() && sorted_[last].texture == sorted_[first].texture) ++last;
        std::shared_ptr<Texture2D> texture;
        for (const auto& t : textures_) {
            if (t.get() == sorted_[first].texture) texture = t;
        }
        glBindTexture(GL_TEXTURE_2D, textures.Get(texture, frame));
        program.Set("u_textured", texture ? 1 : 0);
        const size_t base = first * sizeof(Billboard);
        // Instances count from zero in each call, so the run's start goes into the pointers: a
        // Billboard is 32 bytes, so first = 3 begins at byte 96. The pointer calls also record the
        // bound array buffer, which must still be instanceBuffer_.
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard), GlBufferOffset(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                              GlBufferOffset(base + offsetof(Billboard, color)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(last - first));
        ++result.drawCalls;
        first = last;
    }
    // Depth writes go back on because the mask also governs depth clears.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    result.particles = static_cast<int>(sorted_.size());
    GlDebug::Check("drawing particles");
    return result;
}

}  // namespace bw
