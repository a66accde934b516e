/*
 * Hands a joint's lifecycle and setting changes to the physics scene, which keeps a slot for it
 * and builds the constraint later. Enabling registers the joint and disabling releases it. While
 * slot_ is null the setters just store their values, which the scene reads when it builds.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

// A copy joins the copied bodies (Instantiate points the connected body into the copy) once enabled.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      connectedBodySet_(other.connectedBodySet_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
    if (!slot_) return;
    if (auto* physics = PhysicsWorld::Find()) physics->scene().RemoveJoint(this);
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // Passing null clears the flag too, so the joint is then pinned to the world instead of
    // waiting for a lost body.
    connectedBodySet_ = body != nullptr;
    SettingsChanged();
}

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    SettingsChanged();
}

void Joint::SetAxis(Vector3 axis) {
    axis_ = axis;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

bool Joint::isJoined() const { return slot_ && slot_->constraint; }

void Joint::SettingsChanged() {
    if (slot_) PhysicsWorld::Get().scene().JointChanged(this);
}

void Joint::LimitsChanged() {
    if (slot_) PhysicsWorld::Get().scene().JointLimitsChanged(this);
}

void Joint::OnEnable() { PhysicsWorld::Get().scene().AddJoint(this); }

void Joint::OnDisable() {
    if (slot_) PhysicsWorld::Get().scene().RemoveJoint(this);
}

}  // namespace bw
