// One world two ways: 500 ragdolls of 6 colliders joined by limited hinges, dropped from staggered
// heights onto a ground slab. BM_RagdollWorld_Engine builds it from game objects and steps the engine's
// frame loop (one fixed step per frame); BM_RagdollWorld_Bullet builds the same bodies, shapes, masses,
// damping and hinges straight on Bullet and steps it. Both run the same 150 steps (3 s, fall and
// landing) from a fresh world, so their times per step compare like for like. The engine layer should
// cost at most 1.2 times bare Bullet.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace bw {
namespace {

// Fills the 25-wide grid of PelvisOf with 20 full rows, and makes 3,000 moving bodies and 2,500
// hinges.
constexpr int kRagdolls = 500;
constexpr int kSteps = 150;
constexpr float kStep = 0.02f;
constexpr float kPartMass = 11.0f;  // 70 kg over 6 parts, as the game divides it
// In degrees, as the engine's joint takes it; the Bullet side converts it to radians.
constexpr float kLimitMax = 50.0f;

enum class Shape { Box, Sphere, Capsule };

// One row of the table that both builders read, so a change to kParts alters the two worlds alike.
struct Part {
    Shape shape;
    Vector3 size;    // box: edges; sphere: x is the radius; capsule: x radius, y height (along Y)
    // Must be lower than the part's own index: BuildEngineWorld looks the parent up among the
    // objects it has already made.
    int parent;      // index of the part it hangs from, -1 for the pelvis
    Vector3 offset;  // from the parent part's centre
    Vector3 anchor;  // the hinge, in this part's frame
    Vector3 axis;
};

// Pelvis, chest, head, two arms and a tail.
const std::array<Part, 6> kParts = {{
    {Shape::Box, {0.5f, 0.3f, 0.3f}, -1, {0, 0, 0}, {}, {}},
    {Shape::Box, {0.5f, 0.4f, 0.3f}, 0, {0, 0.4f, 0}, {0, -0.2f, 0}, {1, 0, 0}},
    {Shape::Sphere, {0.15f, 0, 0}, 1, {0, 0.35f, 0}, {0, -0.15f, 0}, {1, 0, 0}},
    {Shape::Capsule, {0.07f, 0.5f, 0}, 1, {-0.35f, 0, 0}, {0, 0.2f, 0}, {0, 0, 1}},
    {Shape::Capsule, {0.07f, 0.5f, 0}, 1, {0.35f, 0, 0}, {0, 0.2f, 0}, {0, 0, 1}},
    {Shape::Capsule, {0.08f, 0.6f, 0}, 0, {0, -0.45f, 0}, {0, 0.25f, 0}, {1, 0, 0}},
}};

// A 25 x 20 grid, 2.5 m apart, pelvises 1 to 10 metres up so landings spread over the run.
Vector3 PelvisOf(int ragdoll) {
    // Ragdoll 37 is in row 1, column 12, and 37 % 7 is 2, so its pelvis is at (0, 4, -22.5). The
    // grid spans -30 to 30 by -25 to 22.5, well inside the ground slab. At the lowest start, 1 m,
    // the tail still ends 0.25 m above the ground.
    const int row = ragdoll / 25;
    const int column = ragdoll % 25;
    return {static_cast<float>(column) * 2.5f - 30.0f, 1.0f + static_cast<float>(ragdoll % 7) * 1.5f,
            static_cast<float>(row) * 2.5f - 25.0f};
}

Vector3 PartCentre(int ragdoll, size_t part) {
    // Adds the offsets up the parent chain until -1. The head gets 0.35 + 0.4 + 0, which is 0.75 m
    // above its pelvis. Plain addition is enough because all parts start unrotated.
    Vector3 p = kParts[part].offset;
    for (int up = kParts[part].parent; up >= 0; up = kParts[static_cast<size_t>(up)].parent)
        p += kParts[static_cast<size_t>(up)].offset;
    return PelvisOf(ragdoll) + p;
}

// ---------------------------------------------------------------- through engine/physics

void BuildEngineWorld() {
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    for (int r = 0; r < kRagdolls; ++r) {
        std::array<GameObject*, kParts.size()> objects{};
        for (size_t i = 0; i < kParts.size(); ++i) {
            const Part& part = kParts[i];
            GameObject* o = GameObject::Create("part");
            if (part.parent >= 0)
                o->transform()->SetParent(objects[static_cast<size_t>(part.parent)]->transform(), false);
            // PartCentre already includes the parents' offsets, so this is a world position and is
            // set after parenting.
            o->transform()->SetPosition(PartCentre(r, i));
            switch (part.shape) {
                case Shape::Box:
                    o->AddComponent<BoxCollider>()->SetSize(part.size);
                    break;
                case Shape::Sphere:
                    o->AddComponent<SphereCollider>()->SetRadius(part.size.x);
                    break;
                case Shape::Capsule: {
                    auto* c = o->AddComponent<CapsuleCollider>();
                    c->SetRadius(part.size.x);
                    c->SetHeight(part.size.y);
                    break;
                }
            }
            o->AddComponent<Rigidbody>()->SetMass(kPartMass);
            objects[i] = o;
        }
        // Starts at 1 because the pelvis has no parent to hang from; its -1 would index outside
        // the array.
        for (size_t i = 1; i < kParts.size(); ++i) {
            auto* hinge = objects[i]->AddComponent<HingeJoint>();
            hinge->SetAnchor(kParts[i].anchor);
            hinge->SetAxis(kParts[i].axis);
            hinge->SetConnectedBody(objects[static_cast<size_t>(kParts[i].parent)]->GetComponent<Rigidbody>());
            hinge->SetLimits({0.0f, kLimitMax});
            hinge->SetUseLimits(true);
        }
    }
}

void BM_RagdollWorld_Engine(benchmark::State& state) {
    for (auto _ : state) {
        // Timing is already running when an iteration begins, so it is paused around building and
        // tearing down. Only the loop of kSteps is measured.
        state.PauseTiming();
        auto world = std::make_unique<World>();
        // The fixed step equals the frame time passed to Step, which gives one physics step per
        // frame, as on the Bullet side.
        Time::SetFixedDeltaTime(kStep);
        BuildEngineWorld();
        world->Step(kStep);  // builds the Bullet world; not part of the per-step cost
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kStep);
        state.PauseTiming();
        // Read while the world still exists; the reset below takes it down.
        state.counters["bodies"] = PhysicsWorld::Get().bodyCount();
        state.counters["joints"] = PhysicsWorld::Get().jointCount();
        world.reset();
        state.ResumeTiming();
    }
    // The flags turn the step count into seconds per step. If 3 iterations took 0.9 s, that is 450
    // steps in 0.9 s, inverted to 0.002 s.
    state.counters["perStep"] = benchmark::Counter(
        static_cast<double>(kSteps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RagdollWorld_Engine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- straight on Bullet

// Settings the engine gives its bodies, repeated here so both worlds behave the same.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
float AngularDamping() {
    // The engine's drag scales the spin by 1 / (1 + drag * step) on each step, while Bullet scales
    // it by (1 - damping) to the power of the step. Solving for damping gives 1 - (1 / 1.001)^50,
    // about 0.0488.
    const float perStep = 1.0f / (1.0f + 0.05f * kStep);  // angular drag 0.05
    return 1.0f - std::pow(perStep, 1.0f / kStep);
}

// The member order matters. The world points to the four objects above it, and bodies point to
// their shapes and motion states, so each is declared after what it uses and destroyed before it.
struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    BulletWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_erp2 = 0.8f;
        // Bullet boxes take half extents, so this is the same 100 x 1 x 100 slab as the engine's,
        // with its top at height 0.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(50, 0.5f, 50)));
        AddBody(*shapes.back(), 0.0f, btVector3(0, -0.5f, 0));
        for (int r = 0; r < kRagdolls; ++r) AddRagdoll(r);
    }

    ~BulletWorld() {
        // The members below world are destroyed before it, so they are detached here while they
        // still exist. Otherwise the world's own destructor would reach freed bodies. Joints go
        // first because each refers to two bodies.
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    // Mass 0 makes a static body and leaves its inertia at zero. The returned reference stays
    // valid as bodies grows, because the vector moves only the owning pointers; AddRagdoll depends
    // on that.
    btRigidBody& AddBody(btCollisionShape& shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), &shape, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies.back();
        body.setDamping(0.0f, AngularDamping());
        body.setSleepingThresholds(kSleepLinear, kSleepAngular);
        world.addRigidBody(&body);
        return body;
    }

    void AddRagdoll(int r) {
        std::array<btRigidBody*, kParts.size()> parts{};
        for (size_t i = 0; i < kParts.size(); ++i) {
            const Part& part = kParts[i];
            switch (part.shape) {
                case Shape::Box: {
                    const btVector3 half(part.size.x * 0.5f, part.size.y * 0.5f, part.size.z * 0.5f);
                    auto box = std::make_unique<btBoxShape>(half);
                    // Caps the collision margin at half the smallest half extent. For these boxes
                    // that is min(0.04, 0.075), so 0.04; only a box thinner than 0.16 would get
                    // less.
                    box->setMargin(std::min(0.04f, half[half.minAxis()] * 0.5f));
                    shapes.push_back(std::move(box));
                    break;
                }
                case Shape::Sphere:
                    shapes.push_back(std::make_unique<btSphereShape>(part.size.x));
                    break;
                case Shape::Capsule:
                    // Part height counts the round ends, but Bullet's is the distance between the
                    // cap centres. An arm becomes 0.5 - 2 * 0.07 = 0.36. The max stops a capsule
                    // shorter than its diameter from going negative.
                    shapes.push_back(
                        std::make_unique<btCapsuleShape>(part.size.x, std::max(part.size.y - 2 * part.size.x, 0.0f)));
                    break;
            }
            const Vector3 c = PartCentre(r, i);
            parts[i] = &AddBody(*shapes.back(), kPartMass, btVector3(c.x, c.y, c.z));
        }
        for (size_t i = 1; i < kParts.size(); ++i) {
            const Part& part = kParts[i];
            btRigidBody& own = *parts[i];
            btRigidBody& upper = *parts[static_cast<size_t>(part.parent)];
            btVector3 z(part.axis.x, part.axis.y, part.axis.z);
            btVector3 x;
            btVector3 y;
            // A Bullet hinge turns about the z axis of its frame, so the part's axis becomes z and
            // this finds two directions square to it.
            btPlaneSpace1(z, x, y);
            btTransform frame;
            // Adding the anchor without rotating it works only because the body has just been
            // placed unrotated.
            frame.setOrigin(own.getCenterOfMassPosition() + btVector3(part.anchor.x, part.anchor.y, part.anchor.z));
            // setValue takes rows, so the three axes are interleaved to end up as columns.
            frame.getBasis().setValue(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
            // The one world frame is expressed in each body's own space, so both halves of the
            // hinge coincide at the start and the angle begins at 0, the lower limit.
            auto hinge =
                std::make_unique<btHingeConstraint>(own, upper, own.getCenterOfMassTransform().inverse() * frame,
                                                    upper.getCenterOfMassTransform().inverse() * frame, false);
            hinge->setLimit(0.0f, kLimitMax * 3.14159265f / 180.0f, 0.9f, 1.0f, 0.0f);
            // The flag turns off collision between the two linked bodies. Head and tail start
            // exactly touching their parents, so contacts there would work against the hinges.
            world.addConstraint(hinge.get(), true);
            joints.push_back(std::move(hinge));
        }
    }
};

void BM_RagdollWorld_Bullet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bullet = std::make_unique<BulletWorld>();
        // With 0 substeps Bullet advances once by exactly the time given, with no accumulator.
        // This first step is left untimed, like the engine's.
        bullet->world.stepSimulation(kStep, 0, kStep);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) bullet->world.stepSimulation(kStep, 0, kStep);
        state.PauseTiming();
        // Leaves out the ground slab, which is the first entry in bodies.
        state.counters["bodies"] = static_cast<double>(bullet->bodies.size() - 1);
        state.counters["joints"] = static_cast<double>(bullet->joints.size());
        bullet.reset();
        state.ResumeTiming();
    }
    state.counters["perStep"] = benchmark::Counter(
        static_cast<double>(kSteps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RagdollWorld_Bullet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace bw
