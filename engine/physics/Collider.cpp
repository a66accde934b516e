/*
 * Ties a collider to the physics scene: enabling adds it, disabling or destruction removes it.
 * Changes of centre, shape or parent are passed on only while slot_ is set; before that, a setter
 * just stores its value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

// A copy has the original's settings but is not yet in any physics world.
Collider::Collider(const Collider& other) : Component(other), center_(other.center_) {}

Collider::~Collider() {
    if (!slot_) return;
    // Find may return null, so a collider destroyed when there is no physics world skips the
    // removal.
    if (auto* physics = PhysicsWorld::Find()) physics->scene().RemoveCollider(this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (slot_) PhysicsWorld::Get().scene().ColliderShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>()) {
            // A disabled or inactive body is passed over and the climb goes on, so an active body
            // on the parent can win.
            if (rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center_); }

void Collider::OnEnable() { PhysicsWorld::Get().scene().AddCollider(this); }

void Collider::OnDisable() {
    if (slot_) PhysicsWorld::Get().scene().RemoveCollider(this);
}

void Collider::OnTransformParentChanged() {
    if (slot_) PhysicsWorld::Get().scene().ColliderMoved(this);
}

}  // namespace bw
