// A physics step shared between threads must give what one thread gives, to the bit: the same scene
// is run with one thread and with four, and every body's pose and velocities are compared each step.
#include "PhysicsScenery.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld_local.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::HeadlessWorld;
using test::SpawnBall;
using test::SpawnBox;
using test::SpawnGround;

struct Trace {
    std::vector<std::vector<uint32_t>> steps;  // every body's pose and velocities, as bits, per step
    uint64_t spreadPasses = 0;
    uint64_t spreadSolves = 0;
};

void Append(std::vector<uint32_t>& out, const float* values, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], sizeof bits);
        out.push_back(bits);
    }
}

// A body of three colliders on children of its object: Bullet gives it a compound shape.
Rigidbody* SpawnCompound(HeadlessWorld& world, const std::string& name, Vector3 at) {
    GameObject* root = world.Spawn(name);
    root->transform()->SetPosition(at);
    root->AddComponent<BoxCollider>()->SetSize({0.6f, 0.3f, 0.3f});
    for (int side = -1; side <= 1; side += 2) {
        GameObject* arm = world.Spawn(name + "-arm", root);
        arm->transform()->SetLocalPosition({0.45f * static_cast<float>(side), 0.2f, 0.0f});
        auto* capsule = arm->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.12f);
        capsule->SetHeight(0.5f);
    }
    return root->AddComponent<Rigidbody>();
}

// A heap of boxes, balls and compound bodies, hinged chains with limits, and two kinematic slabs
// sliding under separate little stacks, so one kinematic body is touched by several islands. Bodies
// are destroyed and others dropped in as it runs, so contacts are made and let go mid-step.
Trace RunScene(int threads, int batchSize) {
    Physics::SetWorkerThreads(threads);
    HeadlessWorld world;
    SpawnGround(world);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 160; ++i) {
        const float x = static_cast<float>(i % 8) * 1.1f - 4.0f;
        const float z = static_cast<float>((i / 8) % 5) * 1.1f - 2.0f;
        const float y = 0.6f + static_cast<float>(i / 40) * 1.2f;
        const std::string name = "heap" + std::to_string(i);
        if (i % 4 == 0)
            bodies.push_back(SpawnCompound(world, name, {x, y, z}));
        else if (i % 4 == 1)
            bodies.push_back(SpawnBall(world, name, {x + 0.1f, y, z}, 0.4f));
        else
            bodies.push_back(SpawnBox(world, name, {x, y, z - 0.1f}, {0.7f, 0.5f, 0.6f}));
        bodies.back()->SetAngularVelocity({0.3f * static_cast<float>(i % 3), 0.2f, -0.1f * static_cast<float>(i % 5)});
    }
    for (int c = 0; c < 12; ++c) {
        Rigidbody* previous = nullptr;
        for (int l = 0; l < 4; ++l) {
            Rigidbody* link = SpawnBox(
                world, "chain", {-6.0f + static_cast<float>(l) * 0.65f, 1.0f + static_cast<float>(c) * 0.5f, 6.0f},
                {0.6f, 0.2f, 0.2f});
            if (previous) {
                auto* hinge = link->gameObject()->AddComponent<HingeJoint>();
                hinge->SetConnectedBody(previous);
                hinge->SetAnchor({-0.32f, 0.0f, 0.0f});
                hinge->SetAxis({0.0f, 0.0f, 1.0f});
                hinge->SetUseLimits(c % 2 == 0);
                hinge->SetLimits({-40.0f, 30.0f});
            }
            bodies.push_back(link);
            previous = link;
        }
    }
    std::vector<Rigidbody*> slabs;
    for (int s = 0; s < 2; ++s) {
        Rigidbody* slab =
            SpawnBox(world, "slab", {10.0f, 0.25f, -6.0f + static_cast<float>(s) * 8.0f}, {6.0f, 0.5f, 6.0f});
        slab->SetIsKinematic(true);
        slabs.push_back(slab);
        bodies.push_back(slab);
        for (int k = 0; k < 9; ++k) {  // far enough apart never to touch: each stack its own island
            const Vector3 at{8.0f + static_cast<float>(k % 3) * 2.0f, 0.9f,
                             -8.0f + static_cast<float>(s) * 8.0f + static_cast<float>(k / 3) * 2.0f};
            bodies.push_back(SpawnBox(world, "rider", at, {0.5f, 0.5f, 0.5f}));
            bodies.push_back(SpawnBox(world, "rider", at + Vector3{0.0f, 0.55f, 0.0f}, {0.4f, 0.4f, 0.4f}));
        }
    }
    world.Step();
    detail::PhysicsScene& scene = PhysicsWorld::Find()->scene();
    scene.world().getSolverInfo().m_minimumSolverBatchSize = batchSize;

    Trace run;
    for (int step = 0; step < 240; ++step) {
        for (size_t s = 0; s < slabs.size(); ++s) {
            const float t = static_cast<float>(step) / 60.0f;
            slabs[s]->MovePosition({10.0f + 0.8f * std::sin(t * 2.0f + static_cast<float>(s)), 0.25f,
                                    -6.0f + static_cast<float>(s) * 8.0f});
        }
        if (step % 30 == 15) {
            // Some go, others come: their contacts are released and new ones made inside the pass.
            for (size_t i = static_cast<size_t>(step % 7); i < 160; i += 23) {
                if (!bodies[i]) continue;
                Object::Destroy(bodies[i]->gameObject());
                bodies[i] = nullptr;
            }
            for (int k = 0; k < 6; ++k)
                bodies.push_back(SpawnBall(
                    world, "newcomer", {static_cast<float>(k) - 3.0f, 4.0f, 0.5f * static_cast<float>(k % 3)}, 0.3f));
        }
        world.Step();
        std::vector<uint32_t>& out = run.steps.emplace_back();
        for (const Rigidbody* body : bodies) {
            if (!body) continue;
            const Vector3 p = body->position();
            const Quaternion q = body->rotation();
            const Vector3 v = body->velocity();
            const Vector3 w = body->angularVelocity();
            const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z};
            Append(out, values, sizeof values / sizeof values[0]);
        }
    }
    run.spreadPasses = scene.dispatcher().spreadPasses();
    run.spreadSolves = scene.dynamics().spreadSolves();
    Physics::SetWorkerThreads(1);
    return run;
}

TEST(ParallelStep, FourThreadsStepExactlyAsOne) {
    // Small islands gathered into solver calls as Bullet does, and one call per island.
    for (const int batchSize : {128, 1}) {
        SCOPED_TRACE(testing::Message() << "batch size " << batchSize);
        const Trace one = RunScene(1, batchSize);
        const Trace four = RunScene(4, batchSize);
        EXPECT_EQ(one.spreadPasses, 0u);
        EXPECT_EQ(one.spreadSolves, 0u);
        // Otherwise this would compare one thread with itself.
        EXPECT_GT(four.spreadPasses, 10u) << "the narrowphase never ran on the pool";
        EXPECT_GT(four.spreadSolves, 10u) << "the solver calls never ran on the pool";
        ASSERT_EQ(one.steps.size(), four.steps.size());
        for (size_t s = 0; s < one.steps.size(); ++s) {
            ASSERT_EQ(one.steps[s].size(), four.steps[s].size()) << "step " << s;
            for (size_t i = 0; i < one.steps[s].size(); ++i) {
                ASSERT_EQ(one.steps[s][i], four.steps[s][i])
                    << "step " << s << ", body " << i / 13 << ", value " << i % 13;
            }
        }
    }
}

}  // namespace
}  // namespace bw
