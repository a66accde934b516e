// Base of the two halves of a battle unit: the body and the head, each of one species, each with
// its own clip player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/AnimationManager.h"
#include "game/catalogue/animalName.h"

#include <cstdint>

namespace bw {

class AnimalPart : public Component {
public:
    animalName animal = animalName::unknown;  // the species of this part
    int32_t partlife = 100;                   // the life this part brings to the animal
    Ref<AnimationManager> animationManager;   // found or made on the part's object at creation

    // Body: ragdoll on (true) or let the ragdoll end (false). Head: clip player off (true) or on and idle.
    virtual void EnableAnimationAndPlayIdle(bool /*flag*/) {}
    animalName GetAnimalIndex() const { return animal; }
    // Switches the clip player; false when the part has none.
    bool EnableanimationManager(bool flag);
    bool Equal(const AnimalPart* animalPart) const { return animalPart && animalPart->animal == animal; }

protected:
    AnimalPart() = default;
    AnimalPart(const AnimalPart& other) = default;
    void Awake() override;
    // Finds or makes the clip player on this object.
    void SetUpPart();
};

}  // namespace bw
