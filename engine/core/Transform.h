// Position, rotation and scale of a game object, and its place in the hierarchy.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace bw {

namespace detail {
class PhysicsScene;
struct BodySlot;
}  // namespace detail

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as moving an object in the editor would.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child path such as "battlePanel/endBattlePanel", each step matched by exact name among direct children.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale, ignoring the skew a rotated non-uniform parent would add.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    // Counts every change of this transform's local pose; physics compares it to spot moved bodies.
    uint64_t version() const { return version_; }
    // Counts every change of any transform's local pose, so physics can tell at a glance that nothing moved.
    static uint64_t globalVersion() { return globalVersion_; }
    // The transforms changed since the log was last reset, so physics can bring only those up to date.
    // Past its capacity, or when objects were removed, the log only says "too much to tell".
    static constexpr size_t kTouchLogCapacity = 256;
    static const std::vector<Transform*>& touchLog() { return touchLog_; }
    static bool touchLogComplete() { return touchLogComplete_; }
    static void ResetTouchLog() {
        touchLog_.clear();
        touchLogComplete_ = true;
    }
    static void InvalidateTouchLog() {
        touchLog_.clear();
        touchLogComplete_ = false;
    }
    bool hasChanged = false;

    // How many of the things counted at or below this transform are on (for the renderers: how many a
    // camera saw in the last frame), so "is any part of this hierarchy seen" is one read. Counts move
    // with a transform when it changes parent; a copy starts at none.
    int countBelow() const { return countBelow_; }
    // Adds `delta` to this transform's count and to each of its ancestors'.
    void AddToCountBelow(int delta);

    Transform();
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend class Instantiator;
    friend class World;
    friend class detail::PhysicsScene;
    void Touched();
    void DetachFromParent();
    void NotifyParentChanged();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    int countBelow_ = 0;
    inline static uint64_t globalVersion_ = 0;

    // The world matrix and rotation as of a global version: reads between two moves of any
    // transform (a frame's drawing, a physics sync, a unit's many position queries) walk the
    // hierarchy once. A copy starts empty, as its parent may differ.
    struct WorldCache {
        Matrix4x4 matrix;
        Quaternion rotation;
        uint64_t matrixStamp = ~uint64_t{0};
        uint64_t rotationStamp = ~uint64_t{0};
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            matrixStamp = rotationStamp = ~uint64_t{0};
            return *this;
        }
    };
    mutable WorldCache world_;
    // Physics' index of this transform: the body on it and whether static colliders sit on it, so a
    // moved transform finds them without a lookup. Good only while `stamp` is the one physics last
    // indexed with; a stale entry is never read, so nothing has to clear it. A copy starts unindexed.
    // `reaches` says something indexed is at or below it, so a walk down skips what has nothing;
    // `walked` is physics' mark for "this and everything below it already brought up to date".
    struct PhysicsIndex {
        detail::BodySlot* body = nullptr;
        uint64_t stamp = 0;
        mutable uint64_t walked = 0;
        bool statics = false;
        bool reaches = false;
    };
    PhysicsIndex physics_;
    inline static std::vector<Transform*> touchLog_;
    inline static bool touchLogComplete_ = false;
};

}  // namespace bw
