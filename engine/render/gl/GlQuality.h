// What each quality level costs on the OpenGL renderer: multisampling, the sun's shadow map, lights
// shaded per pixel, and which image effects may run and with how many samples. A camera's stack
// asks for effects; an effect runs only when its level allows it too.
#pragma once

#include "engine/render/PostProcessingStack.h"

#include <array>

namespace bw {

struct GlQuality {
    int level = 0;
    int msaaSamples = 0;
    bool shadows = false;
    int shadowMapSize = 0;
    int shadowTaps = 0;  // filtered taps per pixel for soft shadows: 4 or 9
    float shadowDistance = 0.0f;
    int pixelLights = 1;  // the sun included
    int vertexLights = 4;
    int aoSamples = 0;
    int bloomLevels = 0;
    int dofTaps = 0;
    float dofMaxRadius = 0.0f;  // fraction of the view height
    int motionBlurSamples = 0;
    std::array<bool, kPostEffectCount> allowed{};

    bool Allows(PostEffect effect) const { return allowed[static_cast<size_t>(effect)]; }

    // The level's settings; an index outside 0..2 is taken as the nearest level.
    static GlQuality For(int level);
};

}  // namespace bw
