#include "engine/render/gl/GlShadowMap.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlDebug.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {

GlShadowMap::~GlShadowMap() { Release(); }

void GlShadowMap::Release() {
    if (GlDebug::ContextCurrent()) {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    fbo_ = 0;
    texture_ = 0;
    size_ = -1;
}

bool GlShadowMap::Prepare(int size) {
    const int texels = std::max(size, 1);
    if (texels == size_ && fbo_) return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with a comparison gives each lookup a 2 x 2 filtered edge for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogErrorf("The shadow map cannot be drawn into (framebuffer status 0x{:04x})", status);
        Release();
        return false;
    }
    size_ = texels;
    // Until a light is fitted nothing maps inside the map, so every lookup reads as lit.
    worldToShadow_ = Matrix4x4::Translate(Vector3(-10.0f, -10.0f, 0.0f)) * Matrix4x4::Scale(Vector3::zero);
    return GlDebug::Check("making the shadow map");
}

void GlShadowMap::Fit(const Camera& camera, Vector3 lightForward, float distance) {
    const float nearD = camera.nearClipPlane;
    const float farD = std::max(nearD + 0.01f, std::min(distance, camera.farClipPlane));
    std::array<Vector3, 8> corners;
    size_t n = 0;
    for (float d : {nearD, farD}) {
        for (float x : {0.0f, 1.0f}) {
            for (float y : {0.0f, 1.0f}) corners[n++] = camera.ViewportToWorldPoint(Vector3(x, y, d));
        }
    }
    Vector3 centre = Vector3::zero;
    for (const Vector3& c : corners) centre += c;
    centre /= 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, Vector3::Distance(c, centre));
    // A sphere keeps the box's size steady as the camera turns; rounding keeps it steady as it moves.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    const Vector3 forward = lightForward.sqrMagnitude() > 1e-8f ? lightForward.normalized() : Vector3::down;
    const Vector3 up = std::fabs(Vector3::Dot(forward, Vector3::up)) > 0.99f ? Vector3::forward : Vector3::up;
    const Quaternion rotation = Quaternion::LookRotation(forward, up);
    // World to the light's view, which looks down its -Z like a camera's.
    const Matrix4x4 turn = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * Matrix4x4::Rotate(rotation).inverse();
    Vector3 c = turn.MultiplyPoint3x4(centre);
    const float texel = 2.0f * radius / static_cast<float>(std::max(size_, 1));
    // Whole texels only, so the shadow's edges do not crawl while the camera moves.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const Matrix4x4 view = Matrix4x4::Translate(-c) * turn;
    // Casters up to a good way towards the sun still land in the map.
    const float back = std::max(radius, 40.0f);
    const Matrix4x4 projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, -(radius + back), radius);
    lightViewProjection_ = projection * view;
    worldToShadow_ = Matrix4x4::Translate(Vector3(0.5f, 0.5f, 0.5f)) * Matrix4x4::Scale(Vector3(0.5f, 0.5f, 0.5f)) *
                     lightViewProjection_;
    texelWorldSize_ = texel;
    fadeLength_ = std::max(farD * 0.1f, 0.5f);
    fadeStart_ = farD - fadeLength_;
}

}  // namespace bw
