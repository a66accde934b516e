// The unit's walking: move orders, steering towards the order, one frame of walking and turning, the
// look ahead for enemies and blockers, and the choice of the nearest opponent.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/battle/UnitCrowd.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {

namespace {
constexpr float kFade = 0.3f;
constexpr float kArrived = 0.22f;
constexpr float kSlowDown = 0.8f;
constexpr float kProbeHeight = 0.6f;
constexpr float kProbeAhead = 0.7f;
constexpr float kProbeRadius = 0.5f;
// Units whose middles are within this share of their two bodies' half-widths stand in each other (one
// landed on the other) and ease apart at kSlideSpeed; units merely touching or pressing on each other,
// as in a bite, are left be.
constexpr float kDeepShare = 0.5f;
constexpr float kSlideSpeed = 2.0f;
constexpr float kMinFootprint = 0.1f;
// A squared distance above the squared limit times this is past the limit however the floats round.
constexpr float kSurelyPast = 1.001f;
constexpr size_t kLookAhead = 32;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The nearest of what is offered by distance, ties keeping the earlier. The root never shrinks as its
// square grows, so a root is taken only of a square below the best one's; the choice is still made on
// the distances themselves.
template <class T>
struct Nearest {
    T* best = nullptr;
    float distance = Mathf::Infinity;
    float squared = Mathf::Infinity;
    void Offer(T* candidate, float squaredDistance) {
        if (!(squaredDistance < squared)) return;
        const float d = std::sqrt(squaredDistance);
        if (!(d < distance)) return;
        best = candidate;
        distance = d;
        squared = squaredDistance;
    }
};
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
        Vector3 next = movementBody->position() + transform()->forward() * dt * speed * f;
        if (const BattlefieldManager* field = BattlefieldManager::Current()) next = field->playground.Keep(next);
        movementBody->SetPosition(next);
    } else {
        transform()->SetPosition(transform()->position() + transform()->forward() * (f * dt * speed / 2.0f));
    }
    transform()->SetRotation(
        Quaternion::RotateTowards(transform()->rotation(), rotation, dt * static_cast<float>(rotateSpeed) * 3.2f));
    SetWalking(f > 0.2f);
}

void AnimalBody::FixedUpdate() {
    if (!onItsFeet()) return;
    if (CTools::timeStopped()) return;
    footprint_ = MeasureFootprint();
    SlideOffOthers(Time::fixedDeltaTime());
    KeepOnPlayground();
}

float AnimalBody::MeasureFootprint() const {
    // The body is the collider nearest the unit's middle; legs, claws and the head reach past it and
    // may touch or overlap another unit's in a fight.
    const Vector3 middle = Flat(transform()->position());
    Nearest<const Collider> nearest;
    // Each collider is reached through its lifeline, and each lies apart in memory: the look-ups of a
    // batch go first, in one short loop, so that their reads overlap instead of waiting in turn.
    std::array<const Collider*, kLookAhead> batch;
    for (size_t from = 0; from < currentColliders.size(); from += kLookAhead) {
        const size_t to = std::min(currentColliders.size(), from + kLookAhead);
        size_t count = 0;
        for (size_t i = from; i < to; ++i) {
            if (const Collider* c = currentColliders[i].get()) {
                __builtin_prefetch(c->transform());
                batch[count++] = c;
            }
        }
        for (size_t i = 0; i < count; ++i)
            nearest.Offer(batch[i], (Flat(batch[i]->worldCenter()) - middle).sqrMagnitude());
    }
    const Collider* body = nearest.best;
    if (!body) return kMinFootprint;
    const PrimitiveShape shape = body->shape();
    const Vector3 size = body->transform()->lossyScale();
    const float across = std::min(std::fabs(size.x), std::fabs(size.z));
    // What the body surely covers around its middle: the inscribed half-width.
    float half = shape.radius * across;
    if (shape.kind == PrimitiveShape::Kind::Box)
        half = 0.5f * std::min(shape.size.x * std::fabs(size.x), shape.size.z * std::fabs(size.z));
    return std::max(half, kMinFootprint);
}

void AnimalBody::SlideOffOthers(float dt) {
    const Vector3 here = Flat(movementBody->position());
    UnitCrowd& crowd = World::Current().State<UnitCrowd>();
    crowd.Refresh(World::Current().clock().fixedTicks, CTools::aliveAnimals, kDeepShare);
    const std::vector<const UnitCrowd::Entry*>& near = crowd.Near(here.x, here.z);
    // The neighbours lie apart in memory: asking for them all first lets those reads overlap.
    for (const UnitCrowd::Entry* other : near) {
        __builtin_prefetch(other->unit);
        __builtin_prefetch(other->place);
    }
    bool seenSelf = false;
    Vector3 push = Vector3::zero;
    for (const UnitCrowd::Entry* other : near) {
        if (other->unit == this) {
            seenSelf = true;
            continue;
        }
        // The snapshot only finds them: the unit itself is read from the live list.
        if (other->index >= CTools::aliveAnimals.size() || CTools::aliveAnimals[other->index].get() != other->unit)
            continue;
        const AnimalBody* unit = CTools::aliveAnimals[other->index].get();
        if (!unit->onItsFeet()) continue;
        const Vector3 away = here - Flat(unit->transform()->position());
        const float limit = kDeepShare * (footprint_ + unit->footprint_);
        const float squared = away.sqrMagnitude();
        // Most neighbours are well clear and need no root; the close calls take the exact test.
        if (squared > limit * limit * kSurelyPast) continue;
        const float d = std::sqrt(squared);
        if (d >= limit) continue;
        if (d > 0.01f) {
            push += away / d * (limit - d);
        } else if (seenSelf) {
            // Exactly one over the other: the later unit in the list steps aside, to its own right.
            push += Flat(transform()->right()).normalized() * limit;
        }
    }
    const float length = push.magnitude();
    if (length <= 0.0f) return;
    movementBody->SetPosition(movementBody->position() + push / length * std::min(length, kSlideSpeed * dt));
}

void AnimalBody::KeepOnPlayground() {
    const BattlefieldManager* field = BattlefieldManager::Current();
    if (!field) return;
    const Vector3 position = movementBody->position();
    const Vector3 kept = field->playground.Keep(position);
    if (kept.x == position.x && kept.z == position.z) return;
    movementBody->SetPosition(kept);
    // Nothing carries it on over the edge: the outward speed goes.
    Vector3 velocity = movementBody->velocity();
    if (kept.x != position.x) velocity.x = 0.0f;
    if (kept.z != position.z) velocity.z = 0.0f;
    movementBody->SetVelocity(velocity);
}

void AnimalBody::CheckPath(Vector3 direction) {
    const Vector3 centre =
        transform()->position() + transform()->up() * kProbeHeight + direction.normalized() * kProbeAhead;
    _num = 0;
    animalBody = nullptr;
    const GameObject* previous = nullptr;
    for (Collider* collider : Physics::OverlapSphere(centre, kProbeRadius)) {
        GameObject* root = collider->transform()->root()->gameObject();
        // A unit's limbs come in runs; another limb of the one just looked at changes nothing.
        if (root == previous) continue;
        previous = root;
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
    Nearest<AnimalBody> nearest;
    const Vector3 here = transform()->position();
    for (const auto& ref : CTools::aliveAnimals) {
        AnimalBody* unit = ref.get();
        if (unit && unit->IsReadyFight(this)) nearest.Offer(unit, (here - unit->transform()->position()).sqrMagnitude());
    }
    return nearest.best;
}

}  // namespace bw
