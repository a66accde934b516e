// The off-screen images one camera view draws into: the (multisampled) scene, its resolved colour
// and depth, the effect chain's ping-pong images, the bloom pyramid, the ambient occlusion term and
// the outline mask. Kept per view size, so a resized window simply gets a new set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace bw {

struct GlImage {
    unsigned fbo = 0;
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

struct GlViewTargets {
    int width = 0;
    int height = 0;
    int samples = 0;
    bool complete = false;

    // Drawn into when multisampling; resolved into `scene` afterwards.
    unsigned msaaFbo = 0;
    unsigned msaaColor = 0;
    unsigned msaaDepth = 0;

    unsigned sceneFbo = 0;
    unsigned sceneColor = 0;  // RGBA16F: bright parts above 1 feed the bloom
    unsigned sceneDepth = 0;  // depth 24, stencil 8

    GlImage post[2];             // RGBA16F
    GlImage ldr;                 // RGBA8, what antialiasing reads
    GlImage ao;                  // R8
    GlImage mask;                // R8, outline colour index per pixel
    GlImage background;          // RGBA8 copy of the screen for cameras that keep what is below them
    std::vector<GlImage> bloom;  // half size and down

    unsigned drawFbo() const { return samples > 0 ? msaaFbo : sceneFbo; }
};

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // The set for this size and sample count; null (logged) when the device refuses to make one.
    GlViewTargets* Get(int width, int height, int samples, uint64_t frame);
    void Evict(uint64_t frame, uint64_t maxAge);
    void Release();

    size_t size() const { return sets_.size(); }

private:
    struct Entry {
        std::unique_ptr<GlViewTargets> targets;
        uint64_t usedFrame = 0;
    };
    std::map<std::tuple<int, int, int>, Entry> sets_;
};

}  // namespace bw
