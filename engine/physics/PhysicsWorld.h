// The engine system that owns the Bullet world: gravity (0, -9.81, 0) unless changed, one Bullet step
// of exactly the engine's fixed step (which slow motion shortens) in each FixedStep. Created the first
// time a collider, body or joint is enabled.
#pragma once

#include "engine/core/EngineSystem.h"

#include <memory>

namespace bw {

namespace detail {
class PhysicsScene;
}

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running world's physics, made on first use.
    static PhysicsWorld& Get();
    // The running world's physics, or null when nothing has needed it yet.
    static PhysicsWorld* Find();

    // Before the step: queued additions and removals, then transforms moved by game code.
    // After it: dynamic bodies' poses written to their transforms.
    void FixedStep(float step) override;

    // What the Bullet world holds once the changes asked for so far are made (for tests and tools).
    int bodyCount();
    int staticColliderCount();
    int jointCount();

    // Wall time spent inside Bullet's own step since this world was made: what the frame costs in
    // physics proper, as against syncing transforms and the rest of the engine (for benchmarks).
    double bulletStepSeconds() const;

    // The Bullet side, for engine/physics's own components (its type is private to that folder).
    detail::PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace bw
