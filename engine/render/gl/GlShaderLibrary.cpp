/*
 * Holds the GLSL text for drawing meshes, sky and particles and for the screen effects, and turns
 * it into programs on demand. Get maps a GlShader value to its list of text pieces, has
 * GlProgram::Build join them into a program, and keeps that program in the slot with the enum's
 * index. A slot is tried once, whether or not the build works, until Release clears the flags.
 * Some shaders depend on each other's output: Final decodes the codes OutlineMask writes, and
 * AoApply smooths the per-pixel noise Ssao leaves.
 */
#include "engine/render/gl/GlShaderLibrary.h"

namespace bw {

namespace {

// GLSL allows only comments and white space before #version, so this piece comes first in each
// list given to Build.
constexpr const char* kVersion = "#version 330 core\n";

// Per-vertex attributes of every mesh, then the per-instance ones the batches stream.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 i_model;
layout(location = 7) in mat3 i_normalMatrix;
layout(location = 10) in vec4 i_color;
layout(location = 11) in vec4 i_emission;  // rgb, a: smoothness
layout(location = 12) in vec4 i_params;    // x: metallic, y: receives shadows, z: outline colour index
)";

// Diffuse light from a point light, a spot light or an extra directional light. position.w is 0
// for a directional light (xyz then points towards it); color.a is the range; spot.w is the cosine
// of half the cone angle, or -2 for no cone.
constexpr const char* kExtraLight = R"(
vec3 ExtraLight(vec3 pos, vec3 n, vec4 position, vec4 color, vec4 spot) {
    vec3 toLight = position.xyz;
    float attenuation = 1.0;
    if (position.w != 0.0) {
        vec3 d = position.xyz - pos;
        float distance2 = dot(d, d);
        float range2 = max(color.a * color.a, 1e-4);
        toLight = d * inversesqrt(max(distance2, 1e-8));
        float f = clamp(1.0 - distance2 / range2, 0.0, 1.0);
        attenuation = f * f;
        if (spot.w > -1.5) {
            float c = dot(-toLight, spot.xyz);
            attenuation *= smoothstep(spot.w, mix(spot.w, 1.0, 0.25), c);
        }
    }
    return color.rgb * max(dot(n, toLight), 0.0) * attenuation;
}
)";

// A normal of length zero becomes straight up, because dividing by its length would spread NaN
// into the lighting. The shadow lookup position is pushed out along the normal so a surface does
// not shadow itself. Vertex lights are summed here with the mesh normal, even when the fragment
// stage later uses flat face normals. The light arrays hold four entries, so u_vertexLightCount
// must not exceed 4.
constexpr const char* kLitVertex = R"(
uniform mat4 u_viewProj;
uniform mat4 u_worldToShadow;
uniform float u_shadowNormalOffset;
uniform vec4 u_uvTransform;
uniform int u_vertexLightCount;
uniform vec4 u_vertexLightPosition[4];
uniform vec4 u_vertexLightColor[4];
uniform vec4 u_vertexLightSpot[4];

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_shadowPos;
out vec3 v_vertexLight;
flat out vec4 v_color;
flat out vec4 v_emission;
flat out vec4 v_params;

void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    vec3 n = i_normalMatrix * a_normal;
    float len = length(n);
    n = len > 0.0 ? n / len : vec3(0.0, 1.0, 0.0);
    v_worldPos = world.xyz;
    v_normal = n;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_shadowPos = u_worldToShadow * vec4(world.xyz + n * u_shadowNormalOffset, 1.0);
    vec3 light = vec3(0.0);
    for (int i = 0; i < u_vertexLightCount; ++i)
        light += ExtraLight(world.xyz, n, u_vertexLightPosition[i], u_vertexLightColor[i], u_vertexLightSpot[i]);
    v_vertexLight = light;
    v_color = i_color;
    v_emission = i_emission;
    v_params = i_params;
    gl_Position = u_viewProj * world;
}
)";

// u_worldToShadow must already map into 0..1, since SunShadow tests and samples that range; a
// point outside the map counts as lit. With a fade start of 40 and 1 / length of 0.1, a point 45
// away gets half the shadow strength. Smoothness sets both the size and the strength of the
// highlight: 0 gives none, 0.5 an exponent of 64, 1 an exponent of 2048. Fog goes on last, so it
// also covers emission and highlights, and the unlit path applies it too.
constexpr const char* kLitFragment = R"(
uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform int u_unlit;
uniform int u_flat;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;    // towards the sun
uniform vec3 u_lightColor;  // colour times intensity; black without a sun
uniform int u_shadowTaps;   // 0: no shadow, 1, 4 or 9 filtered taps
uniform float u_shadowStrength;
uniform vec2 u_shadowTexel;
uniform vec2 u_shadowFade;  // distance from the camera where shadows start fading, 1 / fade length
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;  // start distance, 1 / fog length (0: no fog)
uniform int u_pixelLightCount;
uniform vec4 u_pixelLightPosition[4];
uniform vec4 u_pixelLightColor[4];
uniform vec4 u_pixelLightSpot[4];

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_shadowPos;
in vec3 v_vertexLight;
flat in vec4 v_color;
flat in vec4 v_emission;
flat in vec4 v_params;

layout(location = 0) out vec4 o_color;

float SunShadow() {
    vec3 p = v_shadowPos.xyz / v_shadowPos.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = 0.0;
    if (u_shadowTaps == 1) {
        lit = texture(u_shadowMap, p);
    } else if (u_shadowTaps == 4) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                lit += texture(u_shadowMap, p + vec3((vec2(x, y) - 0.5) * u_shadowTexel, 0.0));
        lit *= 0.25;
    } else {
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                lit += texture(u_shadowMap, p + vec3(vec2(x, y) * u_shadowTexel, 0.0));
        lit /= 9.0;
    }
    float fade = clamp((distance(v_worldPos, u_cameraPos) - u_shadowFade.x) * u_shadowFade.y, 0.0, 1.0);
    return mix(1.0, lit, u_shadowStrength * (1.0 - fade));
}

vec3 Fogged(vec3 c) {
    float f = clamp((distance(v_worldPos, u_cameraPos) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
    return mix(c, u_fogColor, f);
}

void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * v_color;
    if (u_unlit == 1) {
        o_color = vec4(Fogged(albedo.rgb + v_emission.rgb), albedo.a);
        return;
    }
    vec3 toCamera = normalize(u_cameraPos - v_worldPos);
    vec3 n;
    if (u_flat == 1) {
        // One normal per face, from the triangle's own slope; turned to face the viewer.
        n = normalize(cross(dFdx(v_worldPos), dFdy(v_worldPos)));
        if (dot(n, toCamera) < 0.0) n = -n;
    } else {
        n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
    }
    float ndl = max(dot(n, u_lightDir), 0.0);
    float shadow = (ndl > 0.0 && u_shadowTaps > 0 && v_params.y > 0.5) ? SunShadow() : 1.0;
    vec3 ambient = n.y >= 0.0 ? mix(u_ambientEquator, u_ambientSky, n.y) : mix(u_ambientEquator, u_ambientGround, -n.y);
    vec3 light = u_lightColor * (ndl * shadow) + v_vertexLight;
    for (int i = 0; i < u_pixelLightCount; ++i)
        light += ExtraLight(v_worldPos, n, u_pixelLightPosition[i], u_pixelLightColor[i], u_pixelLightSpot[i]);

    float smoothness = v_emission.a;
    float metallic = v_params.x;
    vec3 h = normalize(u_lightDir + toCamera);
    float highlight = pow(max(dot(n, h), 0.0), exp2(10.0 * smoothness + 1.0)) * smoothness * step(1e-4, ndl);
    vec3 specular = mix(vec3(0.25), albedo.rgb, metallic) * u_lightColor * (highlight * shadow);
    vec3 diffuse = albedo.rgb * (1.0 - 0.75 * metallic);
    o_color = vec4(Fogged(diffuse * (ambient + light) + specular + v_emission.rgb), albedo.a);
}
)";

// Takes the same instance attributes as the lit shader, so one instance stream can feed both; only
// the position matters here.
constexpr const char* kCasterVertex = R"(
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * (i_model * vec4(a_position, 1.0)); }
)";

// Depth is written by rasterisation itself, so the caster needs no colour output.
constexpr const char* kEmptyFragment = R"(
void main() {}
)";

// The index is constant over an instance and passed flat, so interpolation cannot turn it into a
// fraction.
constexpr const char* kMaskVertex = R"(
uniform mat4 u_viewProj;
flat out float v_index;
void main() {
    v_index = i_params.z;
    gl_Position = u_viewProj * (i_model * vec4(a_position, 1.0));
}
)";

// An index of -1 also stores 0 and so means no outline. Index 2 stores 0.75, which 8 bits hold as
// 191 / 255; Final computes int(0.749 * 4 + 0.5) - 1 and gets 2 back. An index of 3 would decode
// past the three outline colours, so i_params.z has to stay within -1..2.
constexpr const char* kMaskFragment = R"(
flat in float v_index;
layout(location = 0) out vec4 o_mask;
// Index 0..2 stored as a quarter step each, so 0 stays "no outline".
void main() { o_mask = vec4((v_index + 1.0) * 0.25, 0.0, 0.0, 1.0); }
)";

// A triangle that covers the viewport; z at the far plane so the sky only fills untouched depth.
constexpr const char* kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
uniform mat4 u_invViewProj;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    vec2 ndc = v_uv * 2.0 - 1.0;
    vec4 nearPoint = u_invViewProj * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = u_invViewProj * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 c = dir.y >= 0.0 ? mix(u_horizon, u_zenith, pow(dir.y, 0.55))
                          : mix(u_horizon, u_ground, smoothstep(0.0, 0.3, -dir.y));
    float sun = max(dot(dir, u_sunDir), 0.0);
    c += u_sunColor * (pow(sun, 900.0) * 1.5 + pow(sun, 24.0) * 0.12);
    o_color = vec4(c, 1.0);
}
)";

// Spans the quad along u_right and u_up, so with the camera's unit axes it faces the viewer.
// Corners reach 0.5 from the centre, which makes i_positionSize.w the full edge length.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;  // -0.5 .. 0.5
layout(location = 1) in vec4 i_positionSize;
layout(location = 2) in vec4 i_color;
uniform mat4 u_viewProj;
uniform vec3 u_right;
uniform vec3 u_up;
out vec2 v_corner;
out vec4 v_color;
void main() {
    vec3 p = i_positionSize.xyz + (u_right * a_corner.x + u_up * a_corner.y) * i_positionSize.w;
    v_corner = a_corner;
    v_color = i_color;
    gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

// The puff is solid to 0.45 of the half width and gone at the quad's edge; the corners, at about
// 1.41, stay empty, so no square shows. Pixels with alpha up to about one 8-bit step are
// discarded.
constexpr const char* kParticleFragment = R"(
uniform sampler2D u_mainTex;
uniform int u_textured;
in vec2 v_corner;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 c = v_color;
    if (u_textured == 1) {
        c *= texture(u_mainTex, v_corner + 0.5);
    } else {
        // Without a texture a particle is a soft round puff.
        float r = length(v_corner) * 2.0;
        c.a *= 1.0 - smoothstep(0.45, 1.0, r);
    }
    if (c.a <= 0.004) discard;
    o_color = c;
}
)";

constexpr const char* kCopyFragment = R"(
uniform sampler2D u_source;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";

// Works in view space, where a larger z is nearer to the camera: a sample is occluded if the scene
// there lies in front of it by at least 0.03 of the radius, a margin against self-occlusion. The
// range term fades out distant occluders: a depth gap within the radius counts fully, twice the
// radius counts 0.5 and four times about 0.16. Kernel z runs along the normal, so samples with
// positive z lie above the surface. u_sampleCount must be 1 to 16, as it indexes the kernel and
// divides the sum. Background pixels return 1 at once.
constexpr const char* kSsaoFragment = R"(
uniform sampler2D u_depth;
uniform mat4 u_projection;
uniform mat4 u_invProjection;
uniform vec2 u_texel;
uniform float u_radius;
uniform float u_intensity;
uniform int u_sampleCount;
uniform vec3 u_kernel[16];
in vec2 v_uv;
layout(location = 0) out vec4 o_ao;

vec3 ViewPos(vec2 uv) {
    float d = texture(u_depth, uv).r;
    vec4 p = u_invProjection * vec4(vec3(uv, d) * 2.0 - 1.0, 1.0);
    return p.xyz / p.w;
}

void main() {
    if (texture(u_depth, v_uv).r >= 1.0) { o_ao = vec4(1.0); return; }
    vec3 p = ViewPos(v_uv);
    // The surface normal from the neighbour on the same surface (the nearer one in depth).
    vec3 right = ViewPos(v_uv + vec2(u_texel.x, 0.0));
    vec3 left = ViewPos(v_uv - vec2(u_texel.x, 0.0));
    vec3 up = ViewPos(v_uv + vec2(0.0, u_texel.y));
    vec3 down = ViewPos(v_uv - vec2(0.0, u_texel.y));
    vec3 dx = abs(right.z - p.z) < abs(p.z - left.z) ? right - p : p - left;
    vec3 dy = abs(up.z - p.z) < abs(p.z - down.z) ? up - p : p - down;
    vec3 n = normalize(cross(dx, dy));
    // The kernel turns per pixel; the apply pass blurs the noise away.
    float angle = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 turn = vec3(cos(angle), sin(angle), 0.0);
    vec3 t = turn - n * dot(turn, n);
    t = dot(t, t) > 1e-6 ? normalize(t) : normalize(cross(n, vec3(0.0, 1.0, 0.0)));
    mat3 tbn = mat3(t, cross(n, t), n);
    float occlusion = 0.0;
    for (int i = 0; i < u_sampleCount; ++i) {
        vec3 s = p + tbn * u_kernel[i] * u_radius;
        vec4 clip = u_projection * vec4(s, 1.0);
        vec2 uv = clip.xy / clip.w * 0.5 + 0.5;
        float sceneZ = ViewPos(uv).z;
        float range = smoothstep(0.0, 1.0, u_radius / max(abs(p.z - sceneZ), 1e-4));
        occlusion += (sceneZ >= s.z + 0.03 * u_radius ? 1.0 : 0.0) * range;
    }
    float ao = 1.0 - occlusion / float(u_sampleCount);
    // Intensity works as an exponent: 0 switches the darkening off, above 1 deepens it.
    o_ao = vec4(pow(clamp(ao, 0.0, 1.0), max(u_intensity, 0.0)));
}
)";

// The offsets -1.5, -0.5, 0.5 and 1.5 centre the 4 x 4 taps on the pixel. The average scales the
// finished colour, so direct light and emission darken along with ambient light; alpha passes
// through.
constexpr const char* kAoApplyFragment = R"(
uniform sampler2D u_source;
uniform sampler2D u_ao;
uniform vec2 u_texel;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    float ao = 0.0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ao += texture(u_ao, v_uv + (vec2(x, y) - 1.5) * u_texel).r;
    vec4 c = texture(u_source, v_uv);
    o_color = vec4(c.rgb * (ao / 16.0), c.a);
}
)";

// Turns a depth buffer value into distance along the view axis. Perspective depth is far from
// linear: with near 1 and far 100, a value of 0.5 is only about 1.98 away, while 0 gives 1 and 1
// gives 100. Orthographic depth is already linear, so a plain mix does.
constexpr const char* kLinearDepth = R"(
uniform vec2 u_clip;  // near, far
uniform int u_orthographic;
float LinearDepth(float d) {
    if (u_orthographic == 1) return mix(u_clip.x, u_clip.y, d);
    float z = d * 2.0 - 1.0;
    return 2.0 * u_clip.x * u_clip.y / (u_clip.y + u_clip.x - z * (u_clip.y - u_clip.x));
}
)";

// Taps follow a golden angle spiral, and the square root of the tap number spreads them evenly
// over the disc. With focus 10 and scale 20, depth 20 blurs over 10 pixels and depth 5 over -20,
// before the clamp to u_maxCoc; negative means in front of the focus. A tap counts only if its own
// blur radius reaches back to this pixel, so a blurred foreground spills over sharp things behind
// it. The centre starts with weight 1, so the division is never by zero.
constexpr const char* kDepthOfFieldFragment = R"(
uniform sampler2D u_source;
uniform sampler2D u_depth;
uniform vec2 u_texel;
uniform float u_focus;
uniform float u_cocScale;  // pixels of blur radius per unit of (depth - focus) / depth
uniform float u_maxCoc;
uniform int u_taps;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;

float Coc(float z) { return clamp((z - u_focus) * u_cocScale / max(z, 1e-4), -u_maxCoc, u_maxCoc); }

void main() {
    float z0 = LinearDepth(texture(u_depth, v_uv).r);
    float c0 = abs(Coc(z0));
    vec3 sum = texture(u_source, v_uv).rgb;
    float weight = 1.0;
    for (int i = 0; i < u_taps; ++i) {
        float r = sqrt((float(i) + 0.5) / float(u_taps)) * u_maxCoc;
        float a = float(i) * 2.39996323;
        vec2 uv = v_uv + vec2(cos(a), sin(a)) * r * u_texel;
        float z = LinearDepth(texture(u_depth, uv).r);
        // What lies behind a sharp pixel does not blur over it.
        float reach = z > z0 ? min(abs(Coc(z)), c0) : abs(Coc(z));
        float w = clamp(reach - r + 1.0, 0.0, 1.0);
        sum += texture(u_source, uv).rgb * w;
        weight += w;
    }
    o_color = vec4(sum / weight, 1.0);
}
)";

// Rebuilds the world position from depth and projects it with the previous frame's matrix, so only
// camera movement shows; a moving object is treated as if it stood still. Points behind the
// previous camera get no blur. u_still is subtracted rather than just tested, so streaks grow from
// zero: with 0.002, a length of 0.010 becomes 0.008, and a u_maxLength of 0.004 then halves it.
// Five samples sit at -0.5, -0.25, 0, 0.25 and 0.5 of the streak. u_samples must be at least 1.
constexpr const char* kMotionBlurFragment = R"(
uniform sampler2D u_source;
uniform sampler2D u_depth;
uniform mat4 u_invViewProj;
uniform mat4 u_prevViewProj;
uniform float u_shutter;     // share of the frame's movement that is exposed
uniform float u_still;       // streaks shorter than this (in uv) are none
uniform float u_maxLength;   // in uv
uniform int u_samples;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    float d = texture(u_depth, v_uv).r;
    vec4 world = u_invViewProj * vec4(vec3(v_uv, d) * 2.0 - 1.0, 1.0);
    world /= world.w;
    vec4 previous = u_prevViewProj * world;
    vec2 velocity = vec2(0.0);
    if (previous.w > 1e-5) velocity = (v_uv - (previous.xy / previous.w * 0.5 + 0.5)) * u_shutter;
    float len = length(velocity);
    velocity *= len > u_still ? (len - u_still) / len : 0.0;
    len = max(len - u_still, 0.0);
    if (len > u_maxLength) velocity *= u_maxLength / len;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_samples; ++i) {
        float t = float(i) / float(max(u_samples - 1, 1)) - 0.5;
        sum += texture(u_source, v_uv + velocity * t).rgb;
    }
    o_color = vec4(sum / float(u_samples), 1.0);
}
)";

// Averages four diagonal taps and caps the result at 64, so one extremely bright spot cannot flood
// the bloom. With threshold 1 and knee 0.5, brightness 0.5 adds nothing, 1 contributes 0.125, and
// 1.5 contributes 0.5, where the curve meets the straight line brightness - threshold. Scaling the
// whole colour by one factor keeps its hue.
constexpr const char* kBloomPrefilterFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
uniform float u_threshold;
uniform float u_knee;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 c = texture(u_source, v_uv + u_texel * vec2(-1.0, -1.0)).rgb + texture(u_source, v_uv + u_texel * vec2(1.0, -1.0)).rgb +
             texture(u_source, v_uv + u_texel * vec2(-1.0, 1.0)).rgb + texture(u_source, v_uv + u_texel * vec2(1.0, 1.0)).rgb;
    c = min(c * 0.25, vec3(64.0));
    float brightness = max(c.r, max(c.g, c.b));
    // A soft knee below the threshold, so bloom grows in rather than switching on.
    float soft = clamp(brightness - u_threshold + u_knee, 0.0, 2.0 * u_knee);
    soft = soft * soft / (4.0 * u_knee + 1e-5);
    float contribution = max(soft, brightness - u_threshold) / max(brightness, 1e-5);
    o_color = vec4(c * contribution, 1.0);
}
)";

// The centre weighs 4 and each diagonal 1, divided by their sum of 8, so an even area keeps its
// brightness from level to level.
constexpr const char* kBloomDownFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 c = texture(u_source, v_uv).rgb * 4.0;
    c += texture(u_source, v_uv + u_texel * vec2(-1.0, -1.0)).rgb + texture(u_source, v_uv + u_texel * vec2(1.0, -1.0)).rgb +
         texture(u_source, v_uv + u_texel * vec2(-1.0, 1.0)).rgb + texture(u_source, v_uv + u_texel * vec2(1.0, 1.0)).rgb;
    o_color = vec4(c / 8.0, 1.0);
}
)";

// A 3 x 3 tent with rows 1 2 1, 2 4 2 and 1 2 1, divided by 16. It keeps even areas unchanged and
// hides the blocks that enlarging a small level would show.
constexpr const char* kBloomUpFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 c = texture(u_source, v_uv).rgb * 4.0;
    c += (texture(u_source, v_uv + vec2(u_texel.x, 0.0)).rgb + texture(u_source, v_uv - vec2(u_texel.x, 0.0)).rgb +
          texture(u_source, v_uv + vec2(0.0, u_texel.y)).rgb + texture(u_source, v_uv - vec2(0.0, u_texel.y)).rgb) * 2.0;
    c += texture(u_source, v_uv + u_texel).rgb + texture(u_source, v_uv - u_texel).rgb +
         texture(u_source, v_uv + vec2(u_texel.x, -u_texel.y)).rgb + texture(u_source, v_uv + vec2(-u_texel.x, u_texel.y)).rgb;
    o_color = vec4(c / 16.0, 1.0);
}
)";

constexpr const char* kFinalFragment = R"(
uniform sampler2D u_source;
uniform sampler2D u_bloom;
uniform sampler2D u_lookup;
uniform sampler2D u_mask;
uniform int u_bloomOn;
uniform float u_bloomIntensity;
uniform int u_lookupOn;
uniform float u_lookupSize;
uniform float u_lookupContribution;
uniform int u_vignetteOn;
uniform vec3 u_vignetteColor;
uniform float u_vignetteIntensity;
uniform float u_vignetteSmoothness;
uniform float u_aspect;
uniform int u_outlineOn;
uniform vec4 u_outlineColors[3];
uniform float u_outlineThickness;
uniform vec2 u_texel;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;

// The table is a strip of N slices of N x N, blue choosing the slice, red across and green up.
vec3 Lookup(vec3 c) {
    float n = u_lookupSize;
    float slice = c.b * (n - 1.0);
    float s0 = floor(slice);
    float s1 = min(s0 + 1.0, n - 1.0);
    vec2 inSlice = vec2(c.r * (n - 1.0) + 0.5, c.g * (n - 1.0) + 0.5);
    vec2 uv0 = vec2((s0 * n + inSlice.x) / (n * n), inSlice.y / n);
    vec2 uv1 = vec2((s1 * n + inSlice.x) / (n * n), inSlice.y / n);
    return mix(texture(u_lookup, uv0).rgb, texture(u_lookup, uv1).rgb, slice - s0);
}

int MaskIndex(vec2 uv) { return int(texture(u_mask, uv).r * 4.0 + 0.5) - 1; }

void main() {
    vec3 c = texture(u_source, v_uv).rgb;
    if (u_bloomOn == 1) c += texture(u_bloom, v_uv).rgb * u_bloomIntensity;
    c = clamp(c, 0.0, 1.0);
    if (u_lookupOn == 1) c = mix(c, Lookup(c), u_lookupContribution);
    if (u_vignetteOn == 1) {
        vec2 d = abs(v_uv - 0.5) * u_vignetteIntensity;
        d.x *= u_aspect;
        float f = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), 1.0 + u_vignetteSmoothness * 5.0);
        c = mix(u_vignetteColor, c, f);
    }
    if (u_outlineOn == 1 && MaskIndex(v_uv) < 0) {
        // A pixel outside every marked silhouette but within the line width of one takes its colour.
        int found = -1;
        int rings = int(ceil(u_outlineThickness));
        for (int ring = 1; ring <= rings && found < 0; ++ring) {
            float r = min(float(ring), u_outlineThickness);
            for (int i = 0; i < 8 && found < 0; ++i) {
                float a = float(i) * 0.78539816;
                found = MaskIndex(v_uv + vec2(cos(a), sin(a)) * r * u_texel);
            }
        }
        if (found >= 0) c = mix(c, u_outlineColors[found].rgb, u_outlineColors[found].a);
    }
    o_color = vec4(c, 1.0);
}
)";

// Fast approximate antialiasing: blends along the local luma edge, keeping the result only when it
// stays within the neighbourhood's range.
constexpr const char* kFxaaFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_texel;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 rgbM = texture(u_source, v_uv).rgb;
    float lumaM = Luma(rgbM);
    float lumaNW = Luma(texture(u_source, v_uv + vec2(-1.0, 1.0) * u_texel).rgb);
    float lumaNE = Luma(texture(u_source, v_uv + vec2(1.0, 1.0) * u_texel).rgb);
    float lumaSW = Luma(texture(u_source, v_uv + vec2(-1.0, -1.0) * u_texel).rgb);
    float lumaSE = Luma(texture(u_source, v_uv + vec2(1.0, -1.0) * u_texel).rgb);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) { o_color = vec4(rgbM, 1.0); return; }
    vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
    vec3 a = 0.5 * (texture(u_source, v_uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(u_source, v_uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(u_source, v_uv - dir * 0.5).rgb + texture(u_source, v_uv + dir * 0.5).rgb);
    float lumaB = Luma(b);
    o_color = vec4((lumaB < lumaMin || lumaB > lumaMax) ? a : b, 1.0);
}
)";

}  // namespace

const char* GlShaderLibrary::NameOf(GlShader shader) {
    // The order has to follow the GlShader enum, since the value is the index. The array size is
    // fixed by kGlShaderCount: too many names do not compile, but too few leave null at the end.
    static constexpr std::array<const char*, kGlShaderCount> kNames{
        "Lit",          "ShadowCaster", "OutlineMask",    "Sky",       "Particle", "Copy",  "Ssao", "AoApply",
        "DepthOfField", "MotionBlur",   "BloomPrefilter", "BloomDown", "BloomUp",  "Final", "Fxaa"};
    return kNames[static_cast<size_t>(shader)];
}

// Builds the program on first request and returns the same slot from then on. The reference comes
// back even when the build failed, so a caller cannot take it as proof of a usable program.
GlProgram& GlShaderLibrary::Get(GlShader shader) {
    const auto index = static_cast<size_t>(shader);
    GlProgram& program = programs_[index];
    if (tried_[index]) return program;
    // Set before the build, so a shader that fails is not compiled again on each call.
    tried_[index] = true;
    const char* name = NameOf(shader);
    bool ok = false;
    // There is no default case: a new enum value without a case here leaves ok false and its
    // program unbuilt.
    switch (shader) {
        case GlShader::Lit:
            // Both stages call ExtraLight, so its text goes into each, ahead of the main code. Its
            // falloff at half the range is (1 - 0.25) squared, about 0.56, and reaches zero at the
            // range. In kMeshInputs a matrix takes one location per column: i_model fills 3 to 6
            // and i_normalMatrix 7 to 9, hence i_color at 10.
            ok = program.Build(name, {kVersion, kMeshInputs, kExtraLight, kLitVertex},
                               {kVersion, kExtraLight, kLitFragment});
            break;
        case GlShader::ShadowCaster:
            ok = program.Build(name, {kVersion, kMeshInputs, kCasterVertex}, {kVersion, kEmptyFragment});
            break;
        case GlShader::OutlineMask:
            ok = program.Build(name, {kVersion, kMeshInputs, kMaskVertex}, {kVersion, kMaskFragment});
            break;
        case GlShader::Sky:
            // The fullscreen stage reads only gl_VertexID, so it is drawn as three vertices
            // without attributes. Ids 0, 1 and 2 give corners (-1,-1), (3,-1) and (-1,3); the
            // visible part has v_uv from 0 to 1.
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kSkyFragment});
            break;
        case GlShader::Particle:
            ok = program.Build(name, {kVersion, kParticleVertex}, {kVersion, kParticleFragment});
            break;
        case GlShader::Copy:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kCopyFragment});
            break;
        case GlShader::Ssao:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kSsaoFragment});
            break;
        case GlShader::AoApply:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kAoApplyFragment});
            break;
        case GlShader::DepthOfField:
            // kLinearDepth must precede the main text, which calls LinearDepth without declaring
            // it.
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kLinearDepth, kDepthOfFieldFragment});
            break;
        case GlShader::MotionBlur:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kMotionBlurFragment});
            break;
        case GlShader::BloomPrefilter:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kBloomPrefilterFragment});
            break;
        case GlShader::BloomDown:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kBloomDownFragment});
            break;
        case GlShader::BloomUp:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kBloomUpFragment});
            break;
        case GlShader::Final:
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kFinalFragment});
            break;
        case GlShader::Fxaa:
            // Pixels with little contrast are left alone: if the brightest luma nearby is 0.8, a
            // spread under 0.1 returns the centre colour. Elsewhere the taps reach at most 4
            // texels along each axis, half of the clamp of 8.
            ok = program.Build(name, {kVersion, kFullscreenVertex}, {kVersion, kFxaaFragment});
            break;
    }
    if (ok) ++built_;
    return program;
}

void GlShaderLibrary::Release() {
    for (auto& program : programs_) program.Release();
    // Without this reset Get would keep returning the released programs instead of building them
    // again.
    tried_ = {};
}

}  // namespace bw
