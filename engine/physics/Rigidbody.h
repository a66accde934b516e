// A simulated body. Its colliders are the ones at or below its object up to the next body down.
// Dynamic bodies write their pose back to the transform after each fixed step; kinematic bodies
// follow their transform. Forces and impulses are applied in the next fixed step.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <cstdint>

namespace bw {

namespace detail {
struct BodySlot;
class PhysicsScene;
}  // namespace detail

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag slow the body by 1 / (1 + drag * step) each fixed step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // All three rotation axes frozen.
    bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // Metres per second; setting it wakes the body. Frozen axes stay at zero.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose, which is its object's. Setting them teleports body and transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves the body to the pose in the next fixed step: kinematic bodies sweep there (pushing what
    // they meet), dynamic bodies are placed there keeping their speed. The last call before a step wins.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Layers whose colliders this body's colliders never touch, whatever the layer rules say (one body
    // passes through what is on them; everything else still meets it).
    uint32_t excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(uint32_t layerMask);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class detail::PhysicsScene;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    uint32_t excludeLayers_ = 0;
    detail::BodySlot* slot_ = nullptr;
};

}  // namespace bw
