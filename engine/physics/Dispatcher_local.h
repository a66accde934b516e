// Bullet's collision dispatcher with the narrowphase spread over a worker pool. Private to
// engine/physics.
//
// Each pair's contact work touches only that pair's algorithms and manifolds, but Bullet keeps one
// list of every manifold, and its order (where new ones are added, how a released one is swapped with
// the last) feeds the islands and the solver. While the pairs run on several threads, new and released
// manifolds are only written down, per chunk of pairs; afterwards the records are applied chunk by
// chunk, which is the order one thread would have made them in, so the list and every result come out
// the same to the bit. The shared pool allocators are used under a lock.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace bw {
class WorkerPool;
}

namespace bw::detail {

class Dispatcher final : public btCollisionDispatcher {
public:
    // Fewer pairs than this are not worth waking the pool for.
    static constexpr int kMinParallelPairs = 256;

    explicit Dispatcher(btCollisionConfiguration* configuration);

    // The pool to spread over; null (or a pool of one thread) keeps Bullet's own serial pass.
    void SetPool(WorkerPool* pool) { pool_ = pool; }
    // Passes whose pairs were spread over the pool.
    uint64_t spreadPasses() const { return spreadPasses_; }

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& dispatchInfo,
                                   btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* ptr) override;

private:
    struct Change {
        btPersistentManifold* manifold;
        bool added;
    };
    using Log = std::vector<Change>;

    bool CanSpread(btOverlappingPairCache* pairCache, const btDispatcherInfo& info) const;
    void Apply(const Log& log);

    WorkerPool* pool_ = nullptr;
    uint64_t spreadPasses_ = 0;
    bool spreading_ = false;  // inside the parallel pass: manifolds are recorded, allocators locked
    std::mutex lock_;
    std::vector<Log> logs_;                // one per chunk of pairs
    static thread_local Log* currentLog_;  // the log of the chunk this thread is running
};

}  // namespace bw::detail
