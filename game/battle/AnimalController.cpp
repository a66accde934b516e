/*
 * Finds the unit on its own object once, in Awake, then moves updateTime two seconds ahead
 * whenever game time passes it; a missing unit only logs a warning.
 */
#include "game/battle/AnimalController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/AnimalBody.h"

namespace bw {

void AnimalController::Awake() {
    animal = GetComponent<AnimalBody>();
    if (!animal) Debug::LogWarningf("'{}' has a controller but no unit to drive", gameObject()->name());
}

void AnimalController::Update() {
    if (Time::time() > updateTime) updateTime = Time::time() + 2.0f;
}

}  // namespace bw
