/*
 * Holds one clip's playback time and weight and moves the weight along a fade. FadeTo sets the
 * target and rate, then AdvanceFade steps towards it and returns true once a fade-out that should
 * stop has reached 0. SetWeight and disabling cancel both the fade and that pending stop.
 */
#include "engine/animation/AnimationState.h"

#include "engine/math/Mathf.h"

namespace bw {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::SetEnabled(bool value) {
    enabled_ = value;
    if (!value) {
        fading_ = false;
        stopAtZero_ = false;
    }
}

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) { time_ = value * length(); }

void AnimationState::SetWeight(float value) {
    weight_ = Mathf::Clamp01(value);
    fading_ = false;
    stopAtZero_ = false;
}

void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
    target = Mathf::Clamp01(target);
    stopAtZero_ = stopAtZero;
    // Keeps a zero duration out of the division below. An instant fade to 0 leaves stopAtZero_ as
    // passed, so the next AdvanceFade can still report the stop.
    if (seconds <= 0.0f || weight_ == target) {
        weight_ = target;
        fading_ = false;
        return;
    }
    fadeTarget_ = target;
    // Reaches the target in exactly `seconds` from wherever the weight stands now.
    fadeRate_ = Mathf::Abs(target - weight_) / seconds;
    fading_ = true;
}

bool AnimationState::AdvanceFade(float dt) {
    if (fading_) {
        weight_ = Mathf::MoveTowards(weight_, fadeTarget_, fadeRate_ * dt);
        if (weight_ == fadeTarget_) fading_ = false;
    }
    return !fading_ && stopAtZero_ && weight_ <= 0.0f;
}

void AnimationState::Halt() {
    enabled_ = false;
    time_ = 0.0f;
    fading_ = false;
    stopAtZero_ = false;
}

}  // namespace bw
