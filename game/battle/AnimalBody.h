// The body half of a unit and the unit itself: its statistics, its faction, its life and its head.
#pragma once

#include "engine/core/Ref.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/AnimalPart.h"
#include "game/catalogue/MaterialType.h"
#include "game/catalogue/factionType.h"

#include <memory>
#include <string>

namespace bw {

class AnimationClip;
class Material;
class Texture2D;
class Transform;

class AnimalBody : public AnimalPart {
public:
    enum class LifeStateType : int32_t { animated = 0, ragdolled = 1, blendToAnim = 2 };

    // Authored on each body template.
    float scale = 1.0f;
    std::shared_ptr<Texture2D> icon;
    std::shared_ptr<const AnimationClip> anim_idle;
    std::shared_ptr<const AnimationClip> anim_walk;
    std::shared_ptr<const AnimationClip> anim_attack;
    std::shared_ptr<const AnimationClip> anim_jink;
    std::shared_ptr<Material> mainBodyMaterial;
    MaterialType animalType = MaterialType::fire;
    int32_t mass = 70;
    int32_t moveSpeed = 50;
    int32_t rotateSpeed = 50;
    Ref<Transform> headPosition;
    float ragdollDuration = 5.0f;
    float ragdollSmoothDuration = 0.3f;

    // Run-time state.
    Ref<AnimalHead> selected_head;
    int32_t currentpartlife = 100;
    LifeStateType LifeState = LifeStateType::animated;
    factionType faction = factionType::none;

    bool IsSelectHead() const { return static_cast<bool>(selected_head); }
    AnimalHead* GetSelectHead() const { return selected_head.get(); }
    MaterialType GetAnimalType() const { return animalType; }
};

}  // namespace bw
