/*
 * Keeps one track of curves per path and answers how long the clip runs and where a running time
 * lands in it. The key adders go through Track, which makes a missing track. Without a set length,
 * the duration is worked out from the keys on each call, and WrapTime builds on it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace bw {

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::length() const {
    if (length_ >= 0.0f) return length_;
    float last = 0.0f;
    for (const auto& t : tracks_) {
        last = std::max({last, t.position.duration(), t.rotation.duration(), t.scale.duration()});
    }
    return last;
}

void AnimationClip::SetLength(float seconds) {
    // The negated test also turns away NaN, which a plain check for negative values would let
    // through. Zero is accepted, and WrapTime then answers 0 for every time.
    if (!(seconds >= 0.0f)) {
        Debug::LogWarningf("Clip '{}': length {} is not a duration; keeping the keys' length", name_, seconds);
        length_ = -1.0f;
        return;
    }
    length_ = seconds;
}

void AnimationClip::AddPositionKey(std::string_view path, float time, Vector3 localPosition) {
    Track(path).position.AddKey(time, localPosition);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, Quaternion localRotation) {
    Track(path).rotation.AddKey(time, Quaternion::Normalize(localRotation));
}

void AnimationClip::AddScaleKey(std::string_view path, float time, Vector3 localScale) {
    Track(path).scale.AddKey(time, localScale);
}

// The returned reference holds only until another path is added, since push_back may move the
// tracks.
ClipTrack& AnimationClip::Track(std::string_view path) {
    for (auto& t : tracks_) {
        if (t.path == path) return t;
    }
    tracks_.push_back(ClipTrack{std::string(path), {}, {}, {}});
    return tracks_.back();
}

const ClipTrack* AnimationClip::FindTrack(std::string_view path) const {
    for (const auto& t : tracks_) {
        if (t.path == path) return &t;
    }
    return nullptr;
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    // With a length of 2, time 2.5 becomes 0.5 under Loop, 1.5 under PingPong and 2 otherwise.
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, len);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, len);
        case WrapMode::Default:
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return Mathf::Clamp(time, 0.0f, len);
}

}  // namespace bw
