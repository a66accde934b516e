// A view's image effects, in the order they stack: ambient occlusion, depth of field, motion blur,
// bloom, then one final pass (bloom added, colour lookup, vignette, outlines) and antialiasing on
// the way to the screen. Which effects run is the camera's stack and the quality level together.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PostProcessingStack.h"

#include <array>
#include <cstdint>

namespace bw {

class GlShaderLibrary;
class GlTextureCache;
class Texture2D;
struct GlImage;
struct GlQuality;
struct GlViewTargets;

class GlPostProcessor {
public:
    GlPostProcessor();
    ~GlPostProcessor();
    GlPostProcessor(const GlPostProcessor&) = delete;
    GlPostProcessor& operator=(const GlPostProcessor&) = delete;

    struct Input {
        const PostProcessingStack* stack = nullptr;
        const OutlineEffect* outline = nullptr;
        bool outlineMaskDrawn = false;
        Matrix4x4 projection;
        Matrix4x4 viewProjection;
        const Matrix4x4* previousViewProjection = nullptr;  // null on a camera's first frame
        float frameSeconds = 0.0f;                          // since that previous frame
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        bool orthographic = false;
        // Where the result lands on the screen, in pixels from the bottom left.
        int outX = 0, outY = 0;
    };

    // Reads the view's resolved scene and writes the finished picture into the bound window
    // framebuffer. Returns a bit per PostEffect that ran.
    uint32_t Run(const Input& input, GlViewTargets& targets, const GlQuality& quality, GlShaderLibrary& shaders,
                 GlTextureCache& textures, uint64_t frame, int& drawCalls);
    void Release();

    // An empty vertex array to draw the covering triangle with (core profile needs one bound).
    unsigned fullscreenVao();

private:
    bool LookupUsable(const Texture2D* texture);
    void Fullscreen(int& drawCalls);

    unsigned vao_ = 0;
    std::array<float, 48> kernel_{};
    const Texture2D* refusedLookup_ = nullptr;
};

}  // namespace bw
