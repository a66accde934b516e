// Base of the joints. A joint joins the body on its own object to `connectedBody`, or to a fixed point
// in the world when no body was ever connected. Removing the joint, either body, or a connected body
// removes what joins them. The joint takes the poses the bodies have when it is made as its rest pose.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace bw {

class Rigidbody;

namespace detail {
struct JointSlot;
class PhysicsScene;
}  // namespace detail

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    // Where the bodies are joined, in the local space of this joint's object.
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    // The hinge axis in the local space of this joint's object (a fixed joint ignores it).
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // True while the physics world holds the two together (from the fixed step after it is made).
    bool isJoined() const;

protected:
    Joint() = default;
    Joint(const Joint& other);

    void OnEnable() override;
    void OnDisable() override;
    void SettingsChanged();
    void LimitsChanged();
    detail::JointSlot* slot() const { return slot_; }

private:
    friend class detail::PhysicsScene;
    Ref<Rigidbody> connectedBody_;
    bool connectedBodySet_ = false;  // a body was connected: losing it frees the joint, not pins it
    Vector3 anchor_ = Vector3::zero;
    Vector3 axis_ = Vector3::right;
    bool enableCollision_ = false;
    detail::JointSlot* slot_ = nullptr;
};

}  // namespace bw
