// Bullet's discrete dynamics world with its constraint solving done per island by a binary search over
// the sorted constraint list. Bullet's own island step scans the list from the start for every island,
// so its cost grows with islands times joints: a battlefield of ragdolls made it the largest part of the
// physics. The grouping, the order and the batching into solver calls are Bullet's, so results are the
// same to the bit. It also keeps the bodies of the islands it solved, the only ones that can have moved
// in the step, so what follows the step need not visit the bodies at rest. Private to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace bw::detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void solveConstraints(btContactSolverInfo& solverInfo) override;

    // The bodies of every island solved in the last step, in the order solved: every body awake in it
    // is among them (an island is solved when any of its bodies is awake). Good until the next step.
    const btAlignedObjectArray<btCollisionObject*>& solvedBodies() const { return solvedBodies_; }
    // Counts the steps that got as far as the islands (Bullet skips a step of no length).
    uint64_t solvedSteps() const { return solvedSteps_; }

private:
    btAlignedObjectArray<btCollisionObject*> solvedBodies_;
    uint64_t solvedSteps_ = 0;
};

}  // namespace bw::detail
