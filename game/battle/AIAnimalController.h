// The computer's driver of a unit once the fight is on: about every two seconds it picks the nearest
// enemy and walks at it; about seven times a second it bites the enemy right ahead, or side-steps
// when it cannot bite yet.
#pragma once

#include "game/battle/AnimalController.h"

namespace bw {

class AIAnimalController : public AnimalController {
public:
    AIAnimalController() = default;
    AIAnimalController(const AIAnimalController& other) = default;

    float attackCheckTime = 0.0f;  // game time of the next attack attempt

    AnimalBody* target() const { return animalBody.get(); }

protected:
    void Update() override;

private:
    void Reconsider();
    void TryAttack();
};

}  // namespace bw
