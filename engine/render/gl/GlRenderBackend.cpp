/*
 * Draws a frame in two stages: work shared by all views, then a run per view. Draw checks the
 * context, turns the quality level and lights into plain values and resets the GL state it relies
 * on, then DrawView takes each view through shadow map, opaque, sky, transparent, particles,
 * resolve, outline mask and image effects. The mesh, texture and target caches, the instance
 * buffer and the frame number live in Impl and are reused from view to view. Each view refills the
 * draw list and instance buffer, so its batches are valid only until the next view starts.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlDebug.h"
#include "engine/render/gl/GlDrawList.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlParticleRenderer.h"
#include "engine/render/gl/GlPostProcessor.h"
#include "engine/render/gl/GlQuality.h"
#include "engine/render/gl/GlRenderTargets.h"
#include "engine/render/gl/GlShaderLibrary.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace bw {

namespace {

// How long unused device copies live: long enough that a unit blinking out of view keeps its mesh.
constexpr uint64_t kMeshAge = 600;
// Counted in frames since last use, like kMeshAge. It is the shorter of the two, so sizes no view
// asks for any more, such as those left by a window resize, go sooner than meshes and textures do.
constexpr uint64_t kTargetAge = 120;
// Ages are looked at only on frames divisible by this, so an unused copy can outlive its age by up
// to 59 frames.
constexpr uint64_t kEvictEvery = 60;
// Sizes the arrays in LightSlots, so it also caps the lights per pixel and per vertex, whatever
// counts the quality level gives.
constexpr int kMaxExtraLights = 4;

// Lights packed as parallel arrays of four floats, ready to upload as vec4 uniforms. Slot i
// occupies floats 4i to 4i+3 in each array: position holds a direction or a point, color holds the
// scaled colour and the range, spot holds the forward axis and the cosine of the cone's half
// angle.
struct LightSlots {
    int count = 0;
    float position[kMaxExtraLights * 4] = {};
    float color[kMaxExtraLights * 4] = {};
    float spot[kMaxExtraLights * 4] = {};

    // Fills the slot at count and only then moves count on, since Put uses count to find where to
    // write. Lights beyond the capacity are ignored.
    void Add(const Light& light) {
        if (count >= kMaxExtraLights) return;
        const Transform* t = light.transform();
        const Vector3 forward = t->forward();
        const Vector3 p = t->position();
        const float k = light.intensity;
        // A 60 degree spot gives cos(30°), about 0.866. Other types get -2, which lies below every
        // cosine, so a test of the form "cosine above the limit" passes in all directions. The
        // clamp keeps the half angle between 0.5 and 89.5 degrees, so a spot's cosine stays above
        // zero.
        const float cone = light.type == LightType::Spot
                               ? std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad)
                               : -2.0f;
        // The fourth component tells the two forms apart: 0 marks a direction pointing towards the
        // light, 1 marks a point in the world.
        if (light.type == LightType::Directional) {
            Put(position, -forward.x, -forward.y, -forward.z, 0.0f);
        } else {
            Put(position, p.x, p.y, p.z, 1.0f);
        }
        // Intensity is folded into the colour here, so it has no uniform of its own. The range is
        // kept at 0.01 or more, so dividing by it is defined even for a light with range 0.
        Put(color, light.color.r * k, light.color.g * k, light.color.b * k, std::max(light.range, 0.01f));
        Put(spot, forward.x, forward.y, forward.z, cone);
        ++count;
    }

private:
    // Writes four floats into the slot that count names, for example floats 8 to 11 when two
    // lights are already stored.
    void Put(float* list, float x, float y, float z, float w) const {
        float* at = list + static_cast<size_t>(count) * 4;
        at[0] = x;
        at[1] = y;
        at[2] = z;
        at[3] = w;
    }
};

GlEnvironment EnvironmentOf(const RenderSettings& s) {
    GlEnvironment env;
    env.ambientSky = s.ambientSkyColor;
    env.ambientEquator = s.ambientEquatorColor;
    env.ambientGround = s.ambientGroundColor;
    env.skyZenith = s.skyTopColor;
    env.skyHorizon = s.skyHorizonColor;
    env.skyGround = s.skyBottomColor;
    env.fog = s.fog;
    env.fogColor = s.fogColor;
    env.fogStart = s.fogStartDistance;
    env.fogEnd = s.fogEndDistance;
    return env;
}

// The frame's lights once sorted into their roles. Without a sun the defaults stand: a downward
// direction that still normalizes, and black, which adds no light, so the shader setup needs no
// separate case.
struct SceneLights {
    const Light* sun = nullptr;
    Vector3 sunForward = Vector3::down;
    Color sunColor = Color::black;
    LightSlots pixel;
    LightSlots vertex;
};

// Intensity times the brightest colour channel: intensity 2 with colour (0.5, 0.25, 0.1) gives 1.
// Distance and range play no part, so the order is the same for every camera and one gathering
// serves all views.
float Strength(const Light& light) { return light.intensity * light.color.maxColorComponent(); }

// The brightest directional light is the sun (it alone casts the shadow); the rest are shaded per
// pixel up to the level's count, then per vertex.
SceneLights GatherLights(const std::vector<const Light*>& lights, const GlQuality& q) {
    SceneLights out;
    std::vector<const Light*> others;
    for (const Light* light : lights) {
        if (!light || light->intensity <= 0.0f) continue;
        // A brighter directional light takes the sun's place and sends the earlier one to the
        // others, so it still lights the scene. On a tie the first in the list stays the sun.
        if (light->type == LightType::Directional && (!out.sun || Strength(*light) > Strength(*out.sun))) {
            if (out.sun) others.push_back(out.sun);
            out.sun = light;
        } else {
            others.push_back(light);
        }
    }
    if (out.sun) {
        out.sunForward = out.sun->transform()->forward();
        out.sunColor = out.sun->color * out.sun->intensity;
    }
    // Remaining directional lights come first however weak they are, since they reach everything;
    // after them the stronger lights lead. The sort is stable, so equally strong lights keep their
    // list order and do not swap slots from frame to frame while the list order holds.
    std::stable_sort(others.begin(), others.end(), [](const Light* a, const Light* b) {
        const bool da = a->type == LightType::Directional, db = b->type == LightType::Directional;
        return da != db ? da : Strength(*a) > Strength(*b);
    });
    // The sun takes one of the level's pixel lights, whether or not the scene has one. A level
    // with 4 leaves 3 slots here; a level with 1 leaves none, and the other lights go straight to
    // the vertex slots. Lights that fit neither list are dropped.
    const int pixelSlots = std::min(q.pixelLights - 1, kMaxExtraLights);
    for (const Light* light : others) {
        if (out.pixel.count < pixelSlots)
            out.pixel.Add(*light);
        else if (out.vertex.count < q.vertexLights)
            out.vertex.Add(*light);
    }
    return out;
}

// Uploads only the filled slots along with their number. Entries past the count keep whatever an
// earlier upload left, so a shader has to stop at the count.
void SetLightSlots(const GlProgram& p, const char* position, const char* color, const char* spot, const char* count,
                   const LightSlots& slots) {
    p.Set(count, slots.count);
    p.SetVec4Array(position, slots.position, slots.count);
    p.SetVec4Array(color, slots.color, slots.count);
    p.SetVec4Array(spot, slots.spot, slots.count);
}

// Aims the per-instance attributes at a batch's first entry in the shared buffer, which stands in
// for a base-instance draw, a feature OpenGL 3.3 core does not have. The pointers are stored in
// the bound vertex array and refer to the buffer bound to GL_ARRAY_BUFFER, so both must be bound
// before the call.
void PointInstances(size_t firstInstance) {
    const size_t base = firstInstance * sizeof(GlInstance);
    constexpr GLsizei stride = sizeof(GlInstance);
    auto at = [base](size_t offset) { return GlBufferOffset(base + offset); };
    // A matrix attribute takes one location per column: the model matrix uses 3 to 6 with 16 bytes
    // a column, the normal matrix 7 to 9 with 12 bytes a column. The locations have to agree with
    // the shaders' inputs and with GlInstance's layout.
    for (size_t c = 0; c < 4; ++c) {
        const auto location = static_cast<GLuint>(3 + c);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlInstance, model) + c * 16));
    }
    for (size_t c = 0; c < 3; ++c) {
        const auto location = static_cast<GLuint>(7 + c);
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlInstance, normal) + c * 12));
    }
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlInstance, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlInstance, emission)));
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlInstance, params)));
}

}  // namespace

// Everything that outlives a frame. The caches are stamped with the frame number, and the GL names
// belong to the one context that Ready recorded.
struct GlRenderBackend::Impl {
    GlShaderLibrary shaders;
    GlMeshCache meshes;
    GlTextureCache textures;
    GlRenderTargets targets;
    GlShadowMap shadow;
    GlDrawList drawList;
    GlParticleRenderer particles;
    GlPostProcessor post;
    // One buffer for all instanced draws. DrawView replaces its contents once per view, and each
    // batch finds its part through firstInstance.
    unsigned instanceBuffer = 0;
    GlImage lastFrame;
    bool keepLastFrame = false;
    // Set once lastFrame holds a finished picture. It differs from keepLastFrame, which may be
    // switched on before anything has been drawn.
    bool haveFrame = false;
    // The context seen when the renderer started, kept to notice a change. Null means the renderer
    // has not started yet.
    void* context = nullptr;
    // Once set it stays set: Ready then fails for the rest of this object's life without logging
    // again.
    bool refused = false;
    bool missingContextLogged = false;
    int maxSamples = 0;
    // Goes up by one for each frame drawn and serves as the clock for cache ages and for the
    // camera history. Skipped frames do not count.
    uint64_t frame = 0;
    float frameSeconds = 0.0f;
    GlFrameStats stats;
    // A camera's matrix together with the frame it was drawn in, so that a stale matrix can be
    // told from last frame's.
    struct Previous {
        Matrix4x4 viewProjection;
        uint64_t frame = 0;
    };
    std::unordered_map<const Camera*, Previous> previous;  // compared by address only
    std::vector<GlCaster> casters;
    // The upload total and the number of cached objects at the last trim. If both are unchanged at
    // the next check, nothing was loaded or dropped and the trim is skipped.
    int uploadsAtTrim = 0;
    size_t heldAtTrim = 0;

    ~Impl();
    void DropLastFrame();
    bool Ready();
    void DrawView(const RenderView& view, const GlQuality& q, int samples, const SceneLights& lights,
                  const GlEnvironment& env);
    void GatherCasters(const RenderView& view);
    void DrawBatches(const std::vector<GlBatch>& batches, const GlProgram& program, bool materials, bool culling,
                     bool count);
    void ClearView(const RenderView& view, const GlViewTargets& t, int x, int y, const GlEnvironment& env);
    void DrawSky(const Matrix4x4& viewProjection, const SceneLights& lights, const GlEnvironment& env);
    void KeepLastFrame(int width, int height);
};

GlRenderBackend::Impl::~Impl() {
    // The window may have closed first; then its context took every name with it.
    if (instanceBuffer && GlDebug::ContextCurrent()) glDeleteBuffers(1, &instanceBuffer);
    DropLastFrame();
}

// Deletes the GL objects only while a context is current, but forgets the names in either case, so
// that neither a later call nor the destructor deletes them again.
void GlRenderBackend::Impl::DropLastFrame() {
    if (GlDebug::ContextCurrent()) {
        if (lastFrame.fbo) glDeleteFramebuffers(1, &lastFrame.fbo);
        if (lastFrame.texture) glDeleteTextures(1, &lastFrame.texture);
    }
    lastFrame = GlImage{};
    haveFrame = false;
}

// Gate for all drawing, and the place where the renderer starts. A missing context is treated as
// temporary: it is logged once and tried again on the next call. A version that is too old or a
// changed context is final.
bool GlRenderBackend::Impl::Ready() {
    if (refused) return false;
    void* current = SDL_GL_GetCurrentContext();
    if (!current) {
        if (!missingContextLogged) {
            Debug::LogError(
                "The OpenGL renderer has no context to draw into; open the window first. Frames are skipped");
            missingContextLogged = true;
        }
        return false;
    }
    if (!context) {
        // epoxy reports the version as ten times the major number plus the minor, so 33 means 3.3
        // and the two parts come back out by division and remainder.
        if (epoxy_gl_version() < 33) {
            Debug::LogErrorf("The OpenGL renderer needs OpenGL 3.3; this context offers {}.{}", epoxy_gl_version() / 10,
                             epoxy_gl_version() % 10);
            refused = true;
            return false;
        }
        // Recorded only after the version check, so a non-null value also means the instance
        // buffer and the sample limit have been set up.
        context = current;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        glGenBuffers(1, &instanceBuffer);
        GlDebug::Check("starting the renderer");
    } else if (current != context) {
        // Names made in one context mean nothing in another; a new window needs a new back end.
        Debug::LogError("The OpenGL context changed under the renderer; install a new back end with the new window");
        refused = true;
        return false;
    }
    return true;
}

GlRenderBackend::GlRenderBackend() : impl_(std::make_unique<Impl>()) {}

GlRenderBackend::~GlRenderBackend() = default;

const GlFrameStats& GlRenderBackend::lastFrameStats() const { return impl_->stats; }

bool GlRenderBackend::QualityAllows(PostEffect effect, int qualityLevel) {
    return GlQuality::For(qualityLevel).Allows(effect);
}

// Runs the whole frame. When Ready fails nothing is touched, so lastFrameStats still describes the
// last frame that was drawn.
void GlRenderBackend::Draw(const RenderFrame& frame) {
    Impl& s = *impl_;
    if (!s.Ready()) return;
    ++s.frame;
    s.frameSeconds = frame.deltaTime;
    GlFrameStats& stats = s.stats;
    stats = GlFrameStats{};
    const GlQuality q = GlQuality::For(frame.qualityLevel);
    // Limited to what the context supports: 8 samples asked for on a device that offers 4 become
    // 4. Zero selects the path without a multisampled target and without a resolve.
    const int samples = q.msaaSamples > 0 ? std::min(q.msaaSamples, s.maxSamples) : 0;
    stats.msaaSamples = samples;
    const SceneLights lights = GatherLights(frame.lights, q);

    GlDebug::Check("the frame before the renderer");
    // Whatever drew last (the overlay) may have left its state behind.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFrontFace(GL_CW);  // the engine's front faces wind clockwise on screen
    // The scene's settings replace the back end's own environment as a whole; the two are not
    // blended.
    const GlEnvironment env = frame.settings ? EnvironmentOf(*frame.settings) : environment;
    // Views are drawn in list order. A camera that does not clear its colour copies what is
    // already on the screen, so it has to come after the cameras it draws over.
    for (const RenderView& view : frame.views) s.DrawView(view, q, samples, lights, env);
    s.KeepLastFrame(frame.screenWidth, frame.screenHeight);

    // Hands a known state to whatever draws next: the window's framebuffer, the full viewport, no
    // depth test, culling or blending, and GL's default counter-clockwise front faces in place of
    // the engine's clockwise ones.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, std::max(frame.screenWidth, 0), std::max(frame.screenHeight, 0));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);

    if (s.frame % kEvictEvery == 0) {
        s.meshes.Evict(s.frame, kMeshAge);
        s.textures.Evict(s.frame, kMeshAge);
        s.targets.Evict(s.frame, kTargetAge);
        // DrawView only uses an entry from the frame just before, so older ones are of no use.
        // Removing them also keeps the map from growing as cameras come and go.
        std::erase_if(s.previous, [&s](const auto& entry) { return s.frame - entry.second.frame > 2; });
        // Uploads and evictions free large staging blocks that the allocator would otherwise keep
        // resident; hand them back, but only when there was such work since the last time.
        const int uploads = s.meshes.uploads() + s.textures.uploads();
        const size_t held = s.meshes.size() + s.textures.size() + s.targets.size();
        if (uploads != s.uploadsAtTrim || held != s.heldAtTrim) {
            s.uploadsAtTrim = uploads;
            s.heldAtTrim = held;
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        }
    }
    // The stats were reset at the start of the frame, so these running totals are copied in again
    // from the caches that keep them.
    stats.meshUploads = s.meshes.uploads();
    stats.textureUploads = s.textures.uploads();
    stats.programsBuilt = s.shaders.programsBuilt();
    GlDebug::Check("the frame");
}

// Draws one camera's view into an offscreen target and hands it to the image effects along with
// its place in the window. The lights and environment come ready from Draw; the draw list, shadow
// fit and instance data are rebuilt here for this view. Views without a camera, an area or a
// target are left out.
void GlRenderBackend::Impl::DrawView(const RenderView& view, const GlQuality& q, int samples, const SceneLights& lights,
                                     const GlEnvironment& env) {
    const Camera* camera = view.camera;
    if (!camera) return;
    const int x = static_cast<int>(std::lround(view.pixelRect.x));
    const int y = static_cast<int>(std::lround(view.pixelRect.y));
    const int w = static_cast<int>(std::lround(view.pixelRect.width));
    const int h = static_cast<int>(std::lround(view.pixelRect.height));
    if (w <= 0 || h <= 0) return;
    GlViewTargets* t = targets.Get(w, h, samples, frame);
    if (!t) return;
    ++stats.views;

    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    const Vector3 cameraPosition = camera->transform()->position();
    drawList.Clear();
    drawList.AddView(view.items, cameraPosition, camera->transform()->forward(), meshes, textures, frame);

    // Shadows need the level's consent, a sun that casts them, and some strength and light for
    // them to take away. If one of these is missing, both the caster gathering and the depth pass
    // are skipped.
    const bool shadows = q.shadows && lights.sun && lights.sun->shadows != LightShadows::None &&
                         lights.sun->shadowStrength > 0.0f && lights.sunColor.maxColorComponent() > 0.0f;
    // Prepared with size 0 as well, since the lit pass binds the map's texture whether or not
    // there are shadows. If this fails the view is not drawn.
    if (!shadow.Prepare(shadows ? q.shadowMapSize : 0)) return;
    if (shadows) {
        // Fit comes before GatherCasters, which tests renderers against the light's volume that
        // Fit has just placed.
        shadow.Fit(*camera, lights.sunForward, q.shadowDistance);
        GatherCasters(view);
        drawList.AddCasters(casters, meshes, frame);
        stats.shadowMapSize = shadow.size();
    }

    // Uploaded once, after both the view's items and the casters are in the list, because their
    // batches index the same array. Adding to the list after this point would leave batches
    // pointing at data the buffer does not hold.
    const auto& instances = drawList.instances();
    if (!instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(GlInstance)), instances.data(),
                     GL_STREAM_DRAW);
    }

    if (shadows && !drawList.casters().empty()) {
        GlProgram& caster = shaders.Get(GlShader::ShadowCaster);
        if (caster.valid()) {
            glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo());
            glViewport(0, 0, shadow.size(), shadow.size());
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            // Slope-scaled offset against acne; clamping keeps casters behind the box's near face.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 2.0f);
            glEnable(GL_DEPTH_CLAMP);
            caster.Use();
            caster.Set("u_viewProj", shadow.lightViewProjection());
            DrawBatches(drawList.casters(), caster, false, true, false);
            glDisable(GL_DEPTH_CLAMP);
            glDisable(GL_POLYGON_OFFSET_FILL);
            for (const GlBatch& b : drawList.casters()) stats.shadowCasters += b.instanceCount;
            GlDebug::Check("the shadow pass");
        }
    }

    // The shadow pass may have left its own framebuffer and viewport bound, so both are set again
    // before clearing.
    glBindFramebuffer(GL_FRAMEBUFFER, t->drawFbo());
    glViewport(0, 0, w, h);
    ClearView(view, *t, x, y, env);

    GlProgram& lit = shaders.Get(GlShader::Lit);
    if (lit.valid()) {
        lit.Use();
        lit.Set("u_viewProj", viewProjection);
        lit.Set("u_cameraPos", cameraPosition);
        // Negated because the light's forward runs away from it, while this vector points from a
        // surface towards the sun.
        lit.Set("u_lightDir", -lights.sunForward.normalized());
        lit.SetRgb("u_lightColor", lights.sunColor);
        // 0 turns the lookup off, 1 takes a single hard-edged sample, and soft shadows use the
        // level's 4 or 9.
        lit.Set("u_shadowTaps", shadows ? (lights.sun->shadows == LightShadows::Soft ? q.shadowTaps : 1) : 0);
        lit.Set("u_shadowStrength", std::clamp(lights.sun ? lights.sun->shadowStrength : 0.0f, 0.0f, 1.0f));
        lit.Set("u_worldToShadow", shadow.worldToShadow());
        // One and a half texels in world units, so the offset follows the map's resolution: with
        // texels 0.05 units wide it is 0.075.
        lit.Set("u_shadowNormalOffset", shadows ? shadow.texelWorldSize() * 1.5f : 0.0f);
        lit.Set("u_shadowTexel",
                Vector2(1.0f / static_cast<float>(shadow.size()), 1.0f / static_cast<float>(shadow.size())));
        lit.Set("u_shadowFade", Vector2(shadow.fadeStart(), 1.0f / shadow.fadeLength()));
        lit.SetRgb("u_ambientSky", env.ambientSky);
        lit.SetRgb("u_ambientEquator", env.ambientEquator);
        lit.SetRgb("u_ambientGround", env.ambientGround);
        lit.SetRgb("u_fogColor", env.fogColor);
        // Start and 1 / length; a zero factor switches the fog off.
        const float fogLength = std::max(env.fogEnd - env.fogStart, 0.01f);
        // With the default distances 40 and 250 the factor is 1/210, about 0.0048 per unit. The
        // minimum length of 0.01 keeps an end at or before the start from dividing by zero or
        // turning the fog round.
        lit.Set("u_fogRange", Vector2(env.fogStart, env.fog ? 1.0f / fogLength : 0.0f));
        SetLightSlots(lit, "u_pixelLightPosition", "u_pixelLightColor", "u_pixelLightSpot", "u_pixelLightCount",
                      lights.pixel);
        SetLightSlots(lit, "u_vertexLightPosition", "u_vertexLightColor", "u_vertexLightSpot", "u_vertexLightCount",
                      lights.vertex);
        lit.Set("u_mainTex", 0);
        // The shadow map sits on unit 1 because DrawBatches binds a material texture to unit 0 for
        // each batch; the map can then stay bound throughout.
        lit.Set("u_shadowMap", 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow.texture());
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        DrawBatches(drawList.opaque(), lit, true, true, true);
    }
    // Drawn after the opaque meshes, so that covered pixels fail the depth test, and before the
    // transparent ones, which have to blend over it.
    if (camera->clearFlags == CameraClearFlags::Skybox) DrawSky(viewProjection, lights, env);
    if (lit.valid() && !drawList.transparent().empty()) {
        // The sky may have switched programs. The uniforms set for the opaque pass belong to the
        // lit program itself, so they still hold and need no second upload.
        lit.Use();
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque background stays opaque: a 0.5 surface over
        // alpha 1 gives 0.5 + 1 × 0.5 = 1. With the colour factors it would be 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not
        // cut out other transparent surfaces drawn later. Writing is turned on again afterwards
        // because glClear obeys this mask too.
        glDepthMask(GL_FALSE);
        DrawBatches(drawList.transparent(), lit, true, true, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    const auto drawn = particles.Draw(view.particles, view.worldToCamera, viewProjection,
                                      shaders.Get(GlShader::Particle), textures, frame);
    stats.particles += drawn.particles;
    stats.drawCalls += drawn.drawCalls;
    GlDebug::Check("the scene pass");

    // Averages the samples into the scene framebuffer. Source and destination have the same size
    // and the filter is nearest, as GL requires when depth and stencil are copied along with
    // colour.
    if (t->samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t->msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->sceneFbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                          GL_NEAREST);
        GlDebug::Check("resolving the multisampled scene");
    }

    // Tells the image effects whether the mask was drawn for this view. The target is reused, so
    // without a draw it may still hold an earlier mask.
    bool maskDrawn = false;
    if (camera->outlineEffect.enabled && !drawList.outlined().empty()) {
        GlProgram& mask = shaders.Get(GlShader::OutlineMask);
        if (mask.valid()) {
            glBindFramebuffer(GL_FRAMEBUFFER, t->mask.fbo);
            glViewport(0, 0, w, h);
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            // The whole silhouette, hidden parts too: a selected unit stays visible behind a wall.
            glDisable(GL_DEPTH_TEST);
            mask.Use();
            mask.Set("u_viewProj", viewProjection);
            DrawBatches(drawList.outlined(), mask, false, false, false);
            maskDrawn = true;
            GlDebug::Check("the outline mask");
        }
    }

    GlPostProcessor::Input input;
    input.stack = &camera->postProcessing;
    input.outline = &camera->outlineEffect;
    input.outlineMaskDrawn = maskDrawn;
    input.projection = view.projection;
    input.viewProjection = viewProjection;
    auto before = previous.find(camera);
    // Only last frame's matrix says how the camera moved (and a new camera may reuse an old one's address).
    const bool moved = before != previous.end() && before->second.frame + 1 == frame;
    input.previousViewProjection = moved ? &before->second.viewProjection : nullptr;
    input.frameSeconds = frameSeconds;
    input.nearClip = camera->nearClipPlane;
    input.farClip = camera->farClipPlane;
    input.orthographic = camera->orthographic;
    input.outX = x;
    input.outY = y;
    stats.effectsRun |= post.Run(input, *t, q, shaders, textures, frame, stats.drawCalls);
    // Stored only after the effects have run, because the input points straight at this map entry.
    // Storing it earlier would make the previous matrix equal the current one and hide all camera
    // movement.
    previous[camera] = {viewProjection, frame};
}

// Refills casters for the light volume last fitted. Each entry points to the renderer's own
// material list rather than copying it, so renderers must not change until the shadow batches have
// been built.
void GlRenderBackend::Impl::GatherCasters(const RenderView& view) {
    casters.clear();
    const Frustum lightVolume(shadow.lightViewProjection());
    // Shadows fall into view from renderers outside it, so the casters come from every renderer.
    if (const RenderSystem* system = RenderSystem::Find()) {
        for (const Renderer* r : system->renderers()) {
            if (!r->castShadows) continue;
            const Mesh* mesh = r->drawnMesh();
            if (!mesh || !lightVolume.Intersects(r->bounds())) continue;
            casters.push_back({mesh, r->transform()->localToWorldMatrix(), &r->sharedMaterials()});
        }
        return;
    }
    // Without a render system only the view's own items can cast. Items with no renderer have no
    // flag to ask and do cast.
    for (const RenderItem& item : view.items) {
        if (item.renderer && !item.renderer->castShadows) continue;
        casters.push_back({item.mesh, item.localToWorld, item.materials});
    }
}

// Issues one instanced draw per batch with the program already in use. With materials off, only
// geometry and instance data are set, as the shadow and mask passes need. With culling off, both
// sides of every triangle are drawn. count decides whether the draws go into the batch and
// instance figures, which leaves shadows and masks out of them.
void GlRenderBackend::Impl::DrawBatches(const std::vector<GlBatch>& batches, const GlProgram& program, bool materials,
                                        bool culling, bool count) {
    if (batches.empty()) return;
    if (!culling) glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    for (const GlBatch& b : batches) {
        const GlMesh& mesh = *b.key.mesh;
        const GlMesh::Range& range = mesh.subMeshes[static_cast<size_t>(b.key.subMesh)];
        glBindVertexArray(mesh.vao);
        // A vertex array does not remember the GL_ARRAY_BUFFER binding, and the attribute pointers
        // take whichever buffer is bound when they are set.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        PointInstances(static_cast<size_t>(b.firstInstance));
        if (culling) {
            if (b.key.flags & kGlDoubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
            // A mirroring transform reverses the winding on screen, so the front face is swapped
            // for these batches. Otherwise culling would remove their visible sides and keep the
            // hidden ones.
            glFrontFace((b.key.flags & kGlMirrored) ? GL_CCW : GL_CW);
        }
        if (materials) {
            program.Set("u_unlit", (b.key.flags & kGlUnlit) ? 1 : 0);
            program.Set("u_flat", (b.key.flags & kGlFlat) ? 1 : 0);
            glUniform4fv(program.Location("u_uvTransform"), 1, b.key.uvTransform);
            glBindTexture(GL_TEXTURE_2D, b.key.texture);
        }
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                GlBufferOffset(static_cast<size_t>(range.byteOffset)), b.instanceCount);
        ++stats.drawCalls;
        if (count) {
            ++stats.batches;
            stats.instances += b.instanceCount;
        }
    }
    // A mirrored batch may have come last, so the engine's usual winding is put back for the
    // passes that follow.
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

// Gives the view its starting colour and an empty depth and stencil buffer. Expects the view's
// draw framebuffer to be bound already; x and y are the view's corner in the window and matter
// only when the screen's contents are kept.
void GlRenderBackend::Impl::ClearView(const RenderView& view, const GlViewTargets& t, int x, int y,
                                      const GlEnvironment& env) {
    const Camera& camera = *view.camera;
    // glClear leaves depth untouched while depth writing is off, so the mask is set before either
    // clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const CameraClearFlags flags = camera.clearFlags;
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) {
        // For a sky camera the horizon colour is what remains if the sky program cannot be used,
        // since DrawSky then returns without drawing.
        const Color c = flags == CameraClearFlags::SolidColor ? camera.backgroundColor : env.skyHorizon;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    // Depth only or nothing: this camera draws over what the cameras before it left on the screen.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    GlProgram& copy = shaders.Get(GlShader::Copy);
    if (!copy.valid()) return;
    // The copy reads from the window's framebuffer at the view's corner and lands at the texture's
    // origin. The view's own framebuffer is then bound again for both reading and drawing, ready
    // for the covering triangle.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.background.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.drawFbo());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    copy.Use();
    copy.Set("u_source", 0);
    glBindVertexArray(post.fullscreenVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glBindVertexArray(0);
}

void GlRenderBackend::Impl::DrawSky(const Matrix4x4& viewProjection, const SceneLights& lights,
                                    const GlEnvironment& env) {
    GlProgram& sky = shaders.Get(GlShader::Sky);
    if (!sky.valid()) return;
    sky.Use();
    // The inverse leads from a position on the screen back into the world, which lets a single
    // triangle show a sky that turns with the camera.
    sky.Set("u_invViewProj", viewProjection.inverse());
    sky.SetRgb("u_zenith", env.skyZenith);
    sky.SetRgb("u_horizon", env.skyHorizon);
    sky.SetRgb("u_ground", env.skyGround);
    sky.Set("u_sunDir", -lights.sunForward.normalized());
    sky.SetRgb("u_sunColor", lights.sunColor);
    // Only where nothing was drawn: the covering triangle sits on the far plane.
    glEnable(GL_DEPTH_TEST);
    // A cleared depth buffer holds 1, the same as the far plane, so the test has to accept
    // equality; a strict less-than would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(post.fullscreenVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Copies the window's picture into a texture of its own while frames are being kept. Draw calls it
// after the last view, when all cameras have reached the screen.
void GlRenderBackend::Impl::KeepLastFrame(int width, int height) {
    if (!keepLastFrame || width <= 0 || height <= 0) return;
    // The texture and framebuffer are made again only when the size changes or none exist yet;
    // otherwise each frame overwrites the same pair.
    if (lastFrame.width != width || lastFrame.height != height || !lastFrame.fbo) {
        if (lastFrame.fbo) glDeleteFramebuffers(1, &lastFrame.fbo);
        if (lastFrame.texture) glDeleteTextures(1, &lastFrame.texture);
        glGenTextures(1, &lastFrame.texture);
        glBindTexture(GL_TEXTURE_2D, lastFrame.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &lastFrame.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, lastFrame.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, lastFrame.texture, 0);
        lastFrame.width = width;
        lastFrame.height = height;
    }
    // The overlay and the swap come after; a screenshot asked for later in the frame reads this copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, lastFrame.fbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    haveFrame = true;
    GlDebug::Check("keeping the frame");
}

// Draws a complete frame, then reads back the first view's rectangle, so the frame counter and
// stats move on as with Draw. Rows come bottom first, as glReadPixels delivers them, at four bytes
// a pixel: 640 by 480 gives 1,228,800 bytes. When it returns false the vector is empty.
bool GlRenderBackend::DrawAndRead(const RenderFrame& frame, std::vector<uint8_t>& rgba) {
    rgba.clear();
    // Asked here as well because Draw returns nothing when it skips a frame, and the pixels read
    // afterwards would then not belong to this one.
    if (frame.views.empty() || !impl_->Ready()) return false;
    Draw(frame);
    const Rect& r = frame.views.front().pixelRect;
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w <= 0 || h <= 0) return false;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    GlDebug::Check("reading a drawn picture back");
    return true;
}

// Turning this off frees the copy at once. Turning it on takes effect with the next Draw; until
// then SaveScreenshot has no picture to write.
void GlRenderBackend::SetKeepLastFrame(bool keep) {
    impl_->keepLastFrame = keep;
    if (!keep) impl_->DropLastFrame();
}

// Writes the copy made by KeepLastFrame, not the window's current contents, so the size is that of
// the kept frame. Returns false with a warning when there is no copy to read, and otherwise passes
// on WritePng's result.
bool GlRenderBackend::SaveScreenshot(const std::string& path) {
    Impl& s = *impl_;
    if (!s.keepLastFrame) {
        Debug::LogWarningf("No screenshot written to {}: frames are not being kept (SetKeepLastFrame)", path);
        return false;
    }
    if (!s.haveFrame || !GlDebug::ContextCurrent()) {
        Debug::LogWarningf("No screenshot written to {}: nothing has been drawn yet", path);
        return false;
    }
    const int w = s.lastFrame.width, h = s.lastFrame.height;
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> bottomUp(stride * static_cast<size_t>(h));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.lastFrame.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    GlDebug::Check("reading the screenshot");
    std::vector<uint8_t> rows(bottomUp.size());
    // GL's first row is the bottom of the picture and the image wants the top first, so the rows
    // are reversed: at height 3, output row 0 comes from row 2, row 1 stays, and row 2 comes from
    // row 0.
    for (int y = 0; y < h; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * stride), stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    }
    return WritePng(path, w, h, rows);
}

}  // namespace bw
