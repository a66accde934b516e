#include "game/battle/AnimalHead.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

AnimalBody* AnimalHead::GetAnimalBody() const { return CTools::GetAnimalBody(static_cast<int>(animal)); }

float AnimalHead::scale() const {
    const AnimalBody* body = GetAnimalBody();
    return body ? body->scale : 1.0f;
}

void AnimalHead::Awake() {
    SetUpPart();
    if (anim_idle) animationManager->AddAnimationClip(anim_idle);
    if (anim_attack) animationManager->AddAnimationClip(anim_attack);
}

void AnimalHead::EnableAnimationAndPlayIdle(bool flag) {
    EnableanimationManager(!flag);
    if (!flag && animationManager) animationManager->PlayAnimation(anim_idle);
}

void AnimalHead::PlayDieSound() {
    if (die_s.empty()) return;
    const auto& clip = die_s[static_cast<size_t>(Random::Range(0, static_cast<int>(die_s.size())))];
    if (!clip) return;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = gameObject()->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(1.0f);
        source->SetDopplerLevel(0.0f);
    }
    source->PlayOneShot(clip);
}

}  // namespace bw
