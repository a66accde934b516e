/*
 * Builds, hands out and frees the framebuffers, textures and renderbuffers a view renders through,
 * one set for each mix of width, height and sample count. Get makes a missing set with Make and
 * stamps it with the frame number; Evict drops sets whose stamp is too old, and Release drops them
 * all. A failed set stays in the map marked incomplete, so it is not built again until it is
 * evicted or released.
 */
#include "engine/render/gl/GlRenderTargets.h"

#include "engine/core/Debug.h"
#include "engine/render/gl/GlDebug.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace bw {

namespace {

constexpr int kBloomLevels = 6;

// No mipmaps are made, so filter must be GL_NEAREST or GL_LINEAR; a mipmap filter would leave the
// texture incomplete. Clamping keeps taps past the border from wrapping to the opposite side.
unsigned MakeTexture(int w, int h, GLenum internalFormat, GLenum format, GLenum type, GLint filter) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), w, h, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

bool FramebufferComplete(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Debug::LogErrorf("The {} image cannot be drawn into (framebuffer status 0x{:04x})", what, status);
    return false;
}

// The ids are stored before the check, so a failed image can still be released with FreeImage.
bool MakeImage(GlImage& image, int w, int h, GLenum internalFormat, GLenum format, GLenum type, GLint filter,
               const char* what) {
    image.width = w;
    image.height = h;
    image.texture = MakeTexture(w, h, internalFormat, format, type, filter);
    glGenFramebuffers(1, &image.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, image.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    return FramebufferComplete(what);
}

void FreeImage(GlImage& image) {
    if (image.fbo) glDeleteFramebuffers(1, &image.fbo);
    if (image.texture) glDeleteTextures(1, &image.texture);
    image = GlImage{};
}

void Free(GlViewTargets& t) {
    // Deleting needs a current context. Without one the ids are dropped undeleted; both callers
    // discard the set right after.
    if (!GlDebug::ContextCurrent()) return;
    if (t.msaaFbo) glDeleteFramebuffers(1, &t.msaaFbo);
    if (t.msaaColor) glDeleteRenderbuffers(1, &t.msaaColor);
    if (t.msaaDepth) glDeleteRenderbuffers(1, &t.msaaDepth);
    if (t.sceneFbo) glDeleteFramebuffers(1, &t.sceneFbo);
    if (t.sceneColor) glDeleteTextures(1, &t.sceneColor);
    if (t.sceneDepth) glDeleteTextures(1, &t.sceneDepth);
    for (auto& image : t.post) FreeImage(image);
    FreeImage(t.ldr);
    FreeImage(t.ao);
    FreeImage(t.mask);
    FreeImage(t.background);
    for (auto& image : t.bloom) FreeImage(image);
    t.bloom.clear();
}

// Putting each call before "&& ok" lets the remaining images be created, and their failures
// logged, after an earlier one has failed.
bool Make(GlViewTargets& t) {
    const int w = t.width, h = t.height;
    bool ok = true;
    if (t.samples > 0) {
        glGenRenderbuffers(1, &t.msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA16F, w, h);
        glGenRenderbuffers(1, &t.msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_DEPTH24_STENCIL8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &t.msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.msaaDepth);
        ok = FramebufferComplete("multisampled scene") && ok;
    }
    t.sceneColor = MakeTexture(w, h, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR);
    // glBlitFramebuffer copies depth only between equal formats, so this one has to match
    // msaaDepth.
    t.sceneDepth = MakeTexture(w, h, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
    glGenFramebuffers(1, &t.sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.sceneColor, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, t.sceneDepth, 0);
    ok = FramebufferComplete("scene") && ok;
    for (auto& image : t.post)
        ok = MakeImage(image, w, h, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR, "effect") && ok;
    ok = MakeImage(t.ldr, w, h, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR, "antialiasing") && ok;
    ok = MakeImage(t.ao, w, h, GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR, "ambient occlusion") && ok;
    // Nearest filtering keeps the outline codes whole: halfway between 0 and 0.75 a linear read
    // gives 0.375, which the final pass would decode as index 1.
    ok = MakeImage(t.mask, w, h, GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_NEAREST, "outline mask") && ok;
    ok = MakeImage(t.background, w, h, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_NEAREST, "background") && ok;
    // 1280 x 720 gives 640 x 360 down to 20 x 11, six levels; 16 x 16 stops after 8, 4 and 2. A
    // view under 4 pixels on a side gets no level, so bloom can be empty.
    int levelW = w / 2, levelH = h / 2;
    for (int i = 0; i < kBloomLevels && levelW >= 2 && levelH >= 2; ++i, levelW /= 2, levelH /= 2) {
        GlImage image;
        ok = MakeImage(image, levelW, levelH, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR, "bloom") && ok;
        t.bloom.push_back(image);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return GlDebug::Check("making the view images") && ok;
}

}  // namespace

GlRenderTargets::~GlRenderTargets() { Release(); }

void GlRenderTargets::Release() {
    for (auto& [key, entry] : sets_) Free(*entry.targets);
    sets_.clear();
}

GlViewTargets* GlRenderTargets::Get(int width, int height, int samples, uint64_t frame) {
    const auto key = std::make_tuple(width, height, samples);
    auto it = sets_.find(key);
    if (it == sets_.end()) {
        Entry entry;
        entry.targets = std::make_unique<GlViewTargets>();
        entry.targets->width = width;
        entry.targets->height = height;
        entry.targets->samples = samples;
        entry.targets->complete = Make(*entry.targets);
        it = sets_.emplace(key, std::move(entry)).first;
    }
    // Failed sets are stamped too, so asking for one each frame keeps its entry and avoids a
    // rebuild every time.
    it->second.usedFrame = frame;
    return it->second.targets->complete ? it->second.targets.get() : nullptr;
}

// With maxAge 3 at frame 100, a set last used at 97 stays and one from 96 goes. The subtraction is
// unsigned, so frame must not lie behind a stored stamp. Pointers from Get die with their set.
void GlRenderTargets::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = sets_.begin(); it != sets_.end();) {
        if (frame - it->second.usedFrame > maxAge) {
            Free(*it->second.targets);
            it = sets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
