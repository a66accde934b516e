/*
 * Keeps a Bullet dynamics world in step with the engine's colliders, rigidbodies and joints.
 * Components register slots and queue changes; FlushStructure applies the queues, sorts the bodies
 * by depth, carries moved transforms into Bullet and builds waiting joints. Step applies the moves
 * and forces gathered for it, runs one Bullet step and writes the poses back, parents first.
 * Version sums and a touch log tell which transforms moved, so settled objects cost little.
 * Releases are staged, constraints before bodies and bodies before their slots, because these hold
 * raw pointers to one another.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld_local.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>

namespace bw::detail {

uint64_t LayerMatrixVersion();  // Physics.cpp

namespace {

// Bullet's defaults send bodies to sleep while they still visibly creep; these match a body at rest.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Floor for half extents and radii, so that a collider scaled to zero still makes a shape with
// some volume.
constexpr float kMinExtent = 0.0001f;
constexpr float kDefaultMargin = 0.04f;
constexpr size_t kCompoundTreeChildren = 8;  // below this, a plain list of children is faster
// Size of the array WorldPose keeps on the stack; deeper hierarchies take a fallback there.
constexpr int kMaxDepth = 64;
constexpr float kPenetrationRecovery = 0.8f;
constexpr float kStopErp = 0.5f;         // share of a hinge's overshoot taken back per step
constexpr float kStopBand = 0.17f;       // radians (10 degrees) from a stop where it takes part
constexpr float kStopLookAhead = 0.05f;  // seconds of turning towards a stop that bring it in

// The & 31 keeps the shift defined for a layer out of range: 33 lands on bit 1. Layer 31 gives a
// negative int, which does no harm because the filter only compares with zero.
int LayerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
int LayerMaskBits(int layer) { return static_cast<int>(Physics::CollisionMaskOf(layer)); }

// Static and kinematic objects never need contacts with each other; the layer rules decide the rest.
struct PairFilter final : btOverlapFilterCallback {
    // A compound's group and mask are unions over its colliders, so this passes a pair when some
    // layers match. If a body has colliders on layers 3 and 5 and only 3 ignores layer 8, the pair
    // is kept here and ChildShapesCollide drops the 3 to 8 contacts.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
        if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};

// Colliders of one compound may sit on different layers; Bullet asks this for each child pair.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    return PhysicsScene::LayersCollide(a, b);
}

btTransform FrameOf(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }

// Puts a body somewhere without giving it the speed of the jump (Bullet would, for a kinematic one).
void PlaceBody(btRigidBody& body, const btTransform& frame) {
    // For a kinematic body this call leaves the old pose as the interpolation transform, from
    // which Bullet reckons the speed. The next line makes the two equal, so the jump counts as no
    // movement.
    body.setCenterOfMassTransform(frame);
    body.setInterpolationWorldTransform(frame);
}

// The tolerance absorbs rounding from multiplying scales down the hierarchy. A difference beyond
// it costs a rebuilt shape, as scale is baked into the shapes.
bool SameScale(Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}

Vector3 AbsScale(Vector3 s) { return {std::abs(s.x), std::abs(s.y), std::abs(s.z)}; }

// A parent flattened to zero on an axis has no inverse there; the value is passed on undivided
// instead of becoming infinite.
float SafeDivide(float a, float b) { return b == 0.0f ? a : a / b; }

// Unity-style drag slows a body by 1 / (1 + drag * step) per step; Bullet multiplies by (1 - d)^step.
float BulletDamping(float drag, float step) {
    // Solves (1 - d)^step = 1 / (1 + drag * step) for d. With drag 1 and step 0.02 the factor per
    // step is 0.9804, and d = 1 - 0.9804^50, about 0.63. The result depends on the step length, so
    // Step works it out again when that changes.
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    const float perStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
}

// The world pose of a collider's shape: its object's pose moved to the collider's centre.
btTransform ColliderFrame(const Collider& collider, const Pose& objectPose) {
    // The offset is scaled before it is rotated. The frame itself carries no scale, because
    // MakeLeaf puts it into the shape's size.
    const Vector3 centre =
        objectPose.position + objectPose.rotation * Vector3::Scale(objectPose.scale, collider.center());
    return btTransform(ToBt(objectPose.rotation), ToBt(centre));
}

// A weight for the centre of mass, not a true volume: it measures the bounding box, so a sphere of
// radius 1 counts as 8. The floor keeps the sum BuildBody divides by above zero.
float ShapeVolume(const btCollisionShape& shape) {
    btVector3 lo;
    btVector3 hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

// Bullet's own hinge stop holds only once the hinge is past it, so a limb struck hard (a ragdoll
// landing) turns through it by a whole step before it is held. These stops look ahead instead: each
// step the hinge may turn at most as far as a stop, and what is already past one is pushed back.
class LimitedHinge final : public btHingeConstraint {
public:
    using btHingeConstraint::btHingeConstraint;

    // The limits may come in either order; they are sorted so that low_ is the smaller.
    void SetStops(bool enabled, float lowRadians, float highRadians) {
        enabled_ = enabled;
        low_ = std::min(lowRadians, highRadians);
        high_ = std::max(lowRadians, highRadians);
    }

    // Bullet calls getInfo1 to count the rows and then getInfo2 to fill them. The choice of stops
    // is made here and kept in members, since getInfo2 must fill exactly the rows counted, even if
    // the angle would now choose otherwise.
    void getInfo1(btConstraintInfo1* info) override {
        btHingeConstraint::getInfo1(info);
        baseRows_ = info->m_numConstraintRows;
        lowRow_ = false;
        highRow_ = false;
        if (!enabled_ || baseRows_ == 0) return;
        // A stop takes part only when the hinge is near it or turning fast towards it.
        const btTransform& a = getRigidBodyA().getCenterOfMassTransform();
        // The hinge axis is the Z column of frame A. The rate is body A's turning relative to B,
        // so a negative rate heads for the low stop and a positive one for the high stop.
        const btVector3 axis = a.getBasis() * getAFrame().getBasis().getColumn(2);
        const btScalar rate = axis.dot(getRigidBodyA().getAngularVelocity() - getRigidBodyB().getAngularVelocity());
        const btScalar angle = getHingeAngle();
        // At rest a stop joins within 0.17 radians. Turning towards it at 10 radians per second
        // widens the band to 0.17 + 10 * 0.05 = 0.67, so a fast limb meets the row before it
        // reaches the stop. Past the stop the difference is negative, and the row takes part at
        // whatever distance.
        lowRow_ = angle - low_ < kStopBand + std::max<btScalar>(0, -rate) * kStopLookAhead;
        highRow_ = high_ - angle < kStopBand + std::max<btScalar>(0, rate) * kStopLookAhead;
        info->m_numConstraintRows += (lowRow_ ? 1 : 0) + (highRow_ ? 1 : 0);
    }

    void getInfo2(btConstraintInfo2* info) override {
        btHingeConstraint::getInfo2(info);
        if (!lowRow_ && !highRow_) return;
        const btTransform& a = getRigidBodyA().getCenterOfMassTransform();
        const btTransform& b = getRigidBodyB().getCenterOfMassTransform();
        const btVector3 axis = a.getBasis() * getAFrame().getBasis().getColumn(2);
        const btScalar angle = getHingeAngle(a, b);
        int row = baseRows_;
        // Stop rows follow the hinge's own rows, low before high. With a narrow range both can
        // take part at once; with equal limits they hold the hinge at that angle from both sides.
        if (lowRow_) AddStop(*info, row++, axis, low_ - angle, true);
        if (highRow_) AddStop(*info, row, axis, high_ - angle, false);
    }

private:
    // `room` is the signed turn left to the stop; the row keeps the turn rate from using more than that.
    static void AddStop(btConstraintInfo2& info, int row, const btVector3& axis, btScalar room, bool lower) {
        // Bullet lays the rows out rowskip values apart, so a row's entries start at this offset.
        // The two bodies get opposite axes, which makes the row act on their relative turn.
        const int s = row * info.rowskip;
        for (int i = 0; i < 3; ++i) {
            info.m_J1angularAxis[s + i] = axis[i];
            if (info.m_J2angularAxis) info.m_J2angularAxis[s + i] = -axis[i];
        }
        const bool past = lower ? room > 0 : room < 0;
        // The error is a target turn rate. For the low stop, 0.1 radians left at 50 steps per
        // second gives -5, so the hinge may reach the stop in this step but not pass it. When it
        // is 0.1 past, the rate is 0.1 * 50 * 0.5 = 2.5 back, half the overshoot per step.
        info.m_constraintError[s] = room * info.fps * (past ? kStopErp : 1.0f);
        // The impulse may push one way only: a low stop turns the hinge up and a high stop turns
        // it down. Neither can pull it towards itself.
        info.m_lowerLimit[s] = lower ? 0.0f : -SIMD_INFINITY;
        info.m_upperLimit[s] = lower ? SIMD_INFINITY : 0.0f;
    }

    bool enabled_ = false;
    btScalar low_ = 0;
    btScalar high_ = 0;
    int baseRows_ = 0;
    bool lowRow_ = false;
    bool highRow_ = false;
};

void ApplyHingeLimits(const HingeJoint& hinge, LimitedHinge& constraint) {
    const JointLimits l = hinge.limits();
    // Bullet takes a low limit above the high one to mean no limit.
    constraint.setLimit(1.0f, -1.0f);  // Bullet's own stop stays off
    constraint.SetStops(hinge.useLimits(), l.min * Mathf::Deg2Rad, l.max * Mathf::Deg2Rad);
}

void Erase(std::vector<JointSlot*>& list, const JointSlot* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// ---------------------------------------------------------------- set-up

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_->setForceUpdateAllAabbs(false);  // the settled fallen and the scenery keep their boxes
    // Pushes out of overlaps (a unit walked into another) faster than Bullet 3's default of 0.2.
    world_->getSolverInfo().m_erp2 = kPenetrationRecovery;
    world_->setGravity(ToBt(Physics::gravity()));
    // These two callbacks are Bullet globals rather than members of the world, so one scene at a
    // time is assumed; the destructor sets them back to null.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    matrixVersion_ = LayerMatrixVersion();
}

// Constraints go before the bodies they refer to, and objects leave the world before their slots
// are freed. The components may live on, so their slot_ is cleared; they then act as unregistered
// and do not reach into freed slots.
PhysicsScene::~PhysicsScene() {
    for (auto& j : joints_) {
        ReleaseJointConstraint(*j);
        if (j->joint) j->joint->slot_ = nullptr;
    }
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(*b);
        if (b->rigidbody) b->rigidbody->slot_ = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveStatic(*c);
        if (c->collider) c->collider->slot_ = nullptr;
    }
    joints_.clear();
    bodies_.clear();
    colliders_.clear();
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

void PhysicsScene::SetGravity(Vector3 gravity) { world_->setGravity(ToBt(gravity)); }

// ---------------------------------------------------------------- helpers on the hierarchy

Pose PhysicsScene::WorldPose(const Transform* t) {
    // Gathers the path up to the root, then composes downwards from the top. With a parent at x =
    // 1 and scale 2, a child at local x = 1 ends at 1 + 2 * 1 = 3. Scales multiply per axis. t
    // must not be null, since chain[n - 1] needs at least one entry.
    const Transform* chain[kMaxDepth];
    int n = 0;
    for (const Transform* p = t; p; p = p->parent()) {
        if (n == kMaxDepth) return {t->position(), t->rotation(), t->lossyScale()};
        chain[n++] = p;
    }
    const Transform* top = chain[n - 1];
    Pose pose{top->localPosition(), top->localRotation(), top->localScale()};
    for (int i = n - 2; i >= 0; --i) {
        const Transform* c = chain[i];
        pose.position = pose.position + pose.rotation * Vector3::Scale(pose.scale, c->localPosition());
        pose.rotation = pose.rotation * c->localRotation();
        pose.scale = Vector3::Scale(pose.scale, c->localScale());
    }
    return pose;
}

// Versions only grow, so a changed sum means something on the path moved (re-parenting is reported apart).
uint64_t PhysicsScene::PathVersion(const Transform* from, const Transform* stopAt) {
    // stopAt itself is left out. With null the sum covers the path to the root and shows movement
    // in the world; with the body's transform it shows movement of a collider relative to its
    // body.
    uint64_t sum = 0;
    for (const Transform* t = from; t && t != stopAt; t = t->parent()) sum += t->version();
    return sum;
}

bool PhysicsScene::LayersCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* sa = static_cast<const ColliderSlot*>(a->getUserPointer());
    const auto* sb = static_cast<const ColliderSlot*>(b->getUserPointer());
    // A shape without a slot has no layer to judge by, so it collides. The layers used are the
    // ones cached in the slots, which the flush keeps up to date.
    if (!sa || !sb) return true;
    return !Physics::GetIgnoreLayerCollision(sa->layer, sb->layer);
}

namespace {
// Writes a world pose into a transform's local pose; the parent's world pose is worked out unless given.
void WritePose(Transform* t, Vector3 position, Quaternion rotation, const Pose* parentPose = nullptr) {
    const Transform* parent = t->parent();
    if (!parent) {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        return;
    }
    const Pose p = parentPose ? *parentPose : PhysicsScene::WorldPose(parent);
    const Quaternion inverse = Quaternion::Inverse(p.rotation);
    // Undoes the composition in WorldPose: world x = 3 under a parent at 1 with scale 2 gives
    // local (3 - 1) / 2 = 1.
    const Vector3 local = inverse * (position - p.position);
    t->SetLocalPosition(
        {SafeDivide(local.x, p.scale.x), SafeDivide(local.y, p.scale.y), SafeDivide(local.z, p.scale.z)});
    t->SetLocalRotation(inverse * rotation);
}
}  // namespace

// ---------------------------------------------------------------- registration

void PhysicsScene::QueueCollider(ColliderSlot* slot) {
    // The dirty mark is set even when the slot is already listed; `queued` just keeps it from
    // being listed twice.
    structureDirty_ = true;
    if (slot->queued) return;
    slot->queued = true;
    dirtyColliders_.push_back(slot);
}

void PhysicsScene::QueueBody(BodySlot* slot) {
    structureDirty_ = true;
    if (slot->queued) return;
    slot->queued = true;
    dirtyBodies_.push_back(slot);
}

void PhysicsScene::QueueJoint(JointSlot* slot) {
    structureDirty_ = true;
    // `dirty` asks for the constraint to be built, while `queued` says the slot is in the list.
    // BuildJoints uses `dirty` to tell a waiting joint from one already due.
    slot->dirty = true;
    if (slot->queued) return;
    slot->queued = true;
    dirtyJoints_.push_back(slot);
}

void PhysicsScene::AddCollider(Collider* collider) {
    assert(!collider->slot_);
    // Slots are allocated one by one, so the raw pointers held by the component, shapes and bodies
    // stay valid when colliders_ grows or its entries change places.
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = collider;
    slot->transform = collider->transform();
    slot->gameObject = collider->gameObject();
    slot->layer = slot->gameObject->layer();
    slot->index = colliders_.size();
    collider->slot_ = slot.get();
    QueueCollider(slot.get());
    colliders_.push_back(std::move(slot));
}

// The component may be gone right after this call, so slot and component are parted at once. The
// Bullet side stays until the next flush; until then the null collider marks the slot as released,
// and queries skip it.
void PhysicsScene::RemoveCollider(Collider* collider) {
    ColliderSlot* slot = collider->slot_;
    if (!slot) return;
    collider->slot_ = nullptr;
    slot->collider = nullptr;
    QueueCollider(slot);
}

void PhysicsScene::ColliderShapeChanged(Collider* collider) {
    if (ColliderSlot* slot = collider->slot_) {
        slot->shapeDirty = true;
        QueueCollider(slot);
    }
}

void PhysicsScene::ColliderMoved(Collider* collider) {
    if (ColliderSlot* slot = collider->slot_) {
        // The nearest body above may be another one now, so the next flush looks for the owner
        // again rather than just moving the shape.
        slot->ownerDirty = true;
        QueueCollider(slot);
    }
}

void PhysicsScene::AddBody(Rigidbody* rigidbody) {
    assert(!rigidbody->slot_);
    auto slot = std::make_unique<BodySlot>();
    slot->rigidbody = rigidbody;
    slot->transform = rigidbody->transform();
    slot->gameObject = rigidbody->gameObject();
    slot->index = bodies_.size();
    // Bullet takes a mass of 0 to mean an immovable body, so a dynamic one keeps a tiny mass
    // instead.
    const float mass = std::max(rigidbody->mass_, 1e-7f);
    // The empty shape and the inertia are placeholders. The body enters the world at the flush,
    // when BuildBody has given it its real shape.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &emptyShape_, btVector3(1, 1, 1) * mass);
    slot->body = std::make_unique<btRigidBody>(info);
    // On a rigid body the user pointer is a BodySlot, while on a static object or a leaf shape it
    // is a ColliderSlot. WriteBack casts by this rule.
    slot->body->setUserPointer(slot.get());
    const Pose pose = WorldPose(slot->transform);
    PlaceBody(*slot->body, FrameOf(Pose{pose.position, pose.rotation, Vector3::one}));
    slot->scale = pose.scale;
    slot->pathVersion = PathVersion(slot->transform, nullptr);
    rigidbody->slot_ = slot.get();
    BodySlot* raw = slot.get();
    bodies_.push_back(std::move(slot));
    ApplyBodySettings(*raw);
    QueueBody(raw);
    stalePlaces_.push_back(raw);  // a new slot starts stale
    MarkBodiesBelowStale(raw->transform);
    orderDirty_ = true;
    bodiesAdded_ = true;
    // The colliders below now belong to this body, or to a nearer one further down.
    for (Collider* c : rigidbody->gameObject()->GetComponentsInChildren<Collider>()) ColliderMoved(c);
}

void PhysicsScene::RemoveBody(Rigidbody* rigidbody) {
    BodySlot* slot = rigidbody->slot_;
    if (!slot) return;
    rigidbody->slot_ = nullptr;
    slot->rigidbody = nullptr;
    // Its colliders look for a new owner at the next flush: a body further up, or none, which
    // makes them static.
    for (ColliderSlot* c : slot->colliders) {
        c->ownerDirty = true;
        QueueCollider(c);
    }
    for (JointSlot* j : slot->joints) QueueJoint(j);
    QueueBody(slot);
    // What it carried hangs from the next body up now.
    for (BodySlot* c : slot->carried) {
        // Clearing the link here matters because this slot is freed at the flush, and FindPlace
        // would otherwise follow a dead parent to take the body off its list.
        c->parentBody = nullptr;
        MarkPlaceStale(*c);
    }
    slot->carried.clear();
    if (BodySlot* above = slot->parentBody) std::erase(above->carried, slot);
    slot->parentBody = nullptr;
    orderDirty_ = true;
}

void PhysicsScene::BodyMoved(Rigidbody* rigidbody) {
    if (BodySlot* slot = rigidbody->slot_) {
        slot->pathVersion = ~uint64_t{0};  // the path itself changed: take the pose again
        // The all-ones value also bars the touch-log shortcut in SyncTransforms, so the next sync
        // goes over the whole order.
        syncedVersion_ = ~uint64_t{0};
        MarkPlaceStale(*slot);  // the bodies below it are told of the move themselves
        structureDirty_ = true;
    }
}

// Becoming kinematic or dynamic changes which pairs PairFilter accepts, so the body is taken out
// and added again at the flush to have its pairs found anew.
void PhysicsScene::BodyKindChanged(Rigidbody* rigidbody) {
    if (BodySlot* slot = rigidbody->slot_) {
        ApplyBodySettings(*slot);
        slot->membershipDirty = true;
        QueueBody(slot);
    }
}

void PhysicsScene::BodyFilterChanged(Rigidbody* rigidbody) {
    if (BodySlot* slot = rigidbody->slot_) {
        slot->membershipDirty = true;
        QueueBody(slot);
    }
}

void PhysicsScene::BodySettingsChanged(Rigidbody* rigidbody) {
    if (BodySlot* slot = rigidbody->slot_) ApplyBodySettings(*slot);
}

// Only registers the joint. The constraint is built at the end of a flush, when the bodies it
// needs are in the world at their current poses.
void PhysicsScene::AddJoint(Joint* joint) {
    assert(!joint->slot_);
    auto slot = std::make_unique<JointSlot>();
    slot->joint = joint;
    slot->index = joints_.size();
    joint->slot_ = slot.get();
    QueueJoint(slot.get());
    joints_.push_back(std::move(slot));
}

void PhysicsScene::RemoveJoint(Joint* joint) {
    JointSlot* slot = joint->slot_;
    if (!slot) return;
    joint->slot_ = nullptr;
    slot->joint = nullptr;
    QueueJoint(slot);
}

void PhysicsScene::JointChanged(Joint* joint) {
    if (JointSlot* slot = joint->slot_) {
        // Lets a changed joint log a warning once more if it still cannot be built.
        slot->warned = false;
        QueueJoint(slot);
    }
}

void PhysicsScene::JointLimitsChanged(Joint* joint) {
    JointSlot* slot = joint->slot_;
    if (!slot) return;
    auto* hinge = dynamic_cast<HingeJoint*>(joint);
    auto* constraint = dynamic_cast<LimitedHinge*>(slot->constraint.get());
    // Without a constraint there is nothing to update yet; BuildJoint reads the limits when it
    // makes one.
    if (!hinge || !constraint) return;
    // Limits change in place: the rest pose the angle is measured from stays.
    ApplyHingeLimits(*hinge, *constraint);
    // A sleeping body would ignore the new stops until something else woke it.
    constraint->getRigidBodyA().activate(true);
}

// ---------------------------------------------------------------- flush

void PhysicsScene::Flush() { FlushStructure(false); }

// The order of the passes matters: joints let go, released bodies leave, released colliders
// detach, the rest find their owners, and then the bodies are rebuilt. Handling a collider can
// queue its body, so bodies are built after the colliders. The sort, the transform sync and the
// joints build on the result.
void PhysicsScene::FlushStructure(bool beforeStep) {
    assert(!stepping_ && "the physics world changed inside its own step");
    if (beforeStep) ReleaseDestroying();
    // New layer rules change the filters of what is already in the world. Bodies are queued to be
    // added again in the body pass below, while static objects are refreshed at once.
    if (matrixVersion_ != LayerMatrixVersion()) {
        matrixVersion_ = LayerMatrixVersion();
        for (auto& b : bodies_) {
            if (!b->rigidbody) continue;
            b->membershipDirty = true;
            QueueBody(b.get());
        }
        for (auto& c : colliders_) {
            if (c->object) RefreshCollisionMask(*c->object, LayerBit(c->layer), LayerMaskBits(c->layer));
        }
    }
    if (structureDirty_) {
        structureDirty_ = false;
        indexDirty_ = true;
        // Joints that changed, or lost a body, let go before anything they hold goes.
        for (size_t i = 0; i < dirtyJoints_.size(); ++i) ReleaseJointConstraint(*dirtyJoints_[i]);
        for (size_t i = 0; i < dirtyBodies_.size(); ++i) {
            BodySlot& b = *dirtyBodies_[i];
            if (b.rigidbody) continue;
            // A copy is walked, because releasing a constraint erases its slot from b.joints. The
            // joint is queued again so that it gets a fresh look once the body is gone.
            for (JointSlot* j : std::vector<JointSlot*>(b.joints)) {
                ReleaseJointConstraint(*j);
                QueueJoint(j);
            }
            RemoveBodyFromWorld(b);
            // RemoveBody queued these colliders for a new owner. Cutting the link first keeps
            // DetachCollider from asking a released body for a rebuild.
            for (ColliderSlot* c : b.colliders) c->body = nullptr;
            b.colliders.clear();
        }
        for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
            ColliderSlot& c = *dirtyColliders_[i];
            if (!c.collider) DetachCollider(c);
        }
        for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
            ColliderSlot& c = *dirtyColliders_[i];
            if (!c.collider) continue;
            // Finding the owner ends in a new shape either way, so a pending shape change needs no
            // handling of its own.
            if (c.ownerDirty) {
                ResolveOwner(c);
            } else if (c.shapeDirty) {
                if (c.body) {
                    c.body->shapeDirty = true;
                    QueueBody(c.body);
                } else {
                    BuildStatic(c);
                }
            }
        }
        for (size_t i = 0; i < dirtyBodies_.size(); ++i) {
            BodySlot& b = *dirtyBodies_[i];
            if (!b.rigidbody) continue;
            // BuildBody ends by adding the body to the world, which covers a pending membership
            // change as well.
            if (b.shapeDirty)
                BuildBody(b);
            else if (b.membershipDirty)
                AddBodyToWorld(b);
        }
        // The flags are reset and the lists emptied before DeleteReleased, which frees some of the
        // slots they point to.
        for (ColliderSlot* c : dirtyColliders_) c->queued = false;
        for (BodySlot* b : dirtyBodies_) b->queued = false;
        dirtyColliders_.clear();
        dirtyBodies_.clear();
        DeleteReleased();
    }
    // Must come before the sync, which walks order_: after a deletion that list still holds
    // pointers to freed slots until it is sorted again.
    if (orderDirty_) {
        SortBodies();
        indexDirty_ = true;
    }
    // Joints come after the sync because they take the bodies' present poses as their rest pose.
    SyncTransforms(beforeStep);
    BuildJoints();
}

// Destroy() takes effect at the end of the frame; until then a doomed body would still write its pose
// over transforms that other bodies may already have taken over. The World lists what is marked, so
// only those are looked at; they are let go in the order of the lists, as a pass over them would.
void PhysicsScene::ReleaseDestroying() {
    const World* world = World::TryCurrent();
    if (!world || world->markedForDestroy().empty()) return;
    std::vector<BodySlot*> bodies;
    std::vector<JointSlot*> joints;
    std::vector<ColliderSlot*> colliders;
    const auto consider = [&](Component* c) {
        if (auto* rb = ComponentCast<Rigidbody>(c)) {
            if (rb->slot_) bodies.push_back(rb->slot_);
        } else if (auto* collider = ComponentCast<Collider>(c)) {
            if (collider->slot_) colliders.push_back(collider->slot_);
        } else if (auto* joint = ComponentCast<Joint>(c)) {
            if (joint->slot_) joints.push_back(joint->slot_);
        }
    };
    for (const auto& life : world->markedForDestroy()) {
        Object* marked = life->object;
        if (!marked) continue;
        // A marked object releases the components on it; a component marked on its own is taken as
        // it is.
        if (auto* go = dynamic_cast<GameObject*>(marked)) {
            for (const auto& c : go->components()) consider(c.get());
        } else {
            consider(static_cast<Component*>(marked));
        }
    }
    // Sorting by index makes the release order independent of the order of marking. A component
    // can be listed twice, by itself and through its object; once sorted, the duplicates are
    // neighbours and unique drops them.
    const auto inListOrder = [](auto& list) {
        std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    inListOrder(bodies);
    inListOrder(joints);
    inListOrder(colliders);
    for (BodySlot* b : bodies) RemoveBody(b->rigidbody);
    for (JointSlot* j : joints) RemoveJoint(j->joint);
    for (ColliderSlot* c : colliders) RemoveCollider(c->collider);
}

// Released entries are filled with the last one, which costs no shifting but changes the order, so
// the moved slot's index is updated. i does not advance then, as the slot moved in may be released
// too. stalePlaces_ is cleaned first because the test reads the slots.
void PhysicsScene::DeleteReleased() {
    std::erase_if(stalePlaces_, [](const BodySlot* b) { return !b->rigidbody; });
    for (size_t i = 0; i < colliders_.size();) {
        if (colliders_[i]->collider) {
            ++i;
            continue;
        }
        RemoveStatic(*colliders_[i]);
        colliders_[i] = std::move(colliders_.back());
        colliders_[i]->index = i;
        colliders_.pop_back();
    }
    for (size_t i = 0; i < bodies_.size();) {
        if (bodies_[i]->rigidbody) {
            ++i;
            continue;
        }
        // The body may still be waiting for ApplyPending, and that list holds raw pointers.
        std::erase(pendingBodies_, bodies_[i].get());
        bodies_[i] = std::move(bodies_.back());
        bodies_[i]->index = i;
        bodies_.pop_back();
        orderDirty_ = true;
    }
}

void PhysicsScene::BuildJoints() {
    if (bodiesAdded_) {
        // A body that arrived may be the one a waiting joint needs.
        bodiesAdded_ = false;
        for (auto& j : joints_) {
            // Joints with no constraint that are not already due get another try, such as one
            // whose connected body had not been registered yet. Joints that hold are left alone
            // and keep their rest pose.
            if (j->joint && !j->constraint && !j->dirty) QueueJoint(j.get());
        }
    }
    if (dirtyJoints_.empty()) return;
    for (size_t i = 0; i < dirtyJoints_.size(); ++i) {
        JointSlot& j = *dirtyJoints_[i];
        j.queued = false;
        // A joint that cannot be built leaves the list as well. It waits without a constraint
        // until a body is added or the joint itself changes.
        if (j.joint && j.dirty) BuildJoint(j);
        j.dirty = false;
    }
    dirtyJoints_.clear();
    // Released joint slots are freed here rather than in DeleteReleased, because dirtyJoints_
    // points to them until it has been cleared.
    for (size_t i = 0; i < joints_.size();) {
        if (joints_[i]->joint) {
            ++i;
            continue;
        }
        ReleaseJointConstraint(*joints_[i]);
        joints_[i] = std::move(joints_.back());
        joints_[i]->index = i;
        joints_.pop_back();
    }
}

// ---------------------------------------------------------------- colliders

BodySlot* PhysicsScene::FindOwner(const Collider* collider) const {
    // Starts at the collider's own object, so a body there wins over one higher up. Bodies that
    // are not registered or are being destroyed are passed over and the search goes on upwards;
    // null means the collider is static.
    for (const Transform* t = collider->transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            if (rb && rb->slot_ && !rb->IsDestroying()) return rb->slot_;
        }
    }
    return nullptr;
}

void PhysicsScene::DetachCollider(ColliderSlot& slot) {
    if (slot.body) {
        auto& list = slot.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &slot), list.end());
        // The body's shape still includes this leaf, so it has to be rebuilt without it.
        slot.body->shapeDirty = true;
        QueueBody(slot.body);
        slot.body = nullptr;
        slot.childIndex = -1;
    }
    RemoveStatic(slot);
}

void PhysicsScene::ResolveOwner(ColliderSlot& slot) {
    slot.ownerDirty = false;
    BodySlot* owner = FindOwner(slot.collider);
    // Detaching comes first even when the owner is unchanged; otherwise the slot would be listed
    // twice on the same body.
    DetachCollider(slot);
    if (owner) {
        slot.body = owner;
        owner->colliders.push_back(&slot);
        owner->shapeDirty = true;
        QueueBody(owner);
    } else {
        BuildStatic(slot);
    }
}

std::unique_ptr<btCollisionShape> PhysicsScene::MakeLeaf(ColliderSlot& slot, Vector3 worldScale) {
    const PrimitiveShape form = slot.collider->shape();
    // A mirrored object, with a negative scale, gets the same shape as an unmirrored one.
    const Vector3 s = AbsScale(worldScale);
    std::unique_ptr<btCollisionShape> shape;
    switch (form.kind) {
        case PrimitiveShape::Kind::Box: {
            // Bullet takes half sizes: size 2 at scale 3 gives 3. A plate 0.02 thick has a half
            // extent of 0.01, and so gets a margin of 0.005 instead of 0.04.
            const btVector3 half(std::max(std::abs(form.size.x) * s.x * 0.5f, kMinExtent),
                                 std::max(std::abs(form.size.y) * s.y * 0.5f, kMinExtent),
                                 std::max(std::abs(form.size.z) * s.z * 0.5f, kMinExtent));
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet keeps the margin inside the box; thin boxes need a thinner margin.
            box->setMargin(std::min(kDefaultMargin, half[half.minAxis()] * 0.5f));
            shape = std::move(box);
            break;
        }
        case PrimitiveShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest of the three scales sets its radius.
            const float r = std::max(std::abs(form.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
            shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case PrimitiveShape::Kind::Capsule: {
            const int axis = std::clamp(form.direction, 0, 2);
            const float along = s[axis];
            // The radius follows the larger scale of the two axes across the capsule.
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(std::abs(form.radius) * across, kMinExtent);
            // Bullet's capsule height leaves out the round ends, while the collider's includes
            // them. Height 2, radius 0.5 and a scale of 3 along the axis give 6 - 1 = 5 of
            // straight part. A height below twice the radius gives 0, which is a sphere.
            const float straight = std::max(std::abs(form.height) * along - 2.0f * r, 0.0f);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            else
                shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
        }
    }
    // Queries and the layer callback find the collider through this pointer.
    shape->setUserPointer(&slot);
    return shape;
}

void PhysicsScene::BuildStatic(ColliderSlot& slot) {
    // The old object must leave the world before its shape is replaced below, since it points to
    // that shape.
    RemoveStatic(slot);
    slot.shapeDirty = false;
    const Transform* t = slot.transform;
    const Pose pose = WorldPose(t);
    slot.scale = pose.scale;
    // Recording the version together with the pose keeps SyncStatic from treating this placement
    // as a move.
    slot.pathVersion = PathVersion(t, nullptr);
    slot.layer = slot.collider->gameObject()->layer();
    slot.shape = MakeLeaf(slot, pose.scale);
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.get());
    slot.object->setWorldTransform(ColliderFrame(*slot.collider, pose));
    slot.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    slot.object->setUserPointer(&slot);
    world_->addCollisionObject(slot.object.get(), LayerBit(slot.layer), LayerMaskBits(slot.layer));
    slot.object->setActivationState(ISLAND_SLEEPING);  // as Bullet does for its own static bodies
}

void PhysicsScene::RemoveStatic(ColliderSlot& slot) {
    if (!slot.object) return;
    world_->removeCollisionObject(slot.object.get());
    slot.object.reset();
}

void PhysicsScene::RefreshCollisionMask(btCollisionObject& object, int group, int mask) {
    // Adding again drops the pairs the old rules made and lets the broadphase find the new ones.
    if (auto* body = btRigidBody::upcast(&object)) {
        // Adding the body can change its activation state. It is put back by force, because
        // setActivationState will not leave DISABLE_DEACTIVATION.
        const int state = body->getActivationState();
        world_->removeRigidBody(body);
        world_->addRigidBody(body, group, mask);
        body->forceActivationState(state);
    } else {
        world_->removeCollisionObject(&object);
        world_->addCollisionObject(&object, group, mask);
        object.setActivationState(ISLAND_SLEEPING);
    }
}

// ---------------------------------------------------------------- bodies

void PhysicsScene::FilterFor(const BodySlot& slot, int& group, int& mask) const {
    // A body without colliders ends with group and mask 0 and meets nothing, but it still falls
    // and can carry joints.
    group = 0;
    mask = 0;
    for (const ColliderSlot* c : slot.colliders) {
        group |= LayerBit(c->layer);
        mask |= LayerMaskBits(c->layer);
    }
    // Pairs are kept only when each side's mask takes the other's group, so one side's exclusion holds.
    mask &= ~static_cast<int>(slot.rigidbody->excludeLayers_);
}

void PhysicsScene::BuildBody(BodySlot& slot) {
    // The shape, offset and mass change below, so the body is out of the world while that happens;
    // AddBodyToWorld puts it back with new pairs.
    RemoveBodyFromWorld(slot);
    slot.shapeDirty = false;
    Transform* t = slot.transform;
    const Pose pose = WorldPose(t);
    slot.scale = pose.scale;
    slot.pathVersion = PathVersion(t, nullptr);

    // The old shapes go only once the body holds the new ones.
    std::vector<std::unique_ptr<btCollisionShape>> old;
    // Moving the compound out also leaves slot.compound null. It stays null unless a new one is
    // made, which tells SyncBody that there are no children to follow.
    old.push_back(std::move(slot.compound));
    std::vector<Pose> poses;
    poses.reserve(slot.colliders.size());
    for (ColliderSlot* c : slot.colliders) {
        const Transform* ct = c->transform;
        const Pose cp = ct == t ? pose : WorldPose(ct);
        old.push_back(std::move(c->shape));
        c->shape = MakeLeaf(*c, cp.scale);
        c->scale = cp.scale;
        // Counted from the collider up to, but not including, the body's transform, so moving the
        // whole body does not look like a child moving within it.
        c->pathVersion = PathVersion(ct, t);
        c->layer = c->collider->gameObject()->layer();
        c->shapeDirty = false;
        c->childIndex = -1;
        poses.push_back(cp);
    }

    btCollisionShape* shape = &emptyShape_;
    btVector3 unitInertia(1, 1, 1);
    slot.centreOffset = btTransform::getIdentity();
    if (slot.colliders.size() == 1 && slot.colliders[0]->transform == t) {
        // One collider on the body's own object: its shape is the body's, centred on the collider.
        ColliderSlot* c = slot.colliders[0];
        slot.centreOffset.setOrigin(ToBt(Vector3::Scale(pose.scale, c->collider->center())));
        shape = c->shape.get();
        // Inertia is worked out for a mass of 1, and ApplyBodySettings multiplies it by the real
        // mass. A later change of mass then needs no new shape.
        shape->calculateLocalInertia(1.0f, unitInertia);
    } else if (!slot.colliders.empty()) {
        // Children are placed relative to the body's centre of mass: the volume-weighted mean of their centres.
        const btTransform objectFrame = FrameOf(Pose{pose.position, pose.rotation, Vector3::one});
        const btTransform toObject = objectFrame.inverse();
        std::vector<btTransform> locals;
        btVector3 weighted(0, 0, 0);
        float volume = 0.0f;
        for (size_t i = 0; i < slot.colliders.size(); ++i) {
            const btTransform local = toObject * ColliderFrame(*slot.colliders[i]->collider, poses[i]);
            const float v = ShapeVolume(*slot.colliders[i]->shape);
            weighted += local.getOrigin() * v;
            volume += v;
            locals.push_back(local);
        }
        // Example: children of volume 1 at x = 0 and volume 3 at x = 4 give a centre of 12 / 4 =
        // 3. They then sit at -3 and +1 in the compound, and centreOffset holds the 3.
        const btVector3 centre = weighted / volume;
        slot.centreOffset.setOrigin(centre);
        auto compound = std::make_unique<btCompoundShape>(slot.colliders.size() > kCompoundTreeChildren,
                                                          static_cast<int>(slot.colliders.size()));
        for (size_t i = 0; i < slot.colliders.size(); ++i) {
            btTransform child = locals[i];
            child.setOrigin(child.getOrigin() - centre);
            compound->addChildShape(child, slot.colliders[i]->shape.get());
            // SyncBody moves a child by this index, so the children must be added in the order of
            // slot.colliders.
            slot.colliders[i]->childIndex = static_cast<int>(i);
        }
        compound->calculateLocalInertia(1.0f, unitInertia);
        shape = compound.get();
        slot.compound = std::move(compound);
    }
    slot.unitInertia = unitInertia;
    slot.body->setCollisionShape(shape);
    // Bullet's frame is the centre of mass, so centreOffset is applied on the right of the
    // object's frame. BodyPose and WriteBody take it off again with the inverse.
    PlaceBody(*slot.body, FrameOf(Pose{pose.position, pose.rotation, Vector3::one}) * slot.centreOffset);
    ApplyBodySettings(slot);
    AddBodyToWorld(slot);
    // Joints on this body hold frames in its old centre-of-mass frame.
    for (JointSlot* j : slot.joints) QueueJoint(j);
}

void PhysicsScene::AddBodyToWorld(BodySlot& slot) {
    RemoveBodyFromWorld(slot);
    int group = 0;
    int mask = 0;
    FilterFor(slot, group, mask);
    btRigidBody& body = *slot.body;
    world_->addRigidBody(&body, group, mask);
    if (slot.rigidbody->isKinematic_) {
        // A kinematic body must not fall asleep, as Bullet works out speeds from movement just for
        // those awake.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // By force again, so that a body that was kinematic can leave DISABLE_DEACTIVATION. With
        // its timer at 0 it has to lie still for the full time before it sleeps.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    slot.inWorld = true;
    slot.membershipDirty = false;
}

void PhysicsScene::RemoveBodyFromWorld(BodySlot& slot) {
    if (!slot.inWorld) return;
    world_->removeRigidBody(slot.body.get());
    slot.inWorld = false;
}

void PhysicsScene::ApplyBodySettings(BodySlot& slot) {
    const Rigidbody& rb = *slot.rigidbody;
    btRigidBody& body = *slot.body;
    if (rb.isKinematic_) {
        // With a mass of 0 no force or contact moves the body; it goes where its transform goes.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::max(rb.mass_, 1e-7f);
        body.setMassProps(mass, slot.unitInertia * mass);
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    }
    // The world-space inertia is derived from the mass set above and from the rotation, so it is
    // refreshed after the change.
    body.updateInertiaTensor();
    if (rb.useGravity_) {
        // The flag decides whether the world may set this body's gravity later, for instance when
        // it is added again. The body's own value is set here as well, so the change counts from
        // the next step.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world_->getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // Gives 0 for a frozen axis and 1 for a free one: Bullet multiplies movement on that axis by
    // the factor.
    const auto frozen = [&](RigidbodyConstraints flag) { return HasAll(rb.constraints_, flag) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                   frozen(RigidbodyConstraints::FreezePositionY),
                                   frozen(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                    frozen(RigidbodyConstraints::FreezeRotationY),
                                    frozen(RigidbodyConstraints::FreezeRotationZ)));
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    ApplyDamping(slot);
    // A sleeping body would not show its new settings; outside the world there is nothing to wake,
    // and AddBodyToWorld does it later.
    if (slot.inWorld) body.activate(true);
}

void PhysicsScene::ApplyDamping(BodySlot& slot) {
    slot.body->setDamping(BulletDamping(slot.rigidbody->drag_, dampingStep_),
                          BulletDamping(slot.rigidbody->angularDrag_, dampingStep_));
}

Pose PhysicsScene::BodyPose(const BodySlot& slot) const {
    // Takes the centre-of-mass offset off to get the object's pose. Bullet frames have no scale,
    // so the last scale seen is used.
    const btTransform frame = slot.body->getCenterOfMassTransform() * slot.centreOffset.inverse();
    return {FromBt(frame.getOrigin()), FromBt(frame.getRotation()), slot.scale};
}

void PhysicsScene::TeleportBody(BodySlot& slot, Vector3 position, Quaternion rotation) {
    // Rounding or a caller may have left the rotation off unit length, which a rotation matrix
    // must not carry.
    rotation = Quaternion::Normalize(rotation);
    PlaceBody(*slot.body, FrameOf(Pose{position, rotation, Vector3::one}) * slot.centreOffset);
    if (slot.inWorld) {
        slot.body->activate(true);
        // Refreshes the box at once, so that a query before the next step finds the body at its
        // new place.
        world_->updateSingleAabb(slot.body.get());
    }
    Transform* t = slot.transform;
    WritePose(t, position, rotation);
    // Taken after the write, so the next sync does not see the teleport as a second, outside move.
    // Bodies further down have this transform in their own sums and do follow.
    slot.pathVersion = PathVersion(t, nullptr);
}

void PhysicsScene::MarkPending(BodySlot& slot) {
    if (slot.pending) return;
    slot.pending = true;
    pendingBodies_.push_back(&slot);
}

// A body's place is its depth and the nearest body above it; SortBodies works both out again for
// the bodies listed here.
void PhysicsScene::MarkPlaceStale(BodySlot& slot) {
    orderDirty_ = true;
    if (slot.placeStale) return;
    slot.placeStale = true;
    stalePlaces_.push_back(&slot);
}

BodySlot* PhysicsScene::RegisteredBodyOn(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* rb = ComponentCast<Rigidbody>(component.get());
        if (rb && rb->slot_) return rb->slot_;
    }
    return nullptr;
}

// A body added at `t` becomes the nearest body above the first bodies down each branch below it.
void PhysicsScene::MarkBodiesBelowStale(const Transform* t) {
    for (const Transform* child : t->children_) {
        if (BodySlot* b = RegisteredBodyOn(*child->gameObject())) MarkPlaceStale(*b);
        else MarkBodiesBelowStale(child);
    }
}

void PhysicsScene::FindPlace(BodySlot& b) {
    b.placeStale = false;
    int depth = 0;
    BodySlot* above = nullptr;
    // The walk goes on to the root after a body is found, because the depth counts every transform
    // above, not just those with bodies.
    for (const Transform* p = b.transform->parent(); p; p = p->parent()) {
        ++depth;
        if (above) continue;
        above = RegisteredBodyOn(*p->gameObject());
    }
    b.depth = depth;
    if (above == b.parentBody) return;
    if (b.parentBody) std::erase(b.parentBody->carried, &b);
    b.parentBody = above;
    if (above) above->carried.push_back(&b);
}

void PhysicsScene::SortBodies() {
    orderDirty_ = false;
    // Places come first, since the sort uses the depths they set.
    for (size_t i = 0; i < stalePlaces_.size(); ++i) FindPlace(*stalePlaces_[i]);
    stalePlaces_.clear();
    // Bodies by depth, each depth in the order of bodies_: a counting sort.
    int deepest = 0;
    for (const auto& b : bodies_) deepest = std::max(deepest, b->depth);
    // Two entries more than the deepest level, because counts are stored one place to the right.
    // Depths 0, 2, 0, 1 count as {0, 2, 1, 1} and sum to {0, 2, 3, 4}: depth 0 starts at 0, depth
    // 1 at 2 and depth 2 at 3.
    depthStarts_.assign(static_cast<size_t>(deepest) + 2, 0);
    size_t listed = 0;
    for (const auto& b : bodies_) {
        if (!b->rigidbody) continue;
        ++depthStarts_[static_cast<size_t>(b->depth) + 1];
        ++listed;
    }
    for (size_t d = 1; d < depthStarts_.size(); ++d) depthStarts_[d] += depthStarts_[d - 1];
    order_.resize(listed);
    for (const auto& b : bodies_) {
        if (!b->rigidbody) continue;
        // Taking the place and moving the start on keeps bodies of equal depth in the order of
        // bodies_.
        const size_t i = depthStarts_[static_cast<size_t>(b->depth)]++;
        order_[i] = b.get();
        b->orderIndex = i;
    }
    // One bit for each place in order_, rounded up to whole words: 70 bodies need 2.
    toWrite_.assign((order_.size() + 63) / 64, 0);
}

// ---------------------------------------------------------------- transforms -> Bullet

void PhysicsScene::SyncTransforms(bool checkLayers) {
    // Layers are compared just before a step, as they matter here for contacts; queries read the
    // current layer from the object. The global count of changes saves the pass when no layer
    // changed.
    if (checkLayers && GameObject::layerChanges() != layerChangesSeen_) {
        layerChangesSeen_ = GameObject::layerChanges();
        for (auto& c : colliders_) {
            if (!c->collider) continue;
            const int layer = c->gameObject->layer();
            if (layer == c->layer) continue;
            c->layer = layer;
            if (c->object)
                RefreshCollisionMask(*c->object, LayerBit(layer), LayerMaskBits(layer));
            else if (c->body && c->body->inWorld)
                AddBodyToWorld(*c->body);
        }
    }
    // Nothing moved since the last sync, which makes repeated queries in one frame cheap.
    if (Transform::globalVersion() == syncedVersion_) return;
    if (Transform::touchLogComplete() && !indexDirty_ && syncedVersion_ != ~uint64_t{0}) {
        // Only what moved since the last sync: a walking unit's query costs its own bodies, not the scene's.
        SyncMoved(Transform::touchLog());
    } else {
        for (BodySlot* b : order_) SyncBody(*b);
        for (auto& c : colliders_) {
            if (c->collider && c->object) SyncStatic(*c);
        }
        // Rebuilt after the full pass, so that later syncs can take the short way through the
        // touch log.
        if (indexDirty_) RebuildTransformIndex();
    }
    Transform::ResetTouchLog();
    syncedVersion_ = Transform::globalVersion();
}

void PhysicsScene::RebuildTransformIndex() {
    // A fresh stamp outdates the marks on all transforms at once. `entry` clears an old mark when
    // it first touches it, and readers ignore marks with another stamp.
    indexStamp_ = ++lastIndexStamp_;
    staticAt_.clear();
    auto entry = [this](Transform* t) -> Transform::PhysicsIndex& {
        if (t->physics_.stamp != indexStamp_) {
            t->physics_.body = nullptr;
            t->physics_.stamp = indexStamp_;
            t->physics_.statics = false;
            t->physics_.reaches = false;
        }
        return t->physics_;
    };
    // The hierarchy above an indexed transform is marked as reaching it; any change to the hierarchy
    // under a body or collider makes it indexed again before the marks are read.
    auto reach = [&](Transform* t) {
        // Climbing stops at the first ancestor already marked, since everything above it was
        // marked then too. Siblings therefore share the cost of their common path.
        for (Transform* a = t; a && !(a->physics_.stamp == indexStamp_ && a->physics_.reaches); a = a->parent_)
            entry(a).reaches = true;
    };
    for (BodySlot* b : order_) {
        if (b->rigidbody && b->transform) {
            entry(b->transform).body = b;
            reach(b->transform);
        }
    }
    for (auto& c : colliders_) {
        if (c->collider && c->object && c->transform) {
            entry(c->transform).statics = true;
            reach(c->transform);
            staticAt_[c->transform].push_back(c.get());
        }
    }
    indexDirty_ = false;
}

// For a moved transform, brings the nearest body at or above it up to date, then walks down to the
// bodies and static colliders below. The touch log may name a transform and its ancestor
// separately; the walk number keeps a subtree from being gone through twice.
void PhysicsScene::SyncMoved(const std::vector<Transform*>& moved) {
    // A transform moved twice, or below another that moved, was brought up to date with it: bringing
    // a body up to date again before anything moves changes nothing, so it is not walked again.
    const uint64_t walk = ++lastWalk_;
    std::vector<const Transform*> stack;
    for (const Transform* t : moved) {
        if (t->physics_.walked == walk) continue;
        // The nearest body at or above: a moved child collider changes its compound.
        for (const Transform* a = t; a; a = a->parent()) {
            if (BodySlot* b = IndexedBody(a)) {
                SyncBody(*b);
                break;
            }
        }
        // Everything below moved with it.
        stack.assign(1, t);
        while (!stack.empty()) {
            const Transform* n = stack.back();
            stack.pop_back();
            if (n->physics_.walked == walk) continue;
            n->physics_.walked = walk;
            // A body on t itself was already handled by the upward search.
            if (n != t) {
                if (BodySlot* b = IndexedBody(n)) SyncBody(*b);
            }
            if (IndexedStatics(n)) {
                // The find needs no check for a missing entry: the statics mark is set in
                // RebuildTransformIndex together with the map entry.
                for (ColliderSlot* c : staticAt_.find(n)->second) {
                    if (c->collider && c->object) SyncStatic(*c);
                }
            }
            for (const Transform* child : n->children_) {
                // Branches with no body or static collider in them are skipped, so a large visual
                // hierarchy is not walked.
                if (child->physics_.stamp == indexStamp_ && child->physics_.reaches) stack.push_back(child);
            }
        }
    }
}

void PhysicsScene::SyncBody(BodySlot& slot) {
    if (!slot.rigidbody || !slot.inWorld) return;
    Transform* t = slot.transform;
    const uint64_t version = PathVersion(t, nullptr);
    if (version != slot.pathVersion) {
        slot.pathVersion = version;
        const Pose pose = WorldPose(t);
        // Scale is part of the shapes, so a new one means a full rebuild. That also places the
        // body and its children, hence the return.
        if (!SameScale(pose.scale, slot.scale)) {
            BuildBody(slot);
            return;
        }
        const btTransform frame = FrameOf(Pose{pose.position, pose.rotation, Vector3::one}) * slot.centreOffset;
        if (slot.rigidbody->isKinematic_) {
            slot.body->setWorldTransform(frame);  // Bullet works out the speed from the move
        } else {
            slot.body->setCenterOfMassTransform(frame);  // a teleport, keeping the speed
            slot.body->activate(true);
        }
        // Done here rather than left to the step, because queries need the right box and Bullet
        // does not refresh those of sleeping bodies.
        world_->updateSingleAabb(slot.body.get());
    }
    // Without a compound the body has no children to move: its shape, if it has one, sits on its
    // own object.
    if (!slot.compound) return;
    // Colliders on child objects move with their own transforms (animated limbs of a walking unit).
    auto* compound = static_cast<btCompoundShape*>(slot.compound.get());
    bool changed = false;
    for (ColliderSlot* c : slot.colliders) {
        const Transform* ct = c->transform;
        // Colliders on the body's own object cannot move relative to it.
        if (ct == t) continue;
        const uint64_t v = PathVersion(ct, t);
        if (v == c->pathVersion) continue;
        c->pathVersion = v;
        const Pose cp = WorldPose(ct);
        if (!SameScale(cp.scale, c->scale)) {
            BuildBody(slot);
            return;
        }
        const Pose bodyPose = WorldPose(t);
        const btTransform local = FrameOf(Pose{bodyPose.position, bodyPose.rotation, Vector3::one}).inverse() *
                                  ColliderFrame(*c->collider, cp);
        // Children are stored relative to the centre of mass, so the offset is taken off. The
        // centre itself stays where BuildBody put it, even though limbs have moved. Passing false
        // puts off the compound's box, which is worked out once after the loop.
        compound->updateChildTransform(c->childIndex, slot.centreOffset.inverse() * local, false);
        changed = true;
    }
    if (changed) {
        compound->recalculateLocalAabb();
        slot.body->activate(true);
        world_->updateSingleAabb(slot.body.get());
    }
}

void PhysicsScene::SyncStatic(ColliderSlot& slot) {
    const Transform* t = slot.transform;
    const uint64_t version = PathVersion(t, nullptr);
    if (version == slot.pathVersion) return;
    slot.pathVersion = version;
    const Pose pose = WorldPose(t);
    if (!SameScale(pose.scale, slot.scale)) {
        BuildStatic(slot);
        return;
    }
    slot.object->setWorldTransform(ColliderFrame(*slot.collider, pose));
    // Static objects are marked as sleeping and do not get their boxes refreshed by the step, so a
    // moved one has to ask for it.
    world_->updateSingleAabb(slot.object.get());
}

// ---------------------------------------------------------------- joints

void PhysicsScene::ReleaseJointConstraint(JointSlot& slot) {
    if (!slot.constraint) return;
    // The constraint refers to both bodies, so it leaves the world before it is freed, and before
    // either body is.
    world_->removeConstraint(slot.constraint.get());
    for (BodySlot* b : {slot.own, slot.connected}) {
        if (!b) continue;
        Erase(b->joints, &slot);
        // A body asleep while held by the joint would otherwise stay hanging where it was.
        if (b->inWorld) b->body->activate(true);
    }
    slot.constraint.reset();
    slot.own = nullptr;
    slot.connected = nullptr;
}

void PhysicsScene::BuildJoint(JointSlot& slot) {
    // Makes a rebuild start clean: without it the slot would be listed twice on its bodies.
    ReleaseJointConstraint(slot);
    Joint& joint = *slot.joint;
    Rigidbody* ownBody = joint.GetComponent<Rigidbody>();
    BodySlot* own = ownBody ? ownBody->slot_ : nullptr;
    if (!own || !own->inWorld) {
        if (!slot.warned) Debug::LogWarningf("The joint on '{}' has no Rigidbody of its own to join", joint.name());
        slot.warned = true;
        return;
    }
    BodySlot* other = nullptr;
    if (joint.connectedBodySet_) {
        Rigidbody* connected = joint.connectedBody();
        // A body was connected but is gone or not ready, so the joint stays free instead of
        // pinning to the world. There is no warning, because the body may still arrive;
        // BuildJoints then tries again.
        if (!connected || !connected->slot_ || !connected->slot_->inWorld || connected->IsDestroying()) return;
        other = connected->slot_;
        if (other == own) {
            if (!slot.warned) Debug::LogWarningf("The joint on '{}' is connected to its own body", joint.name());
            slot.warned = true;
            return;
        }
    }
    // The joint frame in the world: at the anchor, its Z along the hinge axis.
    const Pose pose = WorldPose(joint.transform());
    const Vector3 anchor = pose.position + pose.rotation * Vector3::Scale(pose.scale, joint.anchor());
    Vector3 axis = (pose.rotation * joint.axis()).normalized();
    // An axis of length 0 has no direction, so the object's right side is used, as for the default
    // axis.
    if (axis == Vector3::zero) axis = pose.rotation * Vector3::right;
    btVector3 z = ToBt(axis);
    btVector3 x;
    btVector3 y;
    // Fills x and y with two directions at right angles to z and to each other; which way they
    // point does not matter.
    btPlaneSpace1(z, x, y);
    btTransform frame;
    frame.setOrigin(ToBt(anchor));
    // setValue takes rows, so x, y and z end up as the columns of the basis.
    frame.getBasis().setValue(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    // Both frames describe the same world frame, each seen from its own body. That makes the
    // present pose the rest pose, with the hinge angle starting at 0. Without a second body the
    // world itself is the other side.
    const btTransform frameA = own->body->getCenterOfMassTransform().inverse() * frame;
    const btTransform frameB = other ? other->body->getCenterOfMassTransform().inverse() * frame : frame;

    if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
        // Body A is the joint's own, so Bullet's hinge angle is this body's turn relative to the other.
        auto constraint = other ? std::make_unique<LimitedHinge>(*own->body, *other->body, frameA, frameB, false)
                                : std::make_unique<LimitedHinge>(*own->body, frameA, false);
        ApplyHingeLimits(*hinge, *constraint);
        slot.constraint = std::move(constraint);
    } else {
        // Bullet's shared fixed body stands in for the world; frameB is then the world frame as it
        // is.
        btRigidBody& b = other ? *other->body : btTypedConstraint::getFixedBody();
        slot.constraint = std::make_unique<btFixedConstraint>(*own->body, b, frameA, frameB);
    }
    // Bullet's second argument turns collisions between the joined bodies off, so the setting is
    // inverted.
    world_->addConstraint(slot.constraint.get(), !joint.enableCollision_);
    slot.own = own;
    slot.connected = other;
    // Listed on both bodies, so that removing or rebuilding either one reaches the joint.
    own->joints.push_back(&slot);
    if (other) other->joints.push_back(&slot);
    own->body->activate(true);
    if (other) other->body->activate(true);
}

// ---------------------------------------------------------------- the step

void PhysicsScene::ApplyPending(BodySlot& slot) {
    slot.pending = false;
    if (!slot.rigidbody || !slot.inWorld) return;
    btRigidBody& body = *slot.body;
    const bool kinematic = slot.rigidbody->isKinematic_;
    if (slot.hasMovePosition || slot.hasMoveRotation) {
        const Pose current = BodyPose(slot);
        // A move may give just a position or just a rotation; the other half comes from the body's
        // present pose.
        const Vector3 p = slot.hasMovePosition ? slot.movePosition : current.position;
        const Quaternion q = Quaternion::Normalize(slot.hasMoveRotation ? slot.moveRotation : current.rotation);
        const btTransform target = FrameOf(Pose{p, q, Vector3::one}) * slot.centreOffset;
        if (kinematic) {
            // Only the world transform: Bullet sweeps the body there and gives it the speed to push.
            body.setWorldTransform(target);
            DynamicsWorld::markBoxStale(body);
            Transform* t = slot.transform;
            // The transform is written now, so bodies and colliders below it see the move. Taking
            // the path version afterwards keeps the next sync from reading it as an outside
            // change.
            WritePose(t, p, q);
            slot.pathVersion = PathVersion(t, nullptr);
        } else {
            // Setting both transforms makes this a jump; the body's velocity is left as it was.
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            body.activate(true);
        }
        slot.hasMovePosition = false;
        slot.hasMoveRotation = false;
    }
    if (slot.hasForces) {
        slot.hasForces = false;
        if (!kinematic) {
            body.applyCentralForce(slot.force);
            btVector3 torque = slot.torque;
            if (!slot.angularAcceleration.isZero()) {
                // Turns an acceleration into the torque that causes it, inertia times
                // acceleration. Bullet keeps the inverse inertia in world space, so it is inverted
                // back.
                torque += body.getInvInertiaTensorWorld().inverse() * slot.angularAcceleration;
            }
            body.applyTorque(torque);
            body.applyCentralImpulse(slot.impulse);
            body.applyTorqueImpulse(slot.angularImpulse);
            // A change of velocity ignores mass, so it is added directly. The factor is applied by
            // hand to keep frozen axes still.
            body.setAngularVelocity(body.getAngularVelocity() + slot.angularVelocityChange * body.getAngularFactor());
            body.activate(true);
        }
        // Cleared for a kinematic body too, so that forces it ignored do not act later if it
        // becomes dynamic.
        slot.force.setZero();
        slot.impulse.setZero();
        slot.torque.setZero();
        slot.angularImpulse.setZero();
        slot.angularAcceleration.setZero();
        slot.angularVelocityChange.setZero();
    }
}

void PhysicsScene::Step(float step) {
    // Damping was worked out for the old step length and would slow bodies by the wrong amount.
    if (step != dampingStep_) {
        dampingStep_ = step;
        for (auto& b : bodies_) {
            if (b->rigidbody) ApplyDamping(*b);
        }
    }
    // Moves and forces go in before the step, so that Bullet sees them in this one. ApplyPending
    // clears the pending flag, which lets a body be listed again afterwards.
    for (size_t i = 0; i < pendingBodies_.size(); ++i) ApplyPending(*pendingBodies_[i]);
    pendingBodies_.clear();
    UsePool();
    // Guards the Bullet call: a flush from inside it, for example by a query, trips the assertion
    // in FlushStructure.
    stepping_ = true;
    const uint64_t solvedBefore = world_->solvedSteps();
    const auto start = std::chrono::steady_clock::now();
    world_->stepSimulation(step, 0, step);  // no substeps: exactly one step of the engine's length
    bulletStepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stepping_ = false;
    WriteBack(world_->solvedSteps() != solvedBefore);
}

void PhysicsScene::UsePool() {
    const int threads = WorkerPool::Resolve(Physics::workerThreads());
    if (threads < 2) {
        pool_.reset();
    } else if (!pool_ || pool_->threads() != threads) {
        // The old pool is taken down before the new one is made, so the two sets of threads do not
        // exist together.
        pool_.reset();
        pool_ = std::make_unique<WorkerPool>(threads);
    }
    // Handed over on every step, so that neither the dispatcher nor the world keeps a pointer to a
    // pool that was just replaced.
    dispatcher_->SetPool(pool_.get());
    world_->SetPool(pool_.get());
}

void PhysicsScene::WriteBack(bool solved) {
    ++writeBacks_;
    // Place 70 is bit 6 of word 1: 70 >> 6 is 1 and 70 & 63 is 6.
    const auto mark = [this](const BodySlot& b) { toWrite_[b.orderIndex >> 6] |= uint64_t{1} << (b.orderIndex & 63); };
    if (solved) {
        // A body at rest is in no island Bullet solved, and it moves only when one of these moves it.
        const btAlignedObjectArray<btCollisionObject*>& awake = world_->solvedBodies();
        for (int i = 0; i < awake.size(); ++i) {
            const btRigidBody* body = btRigidBody::upcast(awake[i]);
            const auto* slot = body ? static_cast<const BodySlot*>(body->getUserPointer()) : nullptr;
            // Confirms that the slot really holds that place in order_ before its bit is set.
            if (slot && slot->orderIndex < order_.size() && order_[slot->orderIndex] == slot) mark(*slot);
        }
    } else {
        for (const BodySlot* b : order_) mark(*b);
    }
    writtenNow_.clear();
    // Lowest place first: parents before the bodies they carry, which are marked as their parent is
    // written and always sit further on (deeper in the hierarchy).
    for (size_t w = 0; w < toWrite_.size(); ++w) {
        // The word is read again each time round, since writing a body can mark carried ones in
        // the same word.
        while (toWrite_[w] != 0) {
            const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(toWrite_[w]));
            // Clears the lowest set bit, the one just read: 1100 in binary becomes 1000.
            toWrite_[w] &= toWrite_[w] - 1;
            BodySlot& b = *order_[i];
            // A body that was not written did not move, so nothing it carries needs a look on its
            // account.
            if (!WriteBody(b)) continue;
            writtenNow_.push_back(&b);
            for (const BodySlot* c : b.carried) {
                assert(c->orderIndex > i);
                mark(*c);
            }
        }
    }
    // Taken after all the writes, so that poses set by the physics itself do not come back as
    // outside moves at the next sync.
    for (BodySlot* b : writtenNow_) b->pathVersion = PathVersion(b->transform, nullptr);
    Transform::ResetTouchLog();  // the poses just written are the world's own
    syncedVersion_ = Transform::globalVersion();
}

bool PhysicsScene::WriteBody(BodySlot& b) {
    if (!b.rigidbody || !b.inWorld) return false;
    BodySlot* above = b.parentBody;
    // The number of the current write-back tells a parent written just now from one written in an
    // earlier step.
    const bool parentWritten = above && above->writtenStep == writeBacks_;
    Transform* t = b.transform;
    if (b.rigidbody->isKinematic_) {
        // Carried by a body above it: follow, as it would follow any moved transform.
        if (!parentWritten) return false;
        b.writtenStep = writeBacks_;
        // Read through the hierarchy, which already holds the parent's new pose. Just the world
        // transform is set below, so Bullet gives the body the speed of being carried.
        b.writtenPose = WorldPose(t);
        b.body->setWorldTransform(FrameOf(b.writtenPose) * b.centreOffset);
        DynamicsWorld::markBoxStale(*b.body);
        return true;
    }
    // A resting body is written anyway when the body above it moved it through the hierarchy.
    if (!parentWritten && !b.body->isActive()) return false;
    const btTransform frame = b.body->getCenterOfMassTransform() * b.centreOffset.inverse();
    const Vector3 position = FromBt(frame.getOrigin());
    const Quaternion rotation = FromBt(frame.getRotation());
    // The usual ragdoll: hanging straight from the body above, whose pose was just written.
    const Pose* parentPose = parentWritten && t->parent() == above->transform ? &above->writtenPose : nullptr;
    WritePose(t, position, rotation, parentPose);
    b.writtenPose =
        Pose{position, rotation, parentPose ? Vector3::Scale(parentPose->scale, t->localScale()) : b.scale};
    b.writtenStep = writeBacks_;
    return true;
}

// ---------------------------------------------------------------- counts

int PhysicsScene::bodyCount() {
    // Flushes so that queued additions and removals are counted; like a query, it must not be
    // called inside a step.
    Flush();
    int n = 0;
    for (const auto& b : bodies_) n += b->inWorld ? 1 : 0;
    return n;
}

int PhysicsScene::staticColliderCount() {
    Flush();
    int n = 0;
    for (const auto& c : colliders_) n += c->object ? 1 : 0;
    return n;
}

int PhysicsScene::jointCount() {
    Flush();
    int n = 0;
    // Counts joints that hold, so one still waiting for a body is left out.
    for (const auto& j : joints_) n += j->constraint ? 1 : 0;
    return n;
}

}  // namespace bw::detail
