/*
 * Works out the scale of the motion blur streak, and maps each PostEffect value to its switch and
 * its name. Reading and writing a switch share one mapping, so a new effect needs a case there and
 * one in NameOf.
 */
#include "engine/render/PostProcessingStack.h"

#include <algorithm>

namespace bw {

MotionBlurStreak MotionBlurSettings::StreakFor(float frameSeconds) const {
    const float shutter = std::clamp(shutterAngle, 0.0f, 360.0f) / 360.0f;
    // At 30 frames per second a frame lasts twice the longest exposed one, so this is 0.5; with
    // the shutter at 270 of 360 degrees the scale becomes 0.75 x 0.5 = 0.375.
    const float exposed = frameSeconds > kLongestExposedFrame ? kLongestExposedFrame / frameSeconds : 1.0f;
    return {shutter * exposed, kStill};
}

namespace {
// A template, so that a const stack yields a read-only switch and a mutable one a switch that can
// be assigned.
template <class Stack>
auto& SwitchOf(Stack& s, PostEffect effect) {
    switch (effect) {
        case PostEffect::Antialiasing:
            return s.antialiasing.enabled;
        case PostEffect::AmbientOcclusion:
            return s.ambientOcclusion.enabled;
        case PostEffect::MotionBlur:
            return s.motionBlur.enabled;
        case PostEffect::Bloom:
            return s.bloom.enabled;
        case PostEffect::ColorLookup:
            return s.colorLookup.enabled;
        case PostEffect::Vignette:
            return s.vignette.enabled;
        case PostEffect::DepthOfField:
            return s.depthOfField.enabled;
    }
    return s.antialiasing.enabled;
}
}  // namespace

bool PostProcessingStack::IsEnabled(PostEffect effect) const { return SwitchOf(*this, effect); }

void PostProcessingStack::SetEnabled(PostEffect effect, bool on) { SwitchOf(*this, effect) = on; }

const char* PostProcessingStack::NameOf(PostEffect effect) {
    switch (effect) {
        case PostEffect::Antialiasing:
            return "Antialiasing";
        case PostEffect::AmbientOcclusion:
            return "AmbientOcclusion";
        case PostEffect::MotionBlur:
            return "MotionBlur";
        case PostEffect::Bloom:
            return "Bloom";
        case PostEffect::ColorLookup:
            return "ColorLookup";
        case PostEffect::Vignette:
            return "Vignette";
        case PostEffect::DepthOfField:
            return "DepthOfField";
    }
    return "?";
}

}  // namespace bw
