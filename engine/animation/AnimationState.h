// The playback of one clip inside an Animation component: its time, speed, weight and whether it plays.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }

    // A state that is enabled advances its time each frame and adds its pose by its weight.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // Seconds since the clip's start, not wrapped: a looping clip's time keeps growing.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);

    // Playback rate: 1 is as authored, 0 holds the current frame, negative plays backwards.
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }

    // Share of the pose, 0..1. Setting it by hand ends a fade under way.
    float weight() const { return weight_; }
    void SetWeight(float value);

    float length() const { return clip_ ? clip_->length() : 0.0f; }

    // Default takes the clip's wrap mode.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    bool fading() const { return fading_; }

private:
    friend class Animation;
    void FadeTo(float target, float seconds, bool stopAtZero);
    // Moves the weight along its fade; true when a fade out has ended and the state should stop.
    bool AdvanceFade(float dt);
    void Halt();

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    bool enabled_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;

    bool fading_ = false;
    bool stopAtZero_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second

    std::vector<int> bindings_;  // per clip track: index of the Animation's bound transform, -1 unbound
    bool bound_ = false;
};

}  // namespace bw
