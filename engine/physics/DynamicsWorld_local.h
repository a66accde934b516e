// Bullet's discrete dynamics world with its constraint solving done per island by a binary search over
// the sorted constraint list. Bullet's own island step scans the list from the start for every island,
// so its cost grows with islands times joints: a battlefield of ragdolls made it the largest part of the
// physics. The grouping, the order and the batching into solver calls are Bullet's, so results are the
// same to the bit. It also keeps the bodies of the islands it solved, the only ones that can have moved
// in the step, so what follows the step need not visit the bodies at rest. Given a worker pool, the
// solver calls are made on several threads with the same results as on one. Boxes in the broadphase
// are brought up to date only for the objects that can have moved (see updateAabbs). Private to
// engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bw {
class WorkerPool;
}

namespace bw::detail {

// Solver calls written down in their order: each call's bodies, contacts and joints.
struct SolverBatches {
    struct Batch {
        int body0, bodies, manifold0, manifolds, constraint0, constraints;
    };
    std::vector<Batch> batches;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;

    void Clear();
    void Add(btCollisionObject** b, int nb, btPersistentManifold** m, int nm, btTypedConstraint** c, int nc);
};

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void solveConstraints(btContactSolverInfo& solverInfo) override;

    // The pool the solver calls are spread over; null (or one thread) solves them in turn on the caller.
    void SetPool(WorkerPool* pool) { pool_ = pool; }
    // Steps whose solver calls ran as more than one job on the pool.
    uint64_t spreadSolves() const { return spreadSolves_; }

    // With setForceUpdateAllAabbs(false), only the boxes of what can have moved are recomputed in a
    // step (Bullet's own would still do every kinematic body's): awake dynamic bodies, and what the
    // engine moved or put to rest without updating its box there and then, marked below. Static
    // colliders, kinematic bodies and bodies at rest move only when the engine moves them. Boxes left
    // alone let resting objects go over to the broadphase's fixed tree, out of the moving ones' way.
    // Left true (Bullet's default), every box is recomputed, as Bullet does.
    void updateAabbs() override;
    // The object was moved (or put to rest) without its box being updated: update it in the next step.
    static void markBoxStale(btCollisionObject& object) { object.setUserIndex3(kBoxStale); }

    // The bodies of every island solved in the last step, in the order solved: every body awake in it
    // is among them (an island is solved when any of its bodies is awake). Good until the next step.
    const btAlignedObjectArray<btCollisionObject*>& solvedBodies() const { return solvedBodies_; }
    // Counts the steps that got as far as the islands (Bullet skips a step of no length).
    uint64_t solvedSteps() const { return solvedSteps_; }

private:
    bool CanSpread(const btContactSolverInfo& solverInfo) const;
    void SolveSpread(const btContactSolverInfo& solverInfo);

    static constexpr int kBoxStale = 1;  // in the object's third user index, which nothing else uses
    btAlignedObjectArray<btCollisionObject*> solvedBodies_;
    uint64_t solvedSteps_ = 0;

    WorkerPool* pool_ = nullptr;
    uint64_t spreadSolves_ = 0;
    // One per thread past the caller's, which uses the world's own: worker w solves with solvers_[w - 1].
    std::vector<std::unique_ptr<btSequentialImpulseConstraintSolver>> solvers_;
    SolverBatches batches_;
    struct Touch {
        const btCollisionObject* object;
        int batch;
    };
    std::vector<Touch> touches_;
    std::vector<int> parent_, jobOf_, jobStart_, fill_, jobBatches_, jobOrder_;
    std::vector<int64_t> jobWeight_;
};

}  // namespace bw::detail
