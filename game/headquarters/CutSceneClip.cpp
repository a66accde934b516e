/*
 * Plays a cutscene clip with its sound until it ends or is skipped, then freezes it near its end;
 * two helpers empty a spot and stand an object on it. Sampling goes through PoseClip, where speed
 * 1 plays the clip and speed 0 holds a single frame.
 */
#include "game/headquarters/CutSceneClip.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimationManager.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"

namespace bw {

namespace {
constexpr float kRumbleSeconds = 0.2f;

// An empty name means the animation's default clip.
AnimationState* StateOf(Animation* animation, const std::string& clipName) {
    if (!animation) return nullptr;
    if (!clipName.empty()) return animation->GetState(clipName);
    return animation->clip() ? animation->GetState(animation->clip()->name()) : nullptr;
}
}  // namespace

bool PoseClip(Animation* animation, const std::string& clipName, float time, float speed) {
    AnimationState* state = StateOf(animation, clipName);
    if (!state) return false;
    state->SetTime(time);
    state->SetSpeed(speed);
    return animation->Play(state->name());
}

void ClearSpot(Transform* spot) {
    if (!spot) return;
    // Runs backwards because detaching shortens the child list. Detaching also empties the spot at
    // once, whenever the destruction takes effect.
    for (int i = spot->childCount() - 1; i >= 0; --i) {
        GameObject* standing = spot->GetChild(i)->gameObject();
        standing->transform()->SetParent(nullptr, true);
        Object::Destroy(standing);
    }
}

void StandAtSpot(Transform* spot, GameObject* object) {
    if (!spot || !object) return;
    object->transform()->SetParent(spot, false);
    object->transform()->SetLocalPosition(Vector3::zero);
    object->transform()->SetLocalRotation(Quaternion::identity);
    if (auto* unit = object->GetComponent<AnimalBody>()) unit->Init();
}

Routine PlayCutSceneClip(Ref<Animation> animation, std::string clipName, Ref<AudioSource> sound, float restBeforeEnd,
                         bool throughEnd, Ref<AnimalBody> unit) {
    float length = 0.0f;
    if (animation) {
        animation->Stop();
        // Without a state the length stays 0, so the routine ends right after the first wait.
        if (AnimationState* state = StateOf(animation.get(), clipName)) length = state->length();
        PoseClip(animation.get(), clipName, 0.0f, 1.0f);
    }
    if (sound) sound->Play();
    const float endTime = Time::time() + length;
    // A skip is not looked at until this wait is over.
    co_await WaitForSeconds(kCutSceneSkipAfter);
    if (unit && unit->animationManager && unit->anim_idle) unit->animationManager->PlayAnimation(unit->anim_idle);
    const auto running = [&] { return throughEnd ? Time::time() <= endTime : Time::time() < endTime; };
    while (running() && !ControllersManager::isSkip()) co_await WaitForFixedUpdate();
    if (sound) sound->Stop();
    // True when the clip was cut short with more than kCutSceneSkipAfter left, so a skip close to
    // the end makes no sound.
    if (Time::time() < endTime - kCutSceneSkipAfter)
        if (CTools* tools = CTools::Find()) CTools::PlayEffectSound(tools->skip_cutscene);
    CTools::Rumble(CTools::FrequencyType::highFrequency, kRumbleSeconds);
    // A 5 second clip with restBeforeEnd 0.5 is held at 4.5, whether it ran out or was skipped.
    if (animation) PoseClip(animation.get(), clipName, length - restBeforeEnd, 0.0f);
}

}  // namespace bw
