/*
 * Keeps a body's settings and carries them, with requests for motion, to the PhysicsScene.
 * Everything turns on slot_: while it is null, settings are only stored, position and rotation go
 * straight to the transform, and forces and velocities are dropped. With a slot, changed settings
 * are reported to the scene and velocities go to the Bullet body at once. Forces and Move calls
 * gather in the slot, which is marked pending for the next fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld_local.h"

#include <algorithm>

namespace bw {

namespace {
constexpr float kMinMass = 1e-7f;

detail::PhysicsScene& PhysicsOf() { return PhysicsWorld::Get().scene(); }

// Zeroes the components whose flag is set in c; callers pass either the position or the rotation
// flags. With only Y frozen, (3, -2, 1) becomes (3, 0, 1).
Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy,
                      RigidbodyConstraints fz) {
    if (HasAll(c, fx)) v.x = 0.0f;
    if (HasAll(c, fy)) v.y = 0.0f;
    if (HasAll(c, fz)) v.z = 0.0f;
    return v;
}
}  // namespace

// A copy has the original's settings but not its motion: it starts at rest where its transform is.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      excludeLayers_(other.excludeLayers_) {}

Rigidbody::~Rigidbody() {
    if (!slot_) return;
    // Find() and not Get(), which would create a physics system during destruction just to remove
    // a body from it.
    if (auto* physics = PhysicsWorld::Find()) physics->scene().RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsOf().AddBody(this); }

void Rigidbody::OnDisable() {
    if (slot_) PhysicsOf().RemoveBody(this);
}

void Rigidbody::OnTransformParentChanged() {
    if (slot_) PhysicsOf().BodyMoved(this);
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN, which a plain mass < kMinMass would let through.
    // Zero and negative masses end up at kMinMass too.
    if (!(mass >= kMinMass)) {
        Debug::LogWarningf("Mass of '{}' must be positive; {} was raised to {}", name(), mass, kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
    if (slot_) PhysicsOf().BodySettingsChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (slot_) PhysicsOf().BodySettingsChanged(this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    if (slot_) PhysicsOf().BodySettingsChanged(this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (slot_) PhysicsOf().BodySettingsChanged(this);
}

void Rigidbody::SetExcludeLayers(uint32_t layerMask) {
    if (excludeLayers_ == layerMask) return;
    excludeLayers_ = layerMask;
    if (slot_) PhysicsOf().BodyFilterChanged(this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    if (slot_) PhysicsOf().BodyKindChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Must be stored before the velocities are set again below, since both setters filter by
    // constraints_. Bits outside FreezeAll are dropped.
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    if (!slot_) return;
    PhysicsOf().BodySettingsChanged(this);
    // A frozen axis stops at once, as it would had it never moved.
    SetVelocity(velocity());
    SetAngularVelocity(angularVelocity());
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Only the rotation flags change; frozen position axes stay as they were.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const { return slot_ ? detail::FromBt(slot_->body->getLinearVelocity()) : Vector3::zero; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!slot_) return;
    velocity = WithoutFrozen(velocity, constraints_, RigidbodyConstraints::FreezePositionX,
                             RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
    slot_->body->setLinearVelocity(detail::ToBt(velocity));
    // Tested after the frozen axes are zeroed: (0, 5, 0) with Y frozen becomes zero and leaves a
    // sleeping body asleep. Any other velocity has to wake it, as Bullet does not move sleeping
    // bodies.
    if (slot_->inWorld && velocity != Vector3::zero) slot_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return slot_ ? detail::FromBt(slot_->body->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!slot_) return;
    angularVelocity = WithoutFrozen(angularVelocity, constraints_, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
    slot_->body->setAngularVelocity(detail::ToBt(angularVelocity));
    if (slot_->inWorld && angularVelocity != Vector3::zero) slot_->body->activate(true);
}

// The path version is taken with no transform to stop at, so a moved ancestor also makes the
// body's pose out of date, not just a change to this transform.
Vector3 Rigidbody::position() const {
    // Until the next step or query, a transform moved by game code is ahead of the body.
    if (!slot_ || detail::PhysicsScene::PathVersion(transform(), nullptr) != slot_->pathVersion)
        return transform()->position();
    return PhysicsOf().BodyPose(*slot_).position;
}

// A teleport takes a whole pose. Reading the other half through rotation() keeps a turn that game
// code has just given the transform and the body has not yet received.
void Rigidbody::SetPosition(Vector3 position) {
    if (slot_)
        PhysicsOf().TeleportBody(*slot_, position, rotation());
    else
        transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    if (!slot_ || detail::PhysicsScene::PathVersion(transform(), nullptr) != slot_->pathVersion)
        return transform()->rotation();
    return PhysicsOf().BodyPose(*slot_).rotation;
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (slot_)
        PhysicsOf().TeleportBody(*slot_, position(), rotation);
    else
        transform()->SetRotation(rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!slot_) {
        transform()->SetPosition(position);
        return;
    }
    // A target, not a sum: a second call before the step replaces the first, whereas forces add
    // up. Rotation has its own flag, so either can be asked for alone.
    slot_->movePosition = position;
    slot_->hasMovePosition = true;
    PhysicsOf().MarkPending(*slot_);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!slot_) {
        transform()->SetRotation(rotation);
        return;
    }
    slot_->moveRotation = rotation;
    slot_->hasMoveRotation = true;
    PhysicsOf().MarkPending(*slot_);
}

// Four modes reduce to two sums, force and impulse, by multiplying the mass-independent ones by
// mass. At mass 2, an Acceleration of 3 adds a force of 6 and a VelocityChange of 5 adds an
// impulse of 10. The mass is the one at the time of the call; a later SetMass does not rescale
// what has gathered.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!slot_) return;
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            slot_->force += f;
            break;
        case ForceMode::Acceleration:
            slot_->force += f * mass_;
            break;
        case ForceMode::Impulse:
            slot_->impulse += f;
            break;
        case ForceMode::VelocityChange:
            slot_->impulse += f * mass_;
            break;
    }
    slot_->hasForces = true;
    PhysicsOf().MarkPending(*slot_);
}

// Unlike AddForce, each mode has its own sum. Resistance to turning depends on the shape and the
// axis, so mass_ alone cannot convert an angular acceleration into a torque.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!slot_) return;
    const btVector3 t = detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            slot_->torque += t;
            break;
        case ForceMode::Acceleration:
            slot_->angularAcceleration += t;
            break;
        case ForceMode::Impulse:
            slot_->angularImpulse += t;
            break;
        case ForceMode::VelocityChange:
            slot_->angularVelocityChange += t;
            break;
    }
    slot_->hasForces = true;
    PhysicsOf().MarkPending(*slot_);
}

// A body that Bullet merely wants to deactivate still counts as awake, and one without a slot is
// never asleep.
bool Rigidbody::IsSleeping() const { return slot_ && slot_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (slot_ && slot_->inWorld) slot_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!slot_ || isKinematic_) return;
    // Velocities are cleared before the state changes, so a later wake-up does not resume the old
    // motion.
    slot_->body->setLinearVelocity(btVector3(0, 0, 0));
    slot_->body->setAngularVelocity(btVector3(0, 0, 0));
    slot_->body->setActivationState(ISLAND_SLEEPING);
    // Put to rest after the step moved it: its box is from before that move.
    detail::DynamicsWorld::markBoxStale(*slot_->body);
}

}  // namespace bw
