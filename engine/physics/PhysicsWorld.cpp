/*
 * Passes the engine's fixed step to the PhysicsScene it owns, flushing queued changes first so
 * that the Bullet step works on current bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld_local.h"

namespace bw {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::PhysicsScene>()) {}

// Defaulted here, where PhysicsScene is a complete type: unique_ptr cannot delete a class that is
// only forward-declared, as in the header.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    World& world = World::Current();
    auto* physics = world.GetSystem<PhysicsWorld>();
    if (!physics) physics = world.AddSystem<PhysicsWorld>();
    return *physics;
}

PhysicsWorld* PhysicsWorld::Find() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float step) {
    scene_->FlushStructure(true);
    scene_->Step(step);
}

int PhysicsWorld::bodyCount() { return scene_->bodyCount(); }
int PhysicsWorld::staticColliderCount() { return scene_->staticColliderCount(); }
int PhysicsWorld::jointCount() { return scene_->jointCount(); }
double PhysicsWorld::bulletStepSeconds() const { return scene_->bulletStepSeconds(); }

}  // namespace bw
