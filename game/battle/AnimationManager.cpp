/*
 * Plays clips on one part in two modes, chosen by distance from the main camera. PlayAnimation and
 * FadeAnimaion record the wanted clip and start it only in continuous mode; in sampled mode
 * FixedUpdate poses it by hand. FixedUpdate also makes the switch between modes, restarting or
 * stopping playback from the recorded clip. Requests to play pass through IsAnimDead, which
 * refuses them and turns the animation component off.
 */
#include "game/battle/AnimationManager.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

Animation* AnimationManager::anim() {
    if (animationCom) return animationCom.get();
    Animation* a = GetComponent<Animation>();
    if (!a) a = gameObject()->AddComponent<Animation>();
    // Off-screen units keep their clock but skip posing.
    a->SetCullingType(AnimationCullingType::BasedOnRenderers);
    animationCom = a;
    return a;
}

bool AnimationManager::playAnims() {
    Animation* a = anim();
    return a && a->enabled();
}

bool AnimationManager::AddAnimationClip(std::shared_ptr<const AnimationClip> clip) {
    Animation* a = anim();
    // Clips are keyed by name, so a second clip with a registered name is not added.
    if (!a || !clip || a->GetClip(clip->name())) return false;
    return a->AddClip(clip, clip->name());
}

// More than a query: a true result also disables the animation component. A hierarchy with no unit
// at its root counts as alive, so a part standing alone can still animate.
bool AnimationManager::IsAnimDead() {
    const AnimalBody* unit = transform()->root()->gameObject()->GetComponent<AnimalBody>();
    if (!unit) return false;
    if (unit->currentpartlife > 0 && unit->LifeState == AnimalBody::LifeStateType::animated) return false;
    anim()->SetEnabled(false);
    return true;
}

bool AnimationManager::PlayAnimation(std::shared_ptr<const AnimationClip> clip) {
    Animation* a = anim();
    if (!a || !clip || IsAnimDead()) return false;
    // Recorded even in sampled mode, where it is the clip FixedUpdate poses. A refused request
    // leaves the previous clip in place.
    animationClip = clip;
    if (!a->GetClip(clip->name())) a->AddClip(clip, clip->name());
    // In sampled mode the next sample shows the new clip; nothing plays continuously.
    if (!flagstate) a->Play(clip->name());
    return true;
}

bool AnimationManager::FadeAnimaion(std::shared_ptr<const AnimationClip> animationclip, float time) {
    Animation* a = anim();
    if (!a || !animationclip || IsAnimDead()) return false;
    animationClip = animationclip;
    if (!a->GetClip(animationclip->name())) a->AddClip(animationclip, animationclip->name());
    if (!flagstate) a->CrossFade(animationclip->name(), time);
    return true;
}

bool AnimationManager::FadeAfter(float delay, std::shared_ptr<const AnimationClip> clip, float fadeTime) {
    if (!anim() || !clip || IsAnimDead()) return false;
    StartCoroutine(FadeLater(delay, std::move(clip), fadeTime));
    return true;
}

Routine AnimationManager::FadeLater(float delay, std::shared_ptr<const AnimationClip> clip, float fadeTime) {
    co_await WaitForSeconds(delay);
    // Death is checked again here, since the unit may have died during the delay.
    FadeAnimaion(clip, fadeTime);
}

void AnimationManager::OnEnable() {
    if (!IsAnimDead()) anim()->SetEnabled(CTools::animationsON);
}

void AnimationManager::OnDisable() {
    // Looks the component up directly because anim() would add one when there is none.
    Animation* a = animationCom ? animationCom.get() : GetComponent<Animation>();
    if (a && !a->IsDestroying()) a->SetEnabled(false);
}

float AnimationManager::SamplePeriod(float distance) {
    // Grows slowly with distance: at 58 with a threshold of 15, the logarithm of 10 is 1, giving
    // about 0.067 s. At the threshold itself the result is just under 0.01 and is clamped up to
    // it.
    return Mathf::Clamp(Mathf::Log10((distance - lodDistance) / 5.0f + 1.4f) / 15.0f, 0.01f, 2.0f);
}

bool AnimationManager::InFrontOfCamera() const {
    const Camera* camera = Camera::main();
    return camera && camera->WorldToScreenPoint(transform()->position()).z > 0.0f;
}

void AnimationManager::FixedUpdate() {
    const float now = Time::time();
    if (!(now > updateTime)) return;

    const Camera* camera = Camera::main();
    // With no camera the distance is 0, which under the default threshold means continuous
    // playback.
    const float distance = camera ? Vector3::Distance(transform()->position(), camera->transform()->position()) : 0.0f;
    const bool sampled = useLoddedAnimations && distance > lodDistance;
    // Near parts only look again now and then, at staggered times so they do not all decide at once.
    const float period = sampled ? SamplePeriod(distance) : Random::Range(0.8f, 1.4f);
    // Set before the animations switch is tested, so the timer keeps running while animations are
    // off.
    updateTime = now + period;
    if (!CTools::animationsON) return;

    Animation* a = anim();
    // Brings the component back after the switch was off. For a dead unit with a clip,
    // PlayAnimation turns it off again through IsAnimDead.
    if (!a->enabled()) {
        a->SetEnabled(true);
        PlayAnimation(animationClip);
    }
    if (!sampled && flagstate) {
        // Must be cleared first, because PlayAnimation starts playback only outside sampled mode.
        flagstate = false;
        PlayAnimation(animationClip);
    } else if (sampled && !flagstate) {
        flagstate = true;
        // Stopping rewinds, so the clip's place is kept across the switch.
        AnimationState* state = animationClip ? a->GetState(animationClip->name()) : nullptr;
        const float time = state ? state->time() : 0.0f;
        a->Stop();
        if (state) state->SetTime(time);
    }
    if (flagstate && animationClip && a->enabled() && InFrontOfCamera()) {
        AnimationState* state = a->GetState(animationClip->name());
        if (!state) return;
        // The state needs to be enabled at full weight for Sample to pose from it; it is disabled
        // again afterwards so it does not play on between samples.
        state->SetEnabled(true);
        state->SetWeight(1.0f);
        a->Sample();
        state->SetEnabled(false);
        // Distant poses move a little faster than real time so their motion still reads.
        state->SetTime(state->time() + period * 1.3f);
    }
}

}  // namespace bw
