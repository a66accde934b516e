/*
 * Makes sure a part has a clip player on its own object and switches that player on or off.
 */
#include "game/battle/AnimalPart.h"

#include "engine/core/GameObject.h"

namespace bw {

void AnimalPart::Awake() { SetUpPart(); }

void AnimalPart::SetUpPart() {
    // A reference to a player on another object does not count and is replaced.
    if (animationManager && animationManager->gameObject() == gameObject()) return;
    animationManager = GetComponent<AnimationManager>();
    if (!animationManager) animationManager = gameObject()->AddComponent<AnimationManager>();
}

bool AnimalPart::EnableanimationManager(bool flag) {
    if (!animationManager) return false;
    animationManager->SetEnabled(flag);
    return true;
}

}  // namespace bw
