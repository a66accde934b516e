#include "engine/physics/DynamicsWorld_local.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <numeric>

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
        : info_(info),
          solver_(solver),
          dispatcher_(dispatcher),
          debugDrawer_(debugDrawer),
          sorted_(sorted),
          count_(count),
          solved_(solved) {}

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                       int islandId) override {
        for (int i = 0; i < numBodies; ++i) solved_.push_back(bodies[i]);
        if (islandId < 0) {
            // Islands not split: everything in one call.
            Solve(bodies, numBodies, manifolds, numManifolds, sorted_, count_);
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
            Solve(bodies, numBodies, manifolds, numManifolds, start, joints);
            return;
        }
        for (int i = 0; i < numBodies; ++i) bodies_.push_back(bodies[i]);
        for (int i = 0; i < numManifolds; ++i) manifolds_.push_back(manifolds[i]);
        for (int i = 0; i < joints; ++i) constraints_.push_back(start[i]);
        if (constraints_.size() + manifolds_.size() > info_.m_minimumSolverBatchSize) SolveBatch();
    }

    // What is still gathered goes to the solver in one last call.
    void SolveBatch() {
        Solve(bodies_.size() ? &bodies_[0] : nullptr, bodies_.size(), manifolds_.size() ? &manifolds_[0] : nullptr,
              manifolds_.size(), constraints_.size() ? &constraints_[0] : nullptr, constraints_.size());
        bodies_.resize(0);
        manifolds_.resize(0);
        constraints_.resize(0);
    }

    // Solver calls are written down here instead of made, when given.
    void RecordInto(SolverBatches* batches) { recorded_ = batches; }

private:
    void Solve(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
               btTypedConstraint** constraints, int numConstraints) {
        if (recorded_) {
            recorded_->Add(bodies, numBodies, manifolds, numManifolds, constraints, numConstraints);
            return;
        }
        solver_.solveGroup(bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info_, debugDrawer_,
                           dispatcher_);
    }

    SolverBatches* recorded_ = nullptr;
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

void SolverBatches::Clear() {
    batches.clear();
    bodies.clear();
    manifolds.clear();
    constraints.clear();
}

void SolverBatches::Add(btCollisionObject** b, int nb, btPersistentManifold** m, int nm, btTypedConstraint** c,
                        int nc) {
    batches.push_back({static_cast<int>(bodies.size()), nb, static_cast<int>(manifolds.size()), nm,
                       static_cast<int>(constraints.size()), nc});
    bodies.insert(bodies.end(), b, b + nb);
    manifolds.insert(manifolds.end(), m, m + nm);
    constraints.insert(constraints.end(), c, c + nc);
}

namespace {

// Whether the solver writes to this object (its companion id, velocities, pose): bodies that move
// and kinematic ones. Every other object stands for the one fixed solver body and is only read.
bool SolverWrites(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body && (body->getInvMass() != 0 || body->isKinematicObject());
}

int Root(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) {
        parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        i = parent[static_cast<size_t>(i)];
    }
    return i;
}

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
    const bool spread = CanSpread(solverInfo);
    if (spread) {
        batches_.Clear();
        islands.RecordInto(&batches_);
    }
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &islands);
    islands.SolveBatch();
    if (spread) SolveSpread(solverInfo);
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

bool DynamicsWorld::CanSpread(const btContactSolverInfo& solverInfo) const {
    if (!pool_ || pool_->threads() < 2) return false;
    // Each thread gets a solver of its own kind; only the sequential impulse solver is known to keep
    // nothing from one call to the next (its random order would: a seed carried along).
    if (m_constraintSolver->getSolverType() != BT_SEQUENTIAL_IMPULSE_SOLVER) return false;
    return (solverInfo.m_solverMode & SOLVER_RANDMIZE_ORDER) == 0;
}

// Solver calls that share a body the solver writes must run one after the other in their order: a
// kinematic body (the settled fallen) can be touched by several islands, and this Bullet marks it as
// the solver's own for the length of a call. The rest run on any thread, each with its own solver.
void DynamicsWorld::SolveSpread(const btContactSolverInfo& solverInfo) {
    const int n = static_cast<int>(batches_.batches.size());
    if (n == 0) return;
    auto& solver = static_cast<btSequentialImpulseConstraintSolver&>(*m_constraintSolver);
    auto solve = [&](btSequentialImpulseConstraintSolver& with, int b) {
        const SolverBatches::Batch& batch = batches_.batches[static_cast<size_t>(b)];
        with.solveGroup(batch.bodies ? &batches_.bodies[static_cast<size_t>(batch.body0)] : nullptr, batch.bodies,
                        batch.manifolds ? &batches_.manifolds[static_cast<size_t>(batch.manifold0)] : nullptr,
                        batch.manifolds,
                        batch.constraints ? &batches_.constraints[static_cast<size_t>(batch.constraint0)] : nullptr,
                        batch.constraints, solverInfo, m_debugDrawer, getDispatcher());
    };
    if (n == 1) {
        solve(solver, 0);
        return;
    }

    // Which calls touch each written body, then calls joined through the bodies they share.
    touches_.clear();
    for (int b = 0; b < n; ++b) {
        const SolverBatches::Batch& batch = batches_.batches[static_cast<size_t>(b)];
        for (int i = 0; i < batch.bodies; ++i)
            touches_.push_back({batches_.bodies[static_cast<size_t>(batch.body0) + static_cast<size_t>(i)], b});
        for (int i = 0; i < batch.manifolds; ++i) {
            const btPersistentManifold* m =
                batches_.manifolds[static_cast<size_t>(batch.manifold0) + static_cast<size_t>(i)];
            if (SolverWrites(m->getBody0())) touches_.push_back({m->getBody0(), b});
            if (SolverWrites(m->getBody1())) touches_.push_back({m->getBody1(), b});
        }
        for (int i = 0; i < batch.constraints; ++i) {
            const btTypedConstraint* c =
                batches_.constraints[static_cast<size_t>(batch.constraint0) + static_cast<size_t>(i)];
            if (SolverWrites(&c->getRigidBodyA())) touches_.push_back({&c->getRigidBodyA(), b});
            if (SolverWrites(&c->getRigidBodyB())) touches_.push_back({&c->getRigidBodyB(), b});
        }
    }
    // Grouping by address only decides which calls are joined, never an order of solving.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& l, const Touch& r) {
        return std::less<>()(l.object, r.object) || (l.object == r.object && l.batch < r.batch);
    });
    parent_.resize(static_cast<size_t>(n));
    std::iota(parent_.begin(), parent_.end(), 0);
    for (size_t i = 1; i < touches_.size(); ++i) {
        if (touches_[i].object != touches_[i - 1].object) continue;
        const int a = Root(parent_, touches_[i - 1].batch);
        const int c = Root(parent_, touches_[i].batch);
        if (a != c) parent_[static_cast<size_t>(std::max(a, c))] = std::min(a, c);
    }

    // Jobs: each group's calls in their order.
    jobOf_.assign(static_cast<size_t>(n), -1);
    jobStart_.clear();
    jobWeight_.clear();
    int jobs = 0;
    for (int b = 0; b < n; ++b) {
        const int root = Root(parent_, b);
        if (jobOf_[static_cast<size_t>(root)] < 0) jobOf_[static_cast<size_t>(root)] = jobs++;
        jobOf_[static_cast<size_t>(b)] = jobOf_[static_cast<size_t>(root)];
    }
    jobStart_.assign(static_cast<size_t>(jobs) + 1, 0);
    jobWeight_.assign(static_cast<size_t>(jobs), 0);
    for (int b = 0; b < n; ++b) {
        const SolverBatches::Batch& batch = batches_.batches[static_cast<size_t>(b)];
        const auto j = static_cast<size_t>(jobOf_[static_cast<size_t>(b)]);
        ++jobStart_[j + 1];
        jobWeight_[j] += batch.bodies + batch.manifolds + 4 * batch.constraints;
    }
    std::partial_sum(jobStart_.begin(), jobStart_.end(), jobStart_.begin());
    jobBatches_.resize(static_cast<size_t>(n));
    fill_ = jobStart_;
    for (int b = 0; b < n; ++b) {
        const auto j = static_cast<size_t>(jobOf_[static_cast<size_t>(b)]);
        jobBatches_[static_cast<size_t>(fill_[j]++)] = b;
    }
    if (jobs == 1) {
        for (int b = 0; b < n; ++b) solve(solver, b);
        return;
    }
    // The heaviest jobs are handed out first so the threads finish together; results do not depend on it.
    jobOrder_.resize(static_cast<size_t>(jobs));
    std::iota(jobOrder_.begin(), jobOrder_.end(), 0);
    std::stable_sort(jobOrder_.begin(), jobOrder_.end(), [&](int l, int r) {
        return jobWeight_[static_cast<size_t>(l)] > jobWeight_[static_cast<size_t>(r)];
    });

    ++spreadSolves_;
    while (static_cast<int>(solvers_.size()) < pool_->threads() - 1)
        solvers_.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
    pool_->ParallelFor(jobs, jobs, [&](int, int begin, int end, int worker) {
        btSequentialImpulseConstraintSolver& with =
            worker == 0 ? solver : *solvers_[static_cast<size_t>(worker) - 1];
        for (int k = begin; k < end; ++k) {
            const auto j = static_cast<size_t>(jobOrder_[static_cast<size_t>(k)]);
            for (int i = jobStart_[j]; i < jobStart_[j + 1]; ++i) solve(with, jobBatches_[static_cast<size_t>(i)]);
        }
    });
}

}  // namespace bw::detail
