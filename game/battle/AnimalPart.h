// Base of the two halves of a battle unit: the body and the head, each of one species.
#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/animalName.h"

#include <cstdint>

namespace bw {

class AnimalPart : public Component {
public:
    animalName animal = animalName::unknown;  // the species of this part
    int32_t partlife = 100;                    // the life this part brings to the animal

    virtual void EnableAnimationAndPlayIdle(bool /*flag*/) {}
    animalName GetAnimalIndex() const { return animal; }
    bool Equal(const AnimalPart* animalPart) const { return animalPart && animalPart->animal == animal; }
};

}  // namespace bw
