#include "engine/physics/DynamicsWorld_local.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace bw::detail {

namespace {

// The island a constraint is solved with: its first body's, unless that one is in none (static).
int IslandOf(const btTypedConstraint* constraint) {
    const int a = constraint->getRigidBodyA().getIslandTag();
    return a >= 0 ? a : constraint->getRigidBodyB().getIslandTag();
}

// Bullet's order for the sorted list; the same comparison through the same sort gives the same order.
struct ByIsland {
    bool operator()(const btTypedConstraint* lhs, const btTypedConstraint* rhs) const {
        return IslandOf(lhs) < IslandOf(rhs);
    }
};

// Hands each island's bodies, contacts and joints to the solver, gathering small islands into one
// solver call until a batch is larger than the solver info's minimum, exactly as Bullet's does.
class IslandSolver final : public btSimulationIslandManager::IslandCallback {
public:
    IslandSolver(btContactSolverInfo& info, btConstraintSolver& solver, btDispatcher* dispatcher,
                 btIDebugDraw* debugDrawer, btTypedConstraint** sorted, int count,
                 btAlignedObjectArray<btCollisionObject*>& solved)
        : info_(info), solver_(solver), dispatcher_(dispatcher), debugDrawer_(debugDrawer), sorted_(sorted),
          count_(count), solved_(solved) {}

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                       int islandId) override {
        for (int i = 0; i < numBodies; ++i) solved_.push_back(bodies[i]);
        if (islandId < 0) {
            // Islands not split: everything in one call.
            solver_.solveGroup(bodies, numBodies, manifolds, numManifolds, sorted_, count_, info_, debugDrawer_,
                               dispatcher_);
            return;
        }
        // The island's joints are one run of the list sorted by island.
        btTypedConstraint** end = sorted_ + count_;
        btTypedConstraint** first = std::partition_point(
            sorted_, end, [islandId](const btTypedConstraint* c) { return IslandOf(c) < islandId; });
        btTypedConstraint** last = std::partition_point(
            first, end, [islandId](const btTypedConstraint* c) { return IslandOf(c) <= islandId; });
        btTypedConstraint** start = first != last ? first : nullptr;
        const int joints = static_cast<int>(last - first);

        if (info_.m_minimumSolverBatchSize <= 1) {
            solver_.solveGroup(bodies, numBodies, manifolds, numManifolds, start, joints, info_, debugDrawer_,
                               dispatcher_);
            return;
        }
        for (int i = 0; i < numBodies; ++i) bodies_.push_back(bodies[i]);
        for (int i = 0; i < numManifolds; ++i) manifolds_.push_back(manifolds[i]);
        for (int i = 0; i < joints; ++i) constraints_.push_back(start[i]);
        if (constraints_.size() + manifolds_.size() > info_.m_minimumSolverBatchSize) SolveBatch();
    }

    // What is still gathered goes to the solver in one last call.
    void SolveBatch() {
        solver_.solveGroup(bodies_.size() ? &bodies_[0] : nullptr, bodies_.size(),
                           manifolds_.size() ? &manifolds_[0] : nullptr, manifolds_.size(),
                           constraints_.size() ? &constraints_[0] : nullptr, constraints_.size(), info_,
                           debugDrawer_, dispatcher_);
        bodies_.resize(0);
        manifolds_.resize(0);
        constraints_.resize(0);
    }

private:
    btContactSolverInfo& info_;
    btConstraintSolver& solver_;
    btDispatcher* dispatcher_;
    btIDebugDraw* debugDrawer_;
    btTypedConstraint** sorted_;
    int count_;
    btAlignedObjectArray<btCollisionObject*>& solved_;
    btAlignedObjectArray<btCollisionObject*> bodies_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    btAlignedObjectArray<btTypedConstraint*> constraints_;
};

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

void DynamicsWorld::updateAabbs() {
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        const bool stale = object->getUserIndex3() == kBoxStale;
        if (!stale && (object->isStaticOrKinematicObject() || !object->isActive())) continue;
        if (stale) object->setUserIndex3(0);
        updateSingleAabb(object);
    }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    const int count = getNumConstraints();
    m_sortedConstraints.resize(count);
    for (int i = 0; i < count; ++i) m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());

    ++solvedSteps_;
    solvedBodies_.resize(0);
    IslandSolver islands(solverInfo, *m_constraintSolver, getDispatcher(), getDebugDrawer(),
                         count ? &m_sortedConstraints[0] : nullptr, count, solvedBodies_);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &islands);
    islands.SolveBatch();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace bw::detail
