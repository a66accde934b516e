// The head half of a unit: it carries the attack power, the hit point and the skin slots that take
// the body's material when it sits on a body of another species.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/battle/AnimalPart.h"
#include "game/catalogue/powerData.h"

#include <memory>
#include <vector>

namespace bw {

class AnimationClip;
class AudioClip;
class AudioSource;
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
    Ref<AudioSource> attackaudioSource;  // made on first use

    // Centre of the hit test: the attack point, or the head itself when it has none.
    Transform* GetRealTransform() const;
    // Ends of the hit capsule: 0.6 above the hit centre, and 0.9 below that.
    Vector3 GetUpPos() const;
    Vector3 GetDownPos() const;
    // Bites once and settles back to idle; the bite's length in seconds, or -1 without an attack clip.
    float FadeAtackToIdle();
    void PlayAttackAudio();
    void PlayDieAudio();
    // Plays the clip from the head, positional, at a slightly random pitch.
    void PlayAudio(std::shared_ptr<AudioClip> audioClip);

    // The catalogue body template of this head's species, and its size factor.
    AnimalBody* GetAnimalBody() const;
    float scale() const;

    // true: the head stops animating (its unit went ragdoll); false: it animates again, from idle.
    void EnableAnimationAndPlayIdle(bool flag) override;
    // One of the death cries, at random; nothing when the head has none.
    void PlayDieSound() { PlayDieAudio(); }

protected:
    void Awake() override;
};

}  // namespace bw
