// Base of the components that drive a unit: the unit on the same object, its chosen enemy and the
// time of the next re-evaluation. The base itself only keeps its timer running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class AnimalBody;

class AnimalController : public Component {
public:
    AnimalController() = default;
    AnimalController(const AnimalController& other) = default;

    Ref<AnimalBody> animal;      // the unit driven
    Ref<AnimalBody> animalBody;  // the chosen enemy
    float updateTime = 0.0f;     // game time of the next re-evaluation

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace bw
