// Plays clips on an object's hierarchy: clips registered by name, Play, CrossFade, per-state time,
// speed and weight, Sample to pose once, and culling. Evaluated each frame after Update and
// before LateUpdate, so LateUpdate sees (and may adjust) this frame's pose.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Transform;

enum class AnimationCullingType {
    AlwaysAnimate,     // posed every frame
    BasedOnRenderers,  // time runs on, but the pose is written only while one of its renderers is visible
};

class Animation : public Component {
public:
    Animation() = default;

    // Registers `clip` under `name`; a clip already under that name is replaced. False (logged) for no clip.
    bool AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The playback state of a registered clip, or null. Stays valid until that clip is removed.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    const std::list<AnimationState>& states() const { return states_; }

    // The default clip, played by Play() and, with playAutomatically, when the component is enabled.
    // Setting it registers it under its own name if needed.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
    // Wrap mode for clips and states whose own mode is Default.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    AnimationCullingType cullingType() const { return cullingType_; }
    void SetCullingType(AnimationCullingType type) { cullingType_ = type; }

    // Plays the clip at full weight from its current time and stops (and rewinds) every other one.
    // False (logged) when no clip has that name.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in and every other playing clip out over `fadeLength` seconds of game time;
    // the faded-out ones stop when their weight reaches 0.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Fades one clip towards `targetWeight` without touching the others.
    bool Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Poses the hierarchy once from the enabled states at their current times and weights, without
    // advancing them; works on a disabled component and ignores culling.
    void Sample();

    // Answers whether any renderer of an object is on screen, for BasedOnRenderers culling. The render
    // module installs it; without one every object counts as visible. Reset with class-wide state.
    using VisibilityQuery = std::function<bool(const GameObject&)>;
    static void SetVisibilityQuery(VisibilityQuery query);
    static bool IsVisible(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Binding {
        std::string path;
        Ref<Transform> target;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale = Vector3::one;
        bool hasRest = false;
        bool reported = false;
    };
    struct Sampled {
        AnimationState* state;
        float clipTime;
    };
    struct Accumulated {
        Vector3 position;
        float positionWeight = 0.0f;
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
        float rotationWeight = 0.0f;
        Vector3 scale;
        float scaleWeight = 0.0f;
        bool positionTouched = false;
        bool rotationTouched = false;
        bool scaleTouched = false;
    };
    // Per-evaluation buffers: never copied with the component.
    struct Scratch {
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
        std::vector<Sampled> sampled;
        std::vector<AnimationState*> ended;
        std::vector<Accumulated> blend;
        std::vector<const AnimationState*> firstUser;
    };

    // One frame of playback: times, fades and ends; writes the pose when `pose` is true.
    void Advance(float dt, bool pose);
    void Evaluate(const std::vector<Sampled>& sampled);
    void Bind(AnimationState& state);
    int BindingFor(const std::string& path);
    Transform* Resolve(Binding& binding, const AnimationState& by);
    WrapMode EffectiveWrap(const AnimationState& state) const;
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    void ReportMissing(std::string_view name) const;

    std::list<AnimationState> states_;
    std::shared_ptr<const AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    AnimationCullingType cullingType_ = AnimationCullingType::AlwaysAnimate;
    std::vector<Binding> bindings_;
    Scratch scratch_;
};

}  // namespace bw
