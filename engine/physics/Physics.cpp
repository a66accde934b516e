/*
 * Answers overlap, ray and sphere-sweep queries against the Bullet world, and holds the
 * process-wide gravity and layer rules. A query first flushes the scene so that queued changes
 * count, then lets a collector gather raw hits, maps the struck shapes back to colliders through
 * their user pointers, and sorts the result into a fixed order without duplicates. The layer
 * matrix carries a version number, which the scene compares with its own copy at a flush to learn
 * that its collision filters are out of date.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld_local.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// Contact points this far apart still count as touching (Bullet reports a hair's breadth either way).
constexpr float kTouchTolerance = 0.0001f;

// One mask per layer: bit b of collidesWith[a] is set while a and b collide. Both halves of a pair
// are written together, so the matrix stays symmetric and either row may be read.
struct Rules {
    std::array<uint32_t, 32> collidesWith;
    uint64_t version = 0;
    Vector3 gravity = kDefaultGravity;
    Rules() { collidesWith.fill(0xFFFFFFFFu); }
};

// Built on the first call, so static initialisers elsewhere can reach the rules in whatever order
// they run.
Rules& TheRules() {
    static Rules rules;
    return rules;
}

// The version goes up rather than back to 0, so a scene comparing versions sees the reset as a
// change. Gravity is just stored here; a scene reads it when it is constructed.
const bool kRulesReset = StaticReset::Register("Physics", [] {
    Rules& r = TheRules();
    r.collidesWith.fill(0xFFFFFFFFu);
    ++r.version;
    r.gravity = kDefaultGravity;
});

// Guards both the array lookups and the shifts: shifting a 32-bit value by 32 or more is
// undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// The collider behind a leaf shape, if a query with this mask may report it.
Collider* Reportable(const btCollisionShape* shape, uint32_t layerMask) {
    // MakeLeaf stores the collider's slot as the shape's user pointer. The slot outlives a removed
    // collider until the next flush, with its collider set to null.
    const auto* slot = static_cast<const detail::ColliderSlot*>(shape ? shape->getUserPointer() : nullptr);
    if (!slot || !slot->collider) return nullptr;
    Collider* c = slot->collider;
    if (c->IsDestroying() || c->gameObject()->IsDestroying()) return nullptr;
    // Example: a collider on layer 2 tests bit 4, which kDefaultRaycastLayers leaves out, so a
    // default raycast passes through it.
    const int layer = c->gameObject()->layer();
    if (!ValidLayer(layer) || (layerMask & (1u << layer)) == 0) return nullptr;
    return c;
}

// Null without a physics world, which makes the queries return nothing. Flush asserts that no step
// is running, so queries cannot be made from inside one.
detail::PhysicsScene* ReadyScene() {
    PhysicsWorld* physics = PhysicsWorld::Find();
    if (!physics) return nullptr;
    physics->scene().Flush();
    return &physics->scene();
}

// Bullet reports contact points, not objects, so one collider can come in several times; `found`
// keeps it once.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    uint32_t layerMask = 0;
    std::vector<Collider*> found;

    // Layers are read from each collider as it is now, so the broadphase lets everything through.
    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                             const btCollisionObjectWrapper* b, int /*partB*/, int /*indexB*/) override {
        // The distance is the gap between the surfaces and is negative when they overlap: a gap of
        // 0.00005 still counts, one of 0.001 does not.
        if (point.getDistance() > kTouchTolerance) return 0;
        // The probe can be on either side. The wrapper gives the child leaf of a compound, where
        // the object itself would give the whole compound, which has no collider slot.
        const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
        Collider* c = Reportable(other->getCollisionShape(), layerMask);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Projects p onto the line and clamps to the ends. With a = (0,0,0), b = (0,2,0) and p = (1,3,0),
// t is 6 / 4 = 1.5, clamped to 1, which gives b. A segment of no length gives a, as OverlapSphere
// needs.
Vector3 NearestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.sqrMagnitude();
    if (lengthSq <= 0.0f) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}

std::vector<Collider*> Overlap(detail::PhysicsScene& scene, btCollisionShape& shape, const btTransform& frame,
                               Vector3 from0, Vector3 from1, uint32_t layerMask) {
    // The probe is a temporary that is not added to the world; it borrows `shape`, which the
    // caller keeps alive for the call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(frame);
    OverlapCollector collector;
    collector.probe = &probe;
    collector.layerMask = layerMask;
    scene.world().contactTest(&probe, collector);

    struct Keyed {
        float distance;
        int64_t id;
        Collider* collider;
    };
    // Distances are worked out once, before sorting. The instance id settles ties, so the order
    // does not follow the one in which Bullet found the contacts.
    std::vector<Keyed> keyed;
    keyed.reserve(collector.found.size());
    for (Collider* c : collector.found) {
        const Vector3 centre = c->worldCenter();
        keyed.push_back({Vector3::Distance(centre, NearestOnSegment(centre, from0, from1)), c->GetInstanceID(), c});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.id < y.id;
    });
    std::vector<Collider*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.collider);
    return out;
}

// The collider behind a hit object's shape; for a compound, the child named by the hit.
const btCollisionShape* LeafShape(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                                  btTransform& frame) {
    const btCollisionShape* shape = object->getCollisionShape();
    frame = object->getWorldTransform();
    if (!shape->isCompound()) return shape;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // For a compound Bullet puts the child's index in m_triangleIndex. Without a usable index
    // there is no leaf to name, and the hit is dropped.
    const int child = info ? info->m_triangleIndex : -1;
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    frame = frame * compound->getChildTransform(child);
    return compound->getChildShape(child);
}

// The collider a cast struck, with the hit's normal turned into world space; null when the query may
// not report it.
Collider* Struck(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, uint32_t layerMask,
                 const btVector3& normal, bool normalInWorldSpace, btVector3& worldNormal) {
    btTransform frame;
    Collider* c = Reportable(LeafShape(object, info, frame), layerMask);
    // The frame filled in by LeafShape includes the child's own rotation, so a local normal needs
    // just its basis, not its origin.
    if (c) worldNormal = normalInWorldSpace ? normal : frame.getBasis() * normal;
    return c;
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    struct Hit {
        float fraction;
        Collider* collider;
        btVector3 normal;
    };
    uint32_t layerMask = 0;
    bool all = false;
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btVector3 normal;
        Collider* c = Struck(result.m_collisionObject, result.m_localShapeInfo, layerMask, result.m_hitNormalLocal,
                             normalInWorldSpace, normal);
        // Leaving the fraction as it was keeps a masked-out collider from shortening the ray and
        // hiding one behind it.
        if (!c) return m_closestHitFraction;
        hits.push_back({result.m_hitFraction, c, normal});
        // Bullet's hasHit() goes by this pointer.
        m_collisionObject = result.m_collisionObject;
        // Just past the nearest hit, so that a hit at the same distance still comes in to break the tie.
        if (!all) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction + 1e-6f);
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, uint32_t layerMask, bool all) {
    std::vector<RaycastHit> out;
    detail::PhysicsScene* scene = ReadyScene();
    const Vector3 direction = ray.direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!scene || !(maxDistance > 0.0f) || direction == Vector3::zero) return out;
    // The default distance is infinity, which would give no usable end point, so it is cut to a
    // finite length.
    const float length = std::min(maxDistance, Physics::kMaxRayDistance);
    const btVector3 from = detail::ToBt(ray.origin);
    const btVector3 to = detail::ToBt(ray.origin + direction * length);
    RayCollector collector;
    collector.layerMask = layerMask;
    collector.all = all;
    scene->world().rayTest(from, to, collector);
    auto& hits = collector.hits;
    std::sort(hits.begin(), hits.end(), [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // A collider struck twice (a compound's children overlap) counts once, at its nearest point.
    std::vector<Collider*> seen;
    for (const auto& h : hits) {
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        seen.push_back(h.collider);
        RaycastHit hit;
        hit.collider = h.collider;
        // Fractions are shares of the cut length, not of maxDistance: 0.25 on a ray of length 200
        // is a distance of 50.
        hit.distance = h.fraction * length;
        hit.point = ray.origin + direction * hit.distance;
        hit.normal = detail::FromBt(h.normal).normalized();
        out.push_back(hit);
        // The hits are sorted, so the first one is the nearest and is all Raycast needs.
        if (!all) break;
    }
    return out;
}

// Gathers hits in the order Bullet meets them; SphereCastAll does the sorting. The leaves are
// convex shapes, for which Bullet gives m_hitPointLocal in world space despite its name, so the
// point is kept as it comes.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        float fraction;
        Collider* collider;
        btVector3 point;
        btVector3 normal;
    };
    uint32_t layerMask = 0;
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal;
        Collider* c = Struck(result.m_hitCollisionObject, result.m_localShapeInfo, layerMask, result.m_hitNormalLocal,
                             normalInWorldSpace, normal);
        if (!c) return m_closestHitFraction;
        hits.push_back({result.m_hitFraction, c, result.m_hitPointLocal, normal});
        return m_closestHitFraction;  // keep sweeping: every collider on the way is wanted
    }
};

}  // namespace

namespace detail {
// PhysicsScene.cpp declares this by hand, so the two signatures must be kept alike.
uint64_t LayerMatrixVersion() { return TheRules().version; }
}  // namespace detail

Vector3 Physics::gravity() { return TheRules().gravity; }

void Physics::SetGravity(Vector3 gravity) {
    TheRules().gravity = gravity;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->scene().SetGravity(gravity);
}

// Example: ignoring 8 and 9 clears bit 0x200 in row 8 and bit 0x100 in row 9. The same layer given
// twice works too, as both writes then touch one bit.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogErrorf("IgnoreLayerCollision: layer numbers must be 0 to 31, not {} and {}", layer1, layer2);
        return;
    }
    Rules& r = TheRules();
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    const uint32_t before1 = r.collidesWith[static_cast<size_t>(layer1)];
    const uint32_t before2 = r.collidesWith[static_cast<size_t>(layer2)];
    if (ignore) {
        r.collidesWith[static_cast<size_t>(layer1)] &= ~bit2;
        r.collidesWith[static_cast<size_t>(layer2)] &= ~bit1;
    } else {
        r.collidesWith[static_cast<size_t>(layer1)] |= bit2;
        r.collidesWith[static_cast<size_t>(layer2)] |= bit1;
    }
    // The version rises only on a real change, because a new version makes the scene take its
    // objects out of the broadphase and add them again. Repeating a call therefore costs nothing
    // there.
    if (before1 != r.collidesWith[static_cast<size_t>(layer1)] ||
        before2 != r.collidesWith[static_cast<size_t>(layer2)]) {
        ++r.version;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (TheRules().collidesWith[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

// A layer out of range collides with everything, in line with GetIgnoreLayerCollision, which
// reports such a pair as not ignored.
uint32_t Physics::CollisionMaskOf(int layer) {
    return ValidLayer(layer) ? TheRules().collidesWith[static_cast<size_t>(layer)] : 0xFFFFFFFFu;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, uint32_t layerMask) {
    detail::PhysicsScene* scene = ReadyScene();
    if (!scene || !(radius >= 0.0f)) return {};
    // A radius of 0 is allowed as a point query; it is raised a little so that Bullet has a sphere
    // with some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform frame(btQuaternion::getIdentity(), detail::ToBt(position));
    return Overlap(*scene, sphere, frame, position, position, layerMask);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, uint32_t layerMask) {
    detail::PhysicsScene* scene = ReadyScene();
    if (!scene || !(radius >= 0.0f)) return {};
    const Vector3 axis = point1 - point0;
    const float length = axis.magnitude();
    // Bullet's capsule stands on Y; turn it onto the segment.
    const btQuaternion turn =
        length > 1e-6f ? shortestArcQuat(btVector3(0, 1, 0), detail::ToBt(axis / length)) : btQuaternion::getIdentity();
    // Bullet's height is the distance between the end centres, so the length goes in unchanged:
    // points 2 apart with radius 0.5 make a capsule 3 long. Equal points leave the turn at
    // identity and make a sphere.
    btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    const btTransform frame(turn, detail::ToBt((point0 + point1) * 0.5f));
    return Overlap(*scene, capsule, frame, point0, point1, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    auto hits = Cast(ray, maxDistance, layerMask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    return Cast(ray, maxDistance, layerMask, true);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               uint32_t layerMask) {
    std::vector<RaycastHit> out;
    detail::PhysicsScene* scene = ReadyScene();
    const Vector3 heading = direction.normalized();
    // Unlike the overlaps, a sweep refuses a radius of 0.
    if (!scene || !(radius > 0.0f) || !(maxDistance > 0.0f) || heading == Vector3::zero) return out;
    const float length = std::min(maxDistance, kMaxRayDistance);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBt(origin + heading * length));
    SweepCollector collector;
    collector.layerMask = layerMask;
    scene->world().convexSweepTest(&sphere, from, to, collector);
    auto& hits = collector.hits;
    std::sort(hits.begin(), hits.end(), [](const SweepCollector::Hit& a, const SweepCollector::Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // Already inside at the start: the sweep cannot say where it would touch, so the collider is left
    // out, as a ray starting inside a collider does not strike it.
    const std::vector<Collider*> inside = OverlapSphere(origin, radius, layerMask);
    std::vector<Collider*> seen;
    for (const auto& h : hits) {
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        seen.push_back(h.collider);
        // Checked against an overlap at the start position, made with the same radius and mask as
        // the sweep.
        if (std::find(inside.begin(), inside.end(), h.collider) != inside.end()) continue;
        RaycastHit hit;
        hit.collider = h.collider;
        // The fraction is measured along the centre's path: 0.5 of a 10 metre sweep is 5.
        hit.distance = h.fraction * length;
        hit.point = detail::FromBt(h.point);
        hit.normal = detail::FromBt(h.normal).normalized();
        out.push_back(hit);
    }
    return out;
}

}  // namespace bw
