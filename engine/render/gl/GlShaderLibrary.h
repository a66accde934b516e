// Every program the renderer draws with, built the first time a pass asks for it and kept for the
// life of the back end. A program that fails to build is logged once and stays invalid.
#pragma once

#include "engine/render/gl/GlProgram.h"

#include <array>

namespace bw {

enum class GlShader {
    Lit,           // meshes: lit or unlit, flat or smooth, with the sun's shadow
    ShadowCaster,  // depth only, from the sun
    OutlineMask,   // marked renderers' silhouettes with their colour index
    Sky,           // the procedural sky behind everything
    Particle,      // camera-facing billboards
    Copy,
    Ssao,
    AoApply,
    DepthOfField,
    MotionBlur,
    BloomPrefilter,
    BloomDown,
    BloomUp,
    Final,  // bloom, colour lookup, vignette and outlines in one pass
    Fxaa,
};
inline constexpr int kGlShaderCount = 15;

class GlShaderLibrary {
public:
    // The program, built now if this is the first request. Check valid() before drawing with it.
    GlProgram& Get(GlShader shader);
    int programsBuilt() const { return built_; }
    void Release();

    static const char* NameOf(GlShader shader);

private:
    std::array<GlProgram, kGlShaderCount> programs_;
    std::array<bool, kGlShaderCount> tried_{};
    int built_ = 0;
};

}  // namespace bw
