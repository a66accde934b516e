/*
 * Stores a local position, rotation and scale, and derives world values through the chain of
 * parents. World matrices and rotations are cached with a stamp of the shared globalVersion_;
 * Touched and DetachFromParent raise that number, so a change to one transform makes the caches of
 * the others stale too. The world-space setters convert into the parent's space and then write the
 * local fields. SetParent keeps parent_, children_ and countBelow_ in step, and tells components
 * about the move once the new links and pose are in place.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace bw {

namespace {
const bool g_touchLogReset = StaticReset::Register("Transform touch log", [] { Transform::InvalidateTouchLog(); });
}  // namespace

Transform::Transform() = default;

// Parent and children are not carried over: the children of the original stay its own, and the
// copy must be attached separately.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The setters call this after writing a local field; without it, cached world poses would still
// look current. A touch log that has reached its capacity is invalidated as a whole, so it is not
// taken for complete with entries left out.
void Transform::Touched() {
    (void)g_touchLogReset;
    ++version_;
    ++globalVersion_;
    if (touchLogComplete_) {
        if (touchLog_.size() < kTouchLogCapacity) touchLog_.push_back(this);
        else InvalidateTouchLog();
    }
    hasChanged = true;
}

void Transform::NotifyParentChanged() {
    auto& components = gameObject()->components_;
    // Indexing and re-reading the size on each pass keeps the loop valid when a handler adds a
    // component and the vector reallocates.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c == this || !c->live_) continue;
        try {
            c->OnTransformParentChanged();
        } catch (const std::exception& e) {
            // The error is logged and the loop goes on, so the remaining components and the
            // children are still told.
            Debug::LogErrorf("OnTransformParentChanged of '{}' failed: {}", c->name(), e.what());
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

// Applies the change to this transform and each ancestor, so a moved branch with a count of 3
// takes 3 off its old chain and adds 3 to the new one.
void Transform::AddToCountBelow(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->countBelow_ += delta;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Must run while parent_ is still set, because the old ancestors are reached through it.
    if (countBelow_ != 0) parent_->AddToCountBelow(-countBelow_);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++globalVersion_;  // every cached world pose below here is stale
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Both refusals come before the first change, so a rejected call leaves the hierarchy as it
    // was. A cycle would make the upward walks, such as root(), run forever.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Debug::LogError("A transform cannot become a child of itself or of its own children");
            return;
        }
    }
    GameObject* self = gameObject();
    const bool toTemplate = newParent && newParent->gameObject()->isTemplate();
    if (newParent && toTemplate != self->isTemplate()) {
        Debug::LogError("Templates and scene objects cannot be parented to one another; Instantiate the template");
        return;
    }
    // Read before detaching, because afterwards the same getters would answer for the new place in
    // the hierarchy.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        if (countBelow_ != 0) newParent->AddToCountBelow(countBelow_);
        if (newParent->gameObject()->scene() != self->scene())
            World::Current().MoveToScene(self, newParent->gameObject()->scene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Local scale is the old world scale divided by the new parent's, axis by axis: 6 under a
        // parent of 2 becomes 3. An axis where the parent's scale is 0 keeps the world value
        // instead of dividing by zero.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
    }
    // Needed even when the local pose is kept, since the same local values now give a different
    // world pose.
    Touched();
    self->RefreshActiveInHierarchy();
    NotifyParentChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogErrorf("Transform child out of bounds: {} of {} on '{}'", index, childCount(), name());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Follows the path one name at a time: "a/b" looks for a child a, then for b under it. The first
// match at each level is final, so if two children are called a, only the first is searched for b.
// Objects marked for destruction are passed over, and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (!child->gameObject()->IsDestroying() && child->gameObject()->name() == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself; a null argument gives
    // false.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation within their scene.
        int index = 0;
        int found = 0;
        World::Current().ForEachObjectOf(gameObject()->scene(), [&](GameObject* o) {
            if (o->transform()->parent_) return;
            if (o == gameObject()) found = index;
            ++index;
        });
        return found;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots have no sibling list to reorder, so the call leaves them where they are.
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The range is taken after the removal, when the list is one shorter: among four children the
    // last place is 3, and the 4 that SetAsLastSibling passes is brought down to it.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = Quaternion::Normalize(q);
    Touched();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touched();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // A matching stamp means nothing has raised globalVersion_ since this matrix was built. After
    // a change, an ancestor's matrix is rebuilt on the first request and then reused by its other
    // descendants.
    if (world_.matrixStamp == globalVersion_) return world_.matrix;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_.matrix = parent_ ? parent_->localToWorldMatrix() * local : local;
    world_.matrixStamp = globalVersion_;
    return world_.matrix;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    Touched();
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (world_.rotationStamp != globalVersion_) {
        world_.rotation = parent_->rotation() * localRotation_;
        world_.rotationStamp = globalVersion_;
    }
    return world_.rotation;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is the parent's times the local one, so the local part is the parent's
    // inverse times q.
    localRotation_ = Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
    Touched();
}

// Scales are multiplied axis by axis with no regard to rotation, so the result is only approximate
// for a rotated child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Each step converts through the parent alone, so setting the rotation does not disturb the
    // position just set.
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) SetRotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace bw
