// The engine's dynamics world finds each island's joints by a search instead of Bullet's scan; it must
// solve exactly what Bullet's own world solves. Both are built the same and stepped side by side, and
// every body's pose must match to the bit.
#include "engine/physics/DynamicsWorld_local.h"

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <vector>

namespace bw {
namespace {

// Chains of hinged boxes dropped in a heap on a ground slab: they meet, merge into islands, part and
// fall asleep. Some chains hang from the world by their first link, one of them with the world as
// the constraint's first body, so both ways of naming a joint's island are used.
struct Heap {
    std::unique_ptr<btDefaultCollisionConfiguration> configuration = std::make_unique<btDefaultCollisionConfiguration>();
    std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.3f, 0.2f, 0.2f)};
    btBoxShape ground{btVector3(50.0f, 1.0f, 50.0f)};
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    Heap(bool engineWorld, int batchSize) {
        if (engineWorld) {
            world = std::make_unique<detail::DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                            configuration.get());
        } else {
            world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                              configuration.get());
        }
        world->getSolverInfo().m_minimumSolverBatchSize = batchSize;
        AddBody(0.0f, &ground, btVector3(0, -1, 0));
        constexpr int kChains = 24;
        constexpr int kLinks = 4;
        for (int c = 0; c < kChains; ++c) {
            const btVector3 start(static_cast<float>(c % 6) * 0.9f, 1.0f + static_cast<float>(c) * 0.35f,
                                  static_cast<float>(c / 6) * 0.7f);
            btRigidBody* previous = nullptr;
            for (int l = 0; l < kLinks; ++l) {
                btRigidBody* link = AddBody(1.0f, &box, start + btVector3(static_cast<float>(l) * 0.65f, 0, 0));
                link->setAngularVelocity(btVector3(0.1f * static_cast<float>(c % 3), 0.2f, 0.05f * static_cast<float>(l)));
                if (previous) {
                    Join(new btHingeConstraint(*previous, *link, btVector3(0.32f, 0, 0), btVector3(-0.32f, 0, 0),
                                               btVector3(0, 0, 1), btVector3(0, 0, 1)));
                } else if (c % 5 == 0) {
                    Join(new btHingeConstraint(*link, btVector3(-0.32f, 0, 0), btVector3(0, 0, 1)));
                } else if (c % 7 == 3) {
                    Join(new btHingeConstraint(btTypedConstraint::getFixedBody(), *link, start - btVector3(0.32f, 0, 0),
                                               btVector3(-0.32f, 0, 0), btVector3(0, 0, 1), btVector3(0, 0, 1)));
                }
                previous = link;
            }
        }
    }

    ~Heap() {
        for (auto& j : joints) world->removeConstraint(j.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }

    btRigidBody* AddBody(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), shape, inertia));
        world->addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void Join(btTypedConstraint* joint) {
        joints.emplace_back(joint);
        world->addConstraint(joint, true);
    }
};

bool SamePose(const btRigidBody& a, const btRigidBody& b) {
    const btTransform& ta = a.getCenterOfMassTransform();
    const btTransform& tb = b.getCenterOfMassTransform();
    return std::memcmp(&ta, &tb, sizeof(btTransform)) == 0 &&
           std::memcmp(&a.getLinearVelocity(), &b.getLinearVelocity(), sizeof(btVector3)) == 0;
}

TEST(IslandSolve, StepsExactlyAsBulletsOwnWorld) {
    // Bullet gathers small islands into one solver call unless the batch size is 1: both ways.
    for (const int batchSize : {128, 1}) {
        SCOPED_TRACE(batchSize);
        Heap stock(false, batchSize);
        Heap engine(true, batchSize);
        int sleeping = 0;
        for (int step = 0; step < 400; ++step) {
            stock.world->stepSimulation(1.0f / 50.0f, 0, 1.0f / 50.0f);
            engine.world->stepSimulation(1.0f / 50.0f, 0, 1.0f / 50.0f);
            for (size_t i = 0; i < stock.bodies.size(); ++i) {
                ASSERT_TRUE(SamePose(*stock.bodies[i], *engine.bodies[i])) << "body " << i << " at step " << step;
            }
        }
        for (const auto& b : stock.bodies) sleeping += b->isActive() ? 0 : 1;
        EXPECT_GT(sleeping, 0) << "the heap should have had islands fall asleep";
    }
}

}  // namespace
}  // namespace bw
