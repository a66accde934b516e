// Base of the box, sphere and capsule colliders. A collider belongs to the nearest body at or above its
// object (several colliders of one body make a compound) and is static when no ancestor has a body.
// Colliders collide and answer queries by their game object's layer.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace bw {

class Rigidbody;

namespace detail {
struct ColliderSlot;
class PhysicsScene;
}  // namespace detail

// The shape a collider asks the physics world to build, in its object's unscaled local units.
struct PrimitiveShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 size = Vector3::one;  // box: full edge lengths
    float radius = 0.5f;          // sphere and capsule
    float height = 2.0f;          // capsule: end to end, caps included
    int direction = 1;            // capsule: 0 along X, 1 along Y, 2 along Z
};

class Collider : public Component {
public:
    ~Collider() override;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

    // The body this collider moves with now, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // The collider's centre in world space.
    Vector3 worldCenter() const;

    virtual PrimitiveShape shape() const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    // Subclasses call this when their size changes so the shape is built again.
    void ShapeChanged();

private:
    friend class detail::PhysicsScene;
    Vector3 center_ = Vector3::zero;
    detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace bw
