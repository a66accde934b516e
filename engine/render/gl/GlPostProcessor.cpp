/*
 * Takes a view's resolved colour and depth through a chain of fullscreen passes and puts the
 * result on the screen. In Run each effect reads the latest picture and writes another image, two
 * images taking turns, while bloom is built beside the chain in its own pyramid and joined in the
 * final pass. An effect needs the stack, the quality level and valid programs to agree; otherwise
 * it is skipped and its bit stays clear. The sample offsets for ambient occlusion are computed
 * once in the constructor, and the vertex array is made on first use.
 */
#include "engine/render/gl/GlPostProcessor.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDebug.h"
#include "engine/render/gl/GlQuality.h"
#include "engine/render/gl/GlRenderTargets.h"
#include "engine/render/gl/GlShaderLibrary.h"
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr float kFilmHeight = 0.024f;    // metres: the 35 mm frame the lens settings refer to
constexpr float kMaxBlurLength = 0.05f;  // a fast turn smears at most this much of the view

uint32_t Bit(PostEffect effect) { return 1u << static_cast<unsigned>(effect); }

void BindTexture(int unit, unsigned texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The viewport is set along with the framebuffer because targets differ in size, as the bloom
// levels do; a stale viewport would fill the wrong area.
void Target(const GlImage& image) {
    glBindFramebuffer(GL_FRAMEBUFFER, image.fbo);
    glViewport(0, 0, image.width, image.height);
}

}  // namespace

GlPostProcessor::GlPostProcessor() {
    // A hemisphere of sample offsets, denser near the centre where occlusion matters most.
    uint32_t state = 0x2545F491u;
    // A xorshift generator with a fixed seed, so the offsets do not change from run to run. The
    // state must not be zero, or it would stay zero. The low 24 bits fit a float exactly and give
    // values from 0 to 1 inclusive.
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
    };
    for (int i = 0; i < 16; ++i) {
        // z runs from 0.15 to 1, which keeps directions off the surface plane and the vector's
        // length above zero for normalizing.
        Vector3 v(next() * 2.0f - 1.0f, next() * 2.0f - 1.0f, next() * 0.85f + 0.15f);
        v = v.normalized() * next();
        const float t = static_cast<float>(i) / 16.0f;
        // The square pulls early samples inwards: the scale is 0.15 for i = 0, about 0.36 for i =
        // 8 and about 0.90 for i = 15.
        v *= Mathf::Lerp(0.15f, 1.0f, t * t);
        kernel_[static_cast<size_t>(i) * 3 + 0] = v.x;
        kernel_[static_cast<size_t>(i) * 3 + 1] = v.y;
        kernel_[static_cast<size_t>(i) * 3 + 2] = v.z;
    }
}

GlPostProcessor::~GlPostProcessor() { Release(); }

void GlPostProcessor::Release() {
    if (vao_ && GlDebug::ContextCurrent()) glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
}

unsigned GlPostProcessor::fullscreenVao() {
    if (!vao_) glGenVertexArrays(1, &vao_);
    return vao_;
}

void GlPostProcessor::Fullscreen(int& drawCalls) {
    // No vertex attributes are set up, so the vertex stage has to derive the three corners by
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

// Accepts a strip of n square slices, n by n each: 16 high must be 256 wide, 32 high must be 1024
// wide. The last refused pointer is remembered, and only compared, so that a bad texture does not
// log a warning every frame.
bool GlPostProcessor::LookupUsable(const Texture2D* texture) {
    if (!texture) return false;
    const int n = texture->height();
    if (n >= 2 && texture->width() == n * n) return true;
    if (refusedLookup_ != texture) {
        refusedLookup_ = texture;
        Debug::LogWarningf("Colour lookup texture '{}' is {}x{}; a table of N slices is N*N wide and N high",
                           texture->name, texture->width(), texture->height());
    }
    return false;
}

uint32_t GlPostProcessor::Run(const Input& in, GlViewTargets& t, const GlQuality& q, GlShaderLibrary& shaders,
                              GlTextureCache& textures, uint64_t frame, int& drawCalls) {
    const PostProcessingStack& stack = *in.stack;
    // The camera's stack asks for an effect and the quality level may still veto it.
    auto wants = [&](PostEffect e) { return stack.IsActive(e) && q.Allows(e); };
    uint32_t ran = 0;
    const float w = static_cast<float>(t.width);
    const float h = static_cast<float>(t.height);
    const Vector2 texel(1.0f / w, 1.0f / h);

    // Every pass covers its whole target, so these tests could only discard pixels. The state is
    // not restored on return: later code that needs depth writes has to turn them on itself.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(fullscreenVao());

    // The texture holding the picture so far. Each pass samples it and then replaces it with its
    // own output, so a skipped pass simply leaves it for the next one.
    unsigned current = t.sceneColor;
    int nextImage = 0;
    // Alternates between the two post images so that a pass never samples the image it is writing.
    // With three effects on, occlusion writes post[0], depth of field reads that and writes
    // post[1], and motion blur reads post[1] and writes post[0]. Call it only once the pass is
    // sure to run, or current and nextImage fall out of step.
    auto advance = [&]() -> GlImage& {
        GlImage& image = t.post[nextImage];
        nextImage ^= 1;
        return image;
    };

    if (wants(PostEffect::AmbientOcclusion) && q.aoSamples > 0) {
        GlProgram& ssao = shaders.Get(GlShader::Ssao);
        GlProgram& apply = shaders.Get(GlShader::AoApply);
        if (ssao.valid() && apply.valid()) {
            Target(t.ao);
            ssao.Use();
            ssao.Set("u_depth", 0);
            ssao.Set("u_projection", in.projection);
            ssao.Set("u_invProjection", in.projection.inverse());
            ssao.Set("u_texel", texel);
            ssao.Set("u_radius", std::max(stack.ambientOcclusion.radius, 0.01f));
            ssao.Set("u_intensity", std::max(stack.ambientOcclusion.intensity, 0.0f));
            // The kernel holds 16 offsets, so a quality level asking for 32 gets 16.
            ssao.Set("u_sampleCount", std::min(q.aoSamples, 16));
            ssao.SetVec3Array("u_kernel", kernel_.data(), 16);
            BindTexture(0, t.sceneDepth);
            Fullscreen(drawCalls);
            // Occlusion goes into its own image first; a second pass then combines it with the
            // picture.
            GlImage& out = advance();
            Target(out);
            apply.Use();
            apply.Set("u_source", 0);
            apply.Set("u_ao", 1);
            apply.Set("u_texel", texel);
            BindTexture(0, current);
            BindTexture(1, t.ao.texture);
            Fullscreen(drawCalls);
            current = out.texture;
            ran |= Bit(PostEffect::AmbientOcclusion);
        }
    }

    if (wants(PostEffect::DepthOfField) && q.dofTaps > 0) {
        GlProgram& dof = shaders.Get(GlShader::DepthOfField);
        if (dof.valid()) {
            const DepthOfFieldSettings& s = stack.depthOfField;
            // Millimetres to metres, the unit of the focus distance and film height: 50 becomes
            // 0.05.
            const float f = std::max(s.focalLength, 1.0f) / 1000.0f;
            // Focus is kept at least a millimetre beyond the focal length, so focus - f stays
            // positive in the division. For 50 mm at aperture 2.8, focused at 10 m with 1080 rows,
            // the scale comes to about 2 pixels.
            const float focus = std::max(s.focusDistance, f + 0.001f);
            // Circle of confusion on the film, as a radius in pixels of this view.
            const float cocScale = f * f / (std::max(s.aperture, 0.1f) * (focus - f)) / kFilmHeight * 0.5f * h;
            GlImage& out = advance();
            Target(out);
            dof.Use();
            dof.Set("u_source", 0);
            dof.Set("u_depth", 1);
            dof.Set("u_texel", texel);
            dof.Set("u_focus", focus);
            dof.Set("u_cocScale", cocScale);
            // dofMaxRadius is a fraction of the view height: 0.02 at 1080 rows allows 21.6 pixels.
            // The floor of one pixel matters for very small views.
            dof.Set("u_maxCoc", std::max(1.0f, q.dofMaxRadius * h));
            dof.Set("u_taps", q.dofTaps);
            dof.Set("u_clip", Vector2(in.nearClip, in.farClip));
            dof.Set("u_orthographic", in.orthographic ? 1 : 0);
            BindTexture(0, current);
            BindTexture(1, t.sceneDepth);
            Fullscreen(drawCalls);
            current = out.texture;
            ran |= Bit(PostEffect::DepthOfField);
        }
    }

    // Without a previous camera there is no movement to measure, so the effect waits for the
    // second frame.
    if (wants(PostEffect::MotionBlur) && q.motionBlurSamples > 0 && in.previousViewProjection) {
        GlProgram& blur = shaders.Get(GlShader::MotionBlur);
        if (blur.valid()) {
            GlImage& out = advance();
            Target(out);
            blur.Use();
            blur.Set("u_source", 0);
            blur.Set("u_depth", 1);
            blur.Set("u_invViewProj", in.viewProjection.inverse());
            blur.Set("u_prevViewProj", *in.previousViewProjection);
            const MotionBlurStreak streak = stack.motionBlur.StreakFor(in.frameSeconds);
            blur.Set("u_shutter", streak.scale);
            blur.Set("u_still", streak.still);
            blur.Set("u_maxLength", kMaxBlurLength);
            blur.Set("u_samples", q.motionBlurSamples);
            BindTexture(0, current);
            BindTexture(1, t.sceneDepth);
            Fullscreen(drawCalls);
            current = out.texture;
            ran |= Bit(PostEffect::MotionBlur);
        }
    }

    bool bloomReady = false;
    // Never more levels than the pyramid has images, whatever the quality level asks for.
    int bloomLevels = std::min<int>(q.bloomLevels, static_cast<int>(t.bloom.size()));
    if (wants(PostEffect::Bloom) && bloomLevels > 0) {
        GlProgram& prefilter = shaders.Get(GlShader::BloomPrefilter);
        GlProgram& down = shaders.Get(GlShader::BloomDown);
        GlProgram& up = shaders.Get(GlShader::BloomUp);
        // All three programs are needed, since a pyramid built only part of the way would be no
        // use to the final pass.
        if (prefilter.valid() && down.valid() && up.valid()) {
            Target(t.bloom[0]);
            prefilter.Use();
            prefilter.Set("u_source", 0);
            prefilter.Set("u_texel", texel);
            prefilter.Set("u_threshold", std::max(stack.bloom.threshold, 0.0f));
            // Half the threshold, so 1.0 gives 0.5; the floor keeps the knee from shrinking to
            // zero when the threshold is 0.
            prefilter.Set("u_knee", std::max(stack.bloom.threshold * 0.5f, 0.01f));
            BindTexture(0, current);
            Fullscreen(drawCalls);
            down.Use();
            down.Set("u_source", 0);
            // Each level is filled from the one above: with four levels 0 feeds 1, 1 feeds 2 and 2
            // feeds 3. With a single level neither this loop nor the one back up runs. The texel
            // size is that of the image being read, not of the target.
            for (int i = 1; i < bloomLevels; ++i) {
                const GlImage& from = t.bloom[static_cast<size_t>(i - 1)];
                Target(t.bloom[static_cast<size_t>(i)]);
                down.Set("u_texel",
                         Vector2(1.0f / static_cast<float>(from.width), 1.0f / static_cast<float>(from.height)));
                BindTexture(0, from.texture);
                Fullscreen(drawCalls);
            }
            // Back up the pyramid, each level adding the blurred one below it.
            up.Use();
            up.Set("u_source", 0);
            glEnable(GL_BLEND);
            // Adds to what the way down left in each target, which is why the targets are not
            // cleared. With four levels 3 is added to 2, 2 to 1 and 1 to 0, so bloom[0] ends up
            // with the sum.
            glBlendFunc(GL_ONE, GL_ONE);
            for (int i = bloomLevels - 1; i > 0; --i) {
                const GlImage& from = t.bloom[static_cast<size_t>(i)];
                Target(t.bloom[static_cast<size_t>(i - 1)]);
                up.Set("u_texel",
                       Vector2(1.0f / static_cast<float>(from.width), 1.0f / static_cast<float>(from.height)));
                BindTexture(0, from.texture);
                Fullscreen(drawCalls);
            }
            // Must be off before the final pass, which would otherwise add itself to its target's
            // old contents.
            glDisable(GL_BLEND);
            bloomReady = true;
            ran |= Bit(PostEffect::Bloom);
        }
    }

    GlProgram& finish = shaders.Get(GlShader::Final);
    GlProgram& fxaa = shaders.Get(GlShader::Fxaa);
    const bool antialias = wants(PostEffect::Antialiasing) && fxaa.valid();
    if (!finish.valid()) return ran;
    // Antialiasing has to read the finished picture, so the final pass then goes to an
    // intermediate image instead of the window.
    if (antialias) {
        Target(t.ldr);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(in.outX, in.outY, t.width, t.height);
    }
    finish.Use();
    finish.Set("u_source", 0);
    finish.Set("u_bloom", 1);
    finish.Set("u_lookup", 2);
    finish.Set("u_mask", 3);
    BindTexture(0, current);
    // White fills the slot when there is no bloom, so the unit does not keep a texture from
    // earlier work; u_bloomOn carries the real switch.
    BindTexture(1, bloomReady ? t.bloom[0].texture : textures.white());
    finish.Set("u_bloomOn", bloomReady ? 1 : 0);
    // The pyramid adds up one copy per level; keep the look the same whatever the level count.
    finish.Set("u_bloomIntensity",
               std::max(stack.bloom.intensity, 0.0f) * 2.0f / static_cast<float>(std::max(bloomLevels, 1)));

    const auto& lookup = stack.colorLookup.lookupTexture;
    // The size check comes second so that a badly shaped table is not reported while the effect is
    // off.
    const bool lookupOn = wants(PostEffect::ColorLookup) && LookupUsable(lookup.get());
    // BindTexture leaves unit 2 active with the table bound, and the parameter calls below act on
    // exactly that texture. They have to come before another unit is selected.
    BindTexture(2, lookupOn ? textures.Get(lookup, frame) : textures.white());
    if (lookupOn) {
        // The table is read between texel centres: never with mipmaps or wrapping.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        ran |= Bit(PostEffect::ColorLookup);
    }
    finish.Set("u_lookupOn", lookupOn ? 1 : 0);
    // A missing table has no height, so 2, the smallest size LookupUsable accepts, is sent
    // instead.
    finish.Set("u_lookupSize", lookup ? static_cast<float>(lookup->height()) : 2.0f);
    finish.Set("u_lookupContribution", Mathf::Clamp01(stack.colorLookup.contribution));

    const bool vignetteOn = wants(PostEffect::Vignette);
    if (vignetteOn) ran |= Bit(PostEffect::Vignette);
    // Uniforms keep their values between frames, so the off state has to be sent too.
    finish.Set("u_vignetteOn", vignetteOn ? 1 : 0);
    finish.SetRgb("u_vignetteColor", stack.vignette.color);
    finish.Set("u_vignetteIntensity", std::max(stack.vignette.intensity, 0.0f));
    finish.Set("u_vignetteSmoothness", Mathf::Clamp01(stack.vignette.smoothness));
    finish.Set("u_aspect", w / h);

    // Outlines need a mask drawn for this view, otherwise old mask contents would show. They have
    // no bit in the result.
    const bool outlineOn = in.outlineMaskDrawn && in.outline && in.outline->enabled;
    finish.Set("u_outlineOn", outlineOn ? 1 : 0);
    BindTexture(3, t.mask.texture);
    if (in.outline) {
        float colors[OutlineEffect::kColorCount * 4];
        for (int i = 0; i < OutlineEffect::kColorCount; ++i) {
            const Color c = in.outline->lineColors[static_cast<size_t>(i)];
            colors[i * 4 + 0] = c.r;
            colors[i * 4 + 1] = c.g;
            colors[i * 4 + 2] = c.b;
            colors[i * 4 + 3] = c.a;
        }
        finish.SetVec4Array("u_outlineColors", colors, OutlineEffect::kColorCount);
        // Out-of-range widths are pulled in: 20 becomes 8 and 0 becomes 0.5.
        finish.Set("u_outlineThickness", std::clamp(in.outline->lineThickness, 0.5f, 8.0f));
    }
    finish.Set("u_texel", texel);
    Fullscreen(drawCalls);

    if (antialias) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(in.outX, in.outY, t.width, t.height);
        fxaa.Use();
        fxaa.Set("u_source", 0);
        fxaa.Set("u_texel", texel);
        BindTexture(0, t.ldr.texture);
        Fullscreen(drawCalls);
        ran |= Bit(PostEffect::Antialiasing);
    }
    // Lets go of the view's images so they are not still bound for sampling when they are next
    // rendered to. Counting down leaves unit 0 active.
    for (int unit = 3; unit >= 0; --unit) BindTexture(unit, 0);
    GlDebug::Check("the image effects");
    return ran;
}

}  // namespace bw
