/*
 * Gives a head its idle and attack animation, its voice and the geometry of its bite. Awake
 * readies the clip player inherited from the part base and registers both clips; the fades and the
 * switch to idle then go through that player. Sounds are picked at random from a list and share
 * one audio source.
 */
#include "game/battle/AnimalHead.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

AnimalBody* AnimalHead::GetAnimalBody() const { return CTools::GetAnimalBody(static_cast<int>(animal)); }

// Without a species template the factor falls back to 1, leaving sizes unchanged.
float AnimalHead::scale() const {
    const AnimalBody* body = GetAnimalBody();
    return body ? body->scale : 1.0f;
}

void AnimalHead::Awake() {
    // This override replaces the base Awake, so it must make the clip player itself before adding
    // clips to it.
    SetUpPart();
    if (anim_idle) animationManager->AddAnimationClip(anim_idle);
    if (anim_attack) animationManager->AddAnimationClip(anim_attack);
}

void AnimalHead::EnableAnimationAndPlayIdle(bool flag) {
    // The flag is inverted: true switches the player off. Enabling comes before the idle clip is
    // requested.
    EnableanimationManager(!flag);
    if (!flag && animationManager) animationManager->PlayAnimation(anim_idle);
}

Transform* AnimalHead::GetRealTransform() const { return attackPoint ? attackPoint.get() : transform(); }

Vector3 AnimalHead::GetUpPos() const { return GetRealTransform()->position() + Vector3::up * 0.6f; }

// A hit centre at height 1.0 gives an upper end at 1.6 and a lower end at 0.7, so the capsule
// reaches 0.3 below the centre.
Vector3 AnimalHead::GetDownPos() const { return GetUpPos() - Vector3::up * 0.9f; }

float AnimalHead::FadeAtackToIdle() {
    if (!anim_attack) return -1.0f;
    const float length = anim_attack->length();
    if (animationManager) {
        animationManager->FadeAnimaion(anim_attack, 0.08f);
        // The return to idle is queued now and starts when the bite ends: a 1.2 s clip begins its
        // 0.3 s fade at 1.2 s.
        animationManager->FadeAfter(length, anim_idle, 0.3f);
    }
    return length;
}

namespace {
std::shared_ptr<AudioClip> AnyOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    // Relies on the integer range leaving out its upper bound; three clips must give 0, 1 or 2.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}
}  // namespace

void AnimalHead::PlayAttackAudio() {
    if (auto clip = AnyOf(attack_s)) PlayAudio(std::move(clip));
}

void AnimalHead::PlayDieAudio() {
    if (auto clip = AnyOf(die_s)) PlayAudio(std::move(clip));
}

void AnimalHead::PlayAudio(std::shared_ptr<AudioClip> audioClip) {
    if (!attackaudioSource) {
        auto* source = gameObject()->AddComponent<AudioSource>();
        source->SetSpatialBlend(1.0f);
        source->SetMinDistance(1.8f);
        source->SetMaxDistance(25.0f);
        source->SetPlayOnAwake(false);
        source->SetDopplerLevel(0.0f);
        attackaudioSource = source;
    }
    attackaudioSource->SetPitch(Random::Range(0.9f, 1.1f));
    // One source serves the whole head, so a new sound cuts off the one before.
    attackaudioSource->Stop();
    attackaudioSource->SetClip(std::move(audioClip));
    attackaudioSource->Play();
}

}  // namespace bw
