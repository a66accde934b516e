// Bullet's discrete dynamics world with its constraint solving done per island by a binary search over
// the sorted constraint list. Bullet's own island step scans the list from the start for every island,
// so its cost grows with islands times joints: a battlefield of ragdolls made it the largest part of the
// physics. The grouping, the order and the batching into solver calls are Bullet's, so results are the
// same to the bit. Private to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace bw::detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void solveConstraints(btContactSolverInfo& solverInfo) override;
};

}  // namespace bw::detail
