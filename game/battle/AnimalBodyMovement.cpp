// The unit's walking: move orders, steering towards the order, one frame of walking and turning, the
// look ahead for enemies and blockers, and the choice of the nearest opponent.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

namespace {
constexpr float kFade = 0.3f;
constexpr float kArrived = 0.22f;
constexpr float kSlowDown = 0.8f;
constexpr float kProbeHeight = 0.6f;
constexpr float kProbeAhead = 0.7f;
constexpr float kProbeRadius = 0.5f;
}  // namespace

void AnimalBody::MoveTo(Vector3 _pos) {
    hasMoveTarget = true;
    _num = 0;
    pos = _pos;
    if (animationManager) animationManager->FadeAnimaion(anim_walk, kFade);
}

void AnimalBody::StopMoving() {
    hasMoveTarget = false;
    _num = 0;
    SetWalking(false);
}

void AnimalBody::SetWalking(bool v) {
    if (v == walkingFlag) return;
    // A bite keeps its own clip; the walk or idle comes back when it ends.
    if (!isAttacking() && animationManager) animationManager->FadeAnimaion(v ? anim_walk : anim_idle, kFade);
    walkingFlag = v;
}

void AnimalBody::Steer() {
    const Vector3 here = transform()->position();
    const float d = Vector3::Distance(here, pos);
    Vector3 dir = pos - here;
    dir.y = 0.0f;
    dir = dir.normalized();
    Quaternion heading = transform()->rotation();
    if (dir.sqrMagnitude() > 0.0f)
        heading = Quaternion::Euler(0.0f, static_cast<float>(_num) * 90.0f, 0.0f) * Quaternion::LookRotation(dir);
    MoveStep(d >= kSlowDown ? 1.0f : kSlowDown, heading);
    CheckPath(dir);
    if (d < kArrived) {
        hasMoveTarget = false;
        if (animationManager) animationManager->FadeAnimaion(anim_idle, kFade);
    }
}

void AnimalBody::MoveStep(float s, Quaternion rotation) {
    if (isSliding()) return;
    const float k = CTools::fightStarted ? fightSpeedFactor : 1.0f;
    const float f = isAttacking() ? 0.0f : s;
    const float dt = Time::deltaTime();
    const float speed = static_cast<float>(moveSpeed) / 40.0f * k;
    if (movementBody) {
        movementBody->SetPosition(movementBody->position() + transform()->forward() * dt * speed * f);
    } else {
        transform()->SetPosition(transform()->position() + transform()->forward() * (f * dt * speed / 2.0f));
    }
    transform()->SetRotation(
        Quaternion::RotateTowards(transform()->rotation(), rotation, dt * static_cast<float>(rotateSpeed) * 3.2f));
    SetWalking(f > 0.2f);
}

void AnimalBody::CheckPath(Vector3 direction) {
    const Vector3 centre =
        transform()->position() + transform()->up() * kProbeHeight + direction.normalized() * kProbeAhead;
    _num = 0;
    animalBody = nullptr;
    for (Collider* collider : Physics::OverlapSphere(centre, kProbeRadius)) {
        GameObject* root = collider->transform()->root()->gameObject();
        if (root == gameObject()) continue;
        if (!readyToFight()) return;
        AnimalBody* unit = root->GetComponent<AnimalBody>();
        if (!unit) continue;
        if (unit->IsReadyFight(this)) {
            animalBody = unit;
            _num = 0;
            return;
        }
        // A friend or a display animal in the way: veer, switching sides every `randoma` seconds.
        const int32_t phase = randomb + static_cast<int32_t>(Time::time() / static_cast<float>(randoma));
        _num = (phase % 2 != 0) ? -1 : 1;
    }
}

AnimalBody* AnimalBody::GetAliveAnimalInRange() const {
    AnimalBody* nearest = nullptr;
    float best = Mathf::Infinity;
    const Vector3 here = transform()->position();
    for (const auto& unit : CTools::aliveAnimals) {
        if (!unit || !unit->IsReadyFight(this)) continue;
        const float d = Vector3::Distance(here, unit->transform()->position());
        if (d < best) {
            best = d;
            nearest = unit.get();
        }
    }
    return nearest;
}

}  // namespace bw
