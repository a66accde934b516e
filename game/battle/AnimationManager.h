// The clip player of one body or head part. It keeps the clip that should be playing, refuses to
// animate a dead or ragdolled unit, follows the animations switch, and spares distant units: beyond
// `lodDistance` from the main camera it stops continuous playback and poses the current clip at a
// low, distance-dependent rate instead, only while the part is in front of the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace bw {

class Animation;
class AnimationClip;

class AnimationManager : public Component {
public:
    AnimationManager() = default;
    AnimationManager(const AnimationManager& other) = default;

    static inline float lodDistance = 15.0f;
    static inline bool useLoddedAnimations = true;

    Ref<Animation> animationCom;
    std::shared_ptr<const AnimationClip> animationClip;  // the clip that should be playing
    float updateTime = 0.0f;                             // game time of the next level-of-detail decision
    bool flagstate = false;                              // sampled (distant) mode

    // The object's animation component, added (culled by its renderers) when there is none.
    Animation* anim();
    bool playAnims();
    // False without a clip, or when a clip of that name is already registered.
    bool AddAnimationClip(std::shared_ptr<const AnimationClip> clip);
    bool PlayAnimation(std::shared_ptr<const AnimationClip> clip);
    bool FadeAnimaion(std::shared_ptr<const AnimationClip> animationclip, float time);
    // Cross-fades to the clip once `delay` game seconds have passed.
    bool FadeAfter(float delay, std::shared_ptr<const AnimationClip> clip, float fadeTime);
    // True (with the animation switched off) when the unit at the root is dead or not animated.
    bool IsAnimDead();

    // Seconds until the next pose of a part this far from the camera, in sampled mode.
    static float SamplePeriod(float distance);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool InFrontOfCamera() const;
    Routine FadeLater(float delay, std::shared_ptr<const AnimationClip> clip, float fadeTime);
};

}  // namespace bw
