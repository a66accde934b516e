// The head half of a unit: it carries the attack power, the hit point and the skin slots that take
// the body's material when it sits on a body of another species.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/battle/AnimalPart.h"
#include "game/catalogue/powerData.h"

#include <memory>
#include <vector>

namespace bw {

class AnimationClip;
class AudioClip;
class AnimalBody;
class Material;
class Transform;

struct MeshInehriteMaterial {
    Ref<Renderer> mesh;              // a renderer of the head
    int32_t mat_index = 0;           // the material slot that takes the body's skin
    Renderer::MaterialList oldmats;  // the renderer's list before the last change
};

class AnimalHead : public AnimalPart {
public:
    std::shared_ptr<const AnimationClip> anim_idle;
    std::shared_ptr<const AnimationClip> anim_attack;
    int32_t criticalHitProbability = 15;  // shown in the statistics panel only
    powerData powerAgainst;
    std::vector<std::shared_ptr<AudioClip>> attack_s;
    std::vector<std::shared_ptr<AudioClip>> die_s;
    Ref<Transform> attackPoint;
    float attackRadius = 0.4f;
    std::vector<MeshInehriteMaterial> inehritedMaterial;

    // The catalogue body template of this head's species, and its size factor.
    AnimalBody* GetAnimalBody() const;
    float scale() const;

    // true: the head stops animating (its unit went ragdoll); false: it animates again, from idle.
    void EnableAnimationAndPlayIdle(bool flag) override;
    // One of the death cries, at random; nothing when the head has none.
    void PlayDieSound();

protected:
    void Awake() override;
};

}  // namespace bw
