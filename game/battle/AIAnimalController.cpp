/*
 * Drives one computer unit with two independent timers, one for choosing a target and one for
 * biting. Both run from Update, and only when the unit is ready and the fight has started.
 */
#include "game/battle/AIAnimalController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

namespace {
constexpr float kReconsiderPeriod = 2.0f;
constexpr float kReconsiderJitter = 0.15f;
constexpr int kDodgeAbove = 20;  // a roll of 0..99 above this side-steps: 79 %
}  // namespace

void AIAnimalController::Update() {
    if (!animal || !animal->readyToFight() || !CTools::fightStarted) return;
    const float now = Time::time();
    if (now > updateTime) Reconsider();
    if (now > attackCheckTime) TryAttack();
}

void AIAnimalController::Reconsider() {
    // The next choice falls 1.85 to 2.15 seconds from now, and the jitter keeps units from all
    // searching in the same frame.
    updateTime = Time::time() + kReconsiderPeriod + Random::Range(-kReconsiderJitter, kReconsiderJitter);
    animalBody = animal->GetAliveAnimalInRange();
    if (target()) {
        animal->MoveTo(target()->transform()->position());
    } else if (animal->walking()) {
        // With nobody left in range the old walk order would otherwise carry on.
        animal->StopMoving();
    }
}

void AIAnimalController::TryAttack() {
    attackCheckTime = Time::time() + Random::Range(0.14f, 0.15f);
    AnimalBody* ahead = animal->GetAnimalBody();
    // This is whoever stands ahead, which may differ from the chosen target.
    if (!ahead || !ahead->isAlive()) return;
    if (!animal->Attack() && Random::Range(0, 100) > kDodgeAbove) animal->DodgeLeft();
}

}  // namespace bw
