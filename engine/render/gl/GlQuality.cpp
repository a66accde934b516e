#include "engine/render/gl/GlQuality.h"

#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace bw {

GlQuality GlQuality::For(int level) {
    level = std::clamp(level, 0, QualitySettings::kLevelCount - 1);
    const QualityLevel& settings = QualitySettings::level(level);
    GlQuality q;
    q.level = level;
    q.msaaSamples = settings.antiAliasing;
    q.shadows = settings.shadows;
    q.shadowDistance = settings.shadowDistance;
    q.pixelLights = std::max(1, settings.pixelLightCount);
    auto allow = [&q](std::initializer_list<PostEffect> effects) {
        for (PostEffect e : effects) q.allowed[static_cast<size_t>(e)] = true;
    };
    // Low keeps to the one final pass; Medium adds the effects that work at reduced resolution or
    // with few taps; High adds the ones that read the depth buffer many times per pixel.
    allow({PostEffect::ColorLookup, PostEffect::Vignette});
    if (level >= 1) {
        allow({PostEffect::Antialiasing, PostEffect::Bloom, PostEffect::DepthOfField});
        q.shadowMapSize = 1024;
        q.shadowTaps = 4;
        q.bloomLevels = 3;
        q.dofTaps = 12;
        q.dofMaxRadius = 1.0f / 80.0f;
    }
    if (level >= 2) {
        allow({PostEffect::AmbientOcclusion, PostEffect::MotionBlur});
        q.shadowMapSize = 2048;
        q.shadowTaps = 9;
        q.bloomLevels = 5;
        q.aoSamples = 12;
        q.dofTaps = 24;
        q.dofMaxRadius = 1.0f / 50.0f;
        q.motionBlurSamples = 8;
    }
    if (!q.shadows) q.shadowMapSize = 0;
    return q;
}

}  // namespace bw
