// The Bullet side of the physics world: what each collider, body and joint has in the dynamics world.
// Private to engine/physics; nothing outside it sees Bullet.
//
// Components register here as they are enabled and let go as they are disabled. Everything that
// changes the make-up of the Bullet world (building shapes, adding and removing bodies, making and
// breaking joints) is queued and done in Flush(), which runs before each step and before each query,
// never inside the Bullet step.
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WorkerPool.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Dispatcher_local.h"
#include "engine/physics/DynamicsWorld_local.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bw {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;

namespace detail {

struct BodySlot;
struct JointSlot;

// A world pose without skew: what Bullet needs, and what the transform hierarchy gives us.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
};

struct ColliderSlot {
    Collider* collider = nullptr;    // null once the collider let go; the slot goes at the next flush
    Transform* transform = nullptr;  // the collider's, kept at hand for the per-step passes
    GameObject* gameObject = nullptr;
    BodySlot* body = nullptr;                   // the body it belongs to, or null when static
    std::unique_ptr<btCollisionShape> shape;    // the leaf shape; its user pointer is this slot
    std::unique_ptr<btCollisionObject> object;  // its own collision object while static
    int childIndex = -1;                        // place in the body's compound, when it has one
    uint64_t pathVersion = 0;                   // transform versions from the collider up to its body (or the root)
    Vector3 scale = Vector3::one;               // world scale the shape was built for
    int layer = 0;
    size_t index = 0;        // place in PhysicsScene::colliders_
    bool ownerDirty = true;  // which body it belongs to must be looked up again
    bool shapeDirty = true;  // its size, centre or scale changed
    bool queued = false;
};

struct BodySlot {
    Rigidbody* rigidbody = nullptr;  // null once the body let go
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    Pose writtenPose;  // the world pose written back in this step, for bodies below
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> compound;  // when the colliders are not one shape at the origin
    std::vector<ColliderSlot*> colliders;
    std::vector<JointSlot*> joints;                         // joints built on this body, either side
    btTransform centreOffset = btTransform::getIdentity();  // object frame -> centre of mass frame
    btVector3 unitInertia{1, 1, 1};                         // inertia of the shapes at mass 1
    uint64_t pathVersion = 0;
    Vector3 scale = Vector3::one;
    int depth = 0;                   // transform ancestors: writing back goes parents first
    BodySlot* parentBody = nullptr;  // nearest body above, for the order of writing back
    std::vector<BodySlot*> carried;  // bodies whose nearest body above is this one, in no order
    bool placeStale = true;          // depth and parentBody must be worked out again
    size_t index = 0;
    size_t orderIndex = 0;  // place in PhysicsScene::order_
    bool inWorld = false;
    bool shapeDirty = true;       // colliders or scale changed: build the shape again
    bool membershipDirty = true;  // kinematic flag or layers changed: add to the world again
    bool queued = false;
    uint64_t writtenStep = 0;  // the write-back that last wrote its pose (PhysicsScene::writeBacks_)

    // Applied in the next fixed step.
    btVector3 force{0, 0, 0};
    btVector3 impulse{0, 0, 0};
    btVector3 torque{0, 0, 0};
    btVector3 angularImpulse{0, 0, 0};
    btVector3 angularAcceleration{0, 0, 0};
    btVector3 angularVelocityChange{0, 0, 0};
    bool hasForces = false;
    bool pending = false;  // listed in PhysicsScene::pendingBodies_
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

struct JointSlot {
    Joint* joint = nullptr;  // null once the joint let go
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* own = nullptr;        // set while the constraint exists
    BodySlot* connected = nullptr;  // null when pinned to the world
    size_t index = 0;
    bool dirty = true;
    bool queued = false;
    bool warned = false;
};

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // --- components register and let go
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderShapeChanged(Collider* collider);
    void ColliderMoved(Collider* collider);  // new place in the hierarchy
    void AddBody(Rigidbody* rigidbody);
    void RemoveBody(Rigidbody* rigidbody);
    void BodyMoved(Rigidbody* rigidbody);
    void BodyKindChanged(Rigidbody* rigidbody);      // kinematic flag
    void BodySettingsChanged(Rigidbody* rigidbody);  // mass, drag, gravity, constraints
    void BodyFilterChanged(Rigidbody* rigidbody);    // excluded layers
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    void JointChanged(Joint* joint);
    void JointLimitsChanged(Joint* joint);

    // --- bodies
    Pose BodyPose(const BodySlot& slot) const;
    void TeleportBody(BodySlot& slot, Vector3 position, Quaternion rotation);

    void MarkPending(BodySlot& slot);  // forces or a move wait for the next step

    // --- the step
    // Queued changes, then transforms moved by game code, then joints. Runs before each step and query.
    void Flush();
    // Before a step it also lets go of what is being destroyed and picks up changed layers.
    void FlushStructure(bool beforeStep);
    void Step(float step);

    void SetGravity(Vector3 gravity);
    btDiscreteDynamicsWorld& world() { return *world_; }
    const DynamicsWorld& dynamics() const { return *world_; }
    const Dispatcher& dispatcher() const { return *dispatcher_; }
    bool stepping() const { return stepping_; }
    double bulletStepSeconds() const { return bulletStepSeconds_; }

    // What the Bullet world holds once the queued changes are made.
    int bodyCount();
    int staticColliderCount();
    int jointCount();

    static Pose WorldPose(const Transform* t);
    static uint64_t PathVersion(const Transform* from, const Transform* stopAt);
    static bool LayersCollide(const btCollisionShape* a, const btCollisionShape* b);

private:
    void QueueCollider(ColliderSlot* slot);
    void QueueBody(BodySlot* slot);
    void QueueJoint(JointSlot* slot);
    void ReleaseJointConstraint(JointSlot& slot);
    void DetachCollider(ColliderSlot& slot);
    void ResolveOwner(ColliderSlot& slot);
    BodySlot* FindOwner(const Collider* collider) const;
    void BuildBody(BodySlot& slot);
    void AddBodyToWorld(BodySlot& slot);
    void RemoveBodyFromWorld(BodySlot& slot);
    void BuildStatic(ColliderSlot& slot);
    void RemoveStatic(ColliderSlot& slot);
    void BuildJoint(JointSlot& slot);
    void ApplyBodySettings(BodySlot& slot);
    void ApplyDamping(BodySlot& slot);
    void ApplyPending(BodySlot& slot);
    void WriteBack(bool solved);  // `solved`: Bullet got to its islands in the step
    void SortBodies();
    void SyncTransforms(bool checkLayers);
    void SyncBody(BodySlot& slot);
    void SyncStatic(ColliderSlot& slot);
    void DeleteReleased();
    void ReleaseDestroying();
    void BuildJoints();
    std::unique_ptr<btCollisionShape> MakeLeaf(ColliderSlot& slot, Vector3 scale);
    void FilterFor(const BodySlot& slot, int& group, int& mask) const;
    void RefreshCollisionMask(btCollisionObject& object, int group, int mask);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the world that calls it
    std::unique_ptr<DynamicsWorld> world_;
    std::unique_ptr<WorkerPool> pool_;  // while more than one thread is asked for
    void UsePool();
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<std::unique_ptr<JointSlot>> joints_;
    std::vector<ColliderSlot*> dirtyColliders_;
    std::vector<BodySlot*> dirtyBodies_;
    std::vector<JointSlot*> dirtyJoints_;
    std::vector<BodySlot*> order_;  // bodies by depth, parents first, each depth in the order of bodies_
    // Bodies whose place in the hierarchy may have changed since the order was last made: added,
    // moved, or below one added or removed. Only these walk the hierarchy again.
    std::vector<BodySlot*> stalePlaces_;
    void MarkPlaceStale(BodySlot& slot);
    void MarkBodiesBelowStale(const Transform* t);
    void FindPlace(BodySlot& slot);
    static BodySlot* RegisteredBodyOn(const GameObject& object);  // its first Rigidbody in the world
    std::vector<size_t> depthStarts_;
    // Writing back visits only bodies that can have moved: those of the islands Bullet solved, and
    // the ones carried by a body just written. One bit per place in order_, so they are still visited
    // parents first; every bit is clear again once a write-back is done.
    std::vector<uint64_t> toWrite_;
    std::vector<BodySlot*> writtenNow_;
    uint64_t writeBacks_ = 0;
    bool WriteBody(BodySlot& b);
    std::vector<BodySlot*> pendingBodies_;
    bool bodiesAdded_ = false;
    bool orderDirty_ = true;
    bool structureDirty_ = false;
    bool stepping_ = false;
    double bulletStepSeconds_ = 0.0;
    float dampingStep_ = 0.02f;              // the step the bodies' Bullet damping was worked out for
    uint64_t syncedVersion_ = ~uint64_t{0};  // Transform::globalVersion() when last in sync
    // Bodies and static colliders by transform, for bringing only the moved ones up to date: bodies
    // through the transforms' own index (Transform::physics_) under this scene's stamp, static
    // colliders, rarer, through a map the index marks.
    std::unordered_map<const Transform*, std::vector<ColliderSlot*>> staticAt_;
    uint64_t indexStamp_ = 0;
    inline static uint64_t lastIndexStamp_ = 0;  // stamps are unique across scenes
    inline static uint64_t lastWalk_ = 0;        // marks of SyncMoved's walks, unique across scenes
    BodySlot* IndexedBody(const Transform* t) const {
        return t->physics_.stamp == indexStamp_ ? t->physics_.body : nullptr;
    }
    bool IndexedStatics(const Transform* t) const { return t->physics_.stamp == indexStamp_ && t->physics_.statics; }
    bool indexDirty_ = true;
    void RebuildTransformIndex();
    void SyncMoved(const std::vector<Transform*>& moved);
    uint64_t matrixVersion_ = 0;
    uint64_t layerChangesSeen_ = ~uint64_t{0};  // GameObject::layerChanges() at the last layer check
};

}  // namespace detail
}  // namespace bw
