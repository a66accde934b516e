// The sun's shadow map: a depth image seen from the main directional light, fitted around the part
// of the camera's view that gets shadows (up to the quality level's shadow distance).
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace bw {

class Camera;

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Makes the depth image `size` texels square (a 1 x 1 one when size is 0, so the shader always
    // has a depth texture bound); false when the device refuses.
    bool Prepare(int size);
    // Aims the light's box at the camera's view up to `distance` from it.
    void Fit(const Camera& camera, Vector3 lightForward, float distance);
    void Release();

    unsigned fbo() const { return fbo_; }
    unsigned texture() const { return texture_; }
    int size() const { return size_; }
    // World to the light's clip space (for drawing casters) and to shadow-map texture space (for lookups).
    const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    const Matrix4x4& worldToShadow() const { return worldToShadow_; }
    // World units covered by one texel: how far lookups step off the surface to avoid acne.
    float texelWorldSize() const { return texelWorldSize_; }
    float fadeStart() const { return fadeStart_; }
    float fadeLength() const { return fadeLength_; }

private:
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
    int size_ = -1;
    Matrix4x4 lightViewProjection_;
    Matrix4x4 worldToShadow_;
    float texelWorldSize_ = 0.0f;
    float fadeStart_ = 0.0f;
    float fadeLength_ = 1.0f;
};

}  // namespace bw
