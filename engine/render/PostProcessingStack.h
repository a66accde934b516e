// The image effects a camera applies after drawing, each with its own switch and settings.
// Quality levels turn some on and off; the battle camera sets depth of field and turns it off.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace bw {

enum class PostEffect { Antialiasing, AmbientOcclusion, MotionBlur, Bloom, ColorLookup, Vignette, DepthOfField };
inline constexpr int kPostEffectCount = 7;

enum class AntialiasingMode { Fxaa, Taa };

struct AntialiasingSettings {
    bool enabled = false;
    AntialiasingMode mode = AntialiasingMode::Fxaa;
};

struct AmbientOcclusionSettings {
    bool enabled = false;
    float intensity = 1.0f;
    float radius = 0.3f;
};

// The streak the motion blur draws for a point that moved `d` across the screen (in view widths)
// since the last frame: max(|d| x scale - still, 0) along d.
struct MotionBlurStreak {
    float scale = 0.0f;
    float still = 0.0f;
};

struct MotionBlurSettings {
    bool enabled = false;
    float shutterAngle = 270.0f;  // degrees of a frame the shutter stays open

    // The exposure is the shutter's share of a frame, but never of more than a 60 Hz frame: at a
    // low frame rate a frame's movement is large, and a streak as long would smear a slow turn. A
    // streak shorter than `still` is no streak, so a calm camera keeps a sharp picture.
    static constexpr float kLongestExposedFrame = 1.0f / 60.0f;
    static constexpr float kStill = 0.01f;
    MotionBlurStreak StreakFor(float frameSeconds) const;
};

struct BloomSettings {
    bool enabled = false;
    float intensity = 0.5f;
    float threshold = 1.1f;
};

// A colour grading table applied to the final image; without a table the effect passes colours through.
struct ColorLookupSettings {
    bool enabled = false;
    std::shared_ptr<Texture2D> lookupTexture;
    float contribution = 1.0f;
};

struct VignetteSettings {
    bool enabled = false;
    Color color = Color::black;
    float intensity = 0.35f;
    float smoothness = 0.2f;
};

struct DepthOfFieldSettings {
    bool enabled = false;
    float focusDistance = 10.0f;  // world units from the camera
    float aperture = 5.6f;        // f-number
    float focalLength = 50.0f;    // millimetres
};

class PostProcessingStack {
public:
    // The whole stack; when off, no effect runs whatever its own switch says.
    bool enabled = true;

    AntialiasingSettings antialiasing;
    AmbientOcclusionSettings ambientOcclusion;
    MotionBlurSettings motionBlur;
    BloomSettings bloom;
    ColorLookupSettings colorLookup;
    VignetteSettings vignette;
    DepthOfFieldSettings depthOfField;

    bool IsEnabled(PostEffect effect) const;
    void SetEnabled(PostEffect effect, bool on);
    // True when the effect would run: the stack and the effect are both on.
    bool IsActive(PostEffect effect) const { return enabled && IsEnabled(effect); }

    static const char* NameOf(PostEffect effect);
};

}  // namespace bw
