/*
 * Draws looping animations as sets of white frames whose alpha comes from a function of pixel
 * position and phase. Set steps the phase through one cycle and Frame paints each step into its
 * own texture and sprite. A drawing function has to look the same at phase 1 as at phase 0, or the
 * loop would jump when it starts over.
 */
#include "content/ui/LoadingSprites.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace bw::ui {

namespace {

constexpr int kSize = 96;
constexpr float kCentre = kSize * 0.5f;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

using Coverage = std::function<float(float x, float y)>;

std::shared_ptr<const Sprite> Frame(const std::string& name, const Coverage& coverage) {
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(
                x, y,
                Color(1.0f, 1.0f, 1.0f,
                      Mathf::Clamp01(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))));
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize));
    return sprite;
}

// Alpha falls over one pixel at the edge: for r = 9 it is 1 up to 8.5 from the centre, 0.5 at 9
// and 0 from 9.5.
float Disc(float x, float y, float cx, float cy, float r) {
    return Mathf::Clamp01(r + 0.5f - std::hypot(x - cx, y - cy));
}

// Eight dots round a circle; the brightest one runs ahead and the others trail off behind it.
float ChasingDots(float x, float y, float phase) {
    constexpr int kDots = 8;
    constexpr float kRadius = 32.0f;
    float alpha = 0.0f;
    for (int k = 0; k < kDots; ++k) {
        const float angle = kTau * static_cast<float>(k) / kDots;
        // The added two turns keep the value positive, since fmod keeps the sign of its input. At
        // phase 0.25 dot 2 is the head with lag 0, full brightness and size 8; dot 1 behind it has
        // lag 0.125 and brightness about 0.81, and dot 3 just ahead has lag 0.875 and about 0.21.
        float lag = std::fmod(phase * kTau - angle + 2.0f * kTau, kTau) / kTau;  // 0 at the head
        const float brightness = 0.2f + 0.8f * (1.0f - lag) * (1.0f - lag);
        const float size = 5.0f + 3.0f * (1.0f - lag);
        alpha = std::max(alpha, brightness * Disc(x, y, kCentre + kRadius * std::sin(angle),
                                                  kCentre + kRadius * std::cos(angle), size));
    }
    return alpha;
}

// Three balls hopping one after the other.
float BouncingBalls(float x, float y, float phase) {
    float alpha = 0.0f;
    for (int k = 0; k < 3; ++k) {
        // Each ball runs a sixth of a cycle behind the one to its left. The early negative values
        // do no harm, because the absolute sine repeats with every whole step of t.
        const float t = phase - static_cast<float>(k) / 6.0f;
        const float hop = std::fabs(std::sin(std::numbers::pi_v<float> * t));
        alpha = std::max(alpha, Disc(x, y, 24.0f + 24.0f * static_cast<float>(k), 30.0f + 34.0f * hop, 9.0f));
    }
    return alpha;
}

// A faint ring with a bright third of it spinning round.
float SpinningArc(float x, float y, float phase) {
    constexpr float kRadius = 30.0f;
    constexpr float kHalfWidth = 5.0f;
    const float ring = Mathf::Clamp01(kHalfWidth + 0.5f - std::fabs(std::hypot(x - kCentre, y - kCentre) - kRadius));
    const float angle = std::atan2(x - kCentre, y - kCentre);  // clockwise from the top
    // The angle is at least half a turn below zero and the phase takes off up to one more, so
    // three added turns keep fmod's input positive. The bright part starts at the phase's angle
    // and reaches a third of a turn clockwise.
    const float along = std::fmod(angle - phase * kTau + 3.0f * kTau, kTau) / kTau;
    const float arc = along < 0.33f ? 1.0f : 0.25f;
    return ring * arc;
}

LoadingSpriteArray Set(const std::string& name, float (*draw)(float, float, float)) {
    LoadingSpriteArray set;
    const int frames = static_cast<int>(set.sprites.size());
    for (int f = 0; f < frames; ++f) {
        // The phase stops one step short of 1, so the loop does not show its first picture twice.
        const float phase = static_cast<float>(f) / static_cast<float>(frames);
        set.sprites[static_cast<size_t>(f)] =
            Frame(name + std::to_string(f), [draw, phase](float x, float y) { return draw(x, y, phase); });
    }
    return set;
}

}  // namespace

std::vector<LoadingSpriteArray> MakeLoadingSprites() {
    return {Set("loading_dots", ChasingDots), Set("loading_balls", BouncingBalls), Set("loading_arc", SpinningArc)};
}

}  // namespace bw::ui
