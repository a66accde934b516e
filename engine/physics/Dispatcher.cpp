#include "engine/physics/Dispatcher_local.h"

#include "engine/core/WorkerPool.h"

namespace bw::detail {

thread_local Dispatcher::Log* Dispatcher::currentLog_ = nullptr;

Dispatcher::Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

bool Dispatcher::CanSpread(btOverlappingPairCache* pairCache, const btDispatcherInfo& info) const {
    if (!pool_ || pool_->threads() < 2) return false;
    // Continuous dispatch writes the earliest time of impact into the shared info.
    if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) return false;
    // Only the hashed cache's plain pass goes through the pair array in order, removing nothing.
    if (info.m_deterministicOverlappingPairs) return false;
    if (!dynamic_cast<btHashedOverlappingPairCache*>(pairCache)) return false;
    if (getNearCallback() != &btCollisionDispatcher::defaultNearCallback) return false;
    return pairCache->getNumOverlappingPairs() >= kMinParallelPairs;
}

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& dispatchInfo,
                                           btDispatcher* dispatcher) {
    if (!CanSpread(pairCache, dispatchInfo)) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, dispatchInfo, dispatcher);
        return;
    }
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    const int count = pairs.size();
    // More chunks than threads, so a thread done early takes another.
    const int chunks = pool_->threads() * 4;
    if (static_cast<int>(logs_.size()) < chunks) logs_.resize(static_cast<size_t>(chunks));
    for (int c = 0; c < chunks; ++c) logs_[static_cast<size_t>(c)].clear();
    const btNearCallback nearCallback = getNearCallback();
    ++spreadPasses_;
    spreading_ = true;
    pool_->ParallelFor(count, chunks, [&](int chunk, int begin, int end, int) {
        currentLog_ = &logs_[static_cast<size_t>(chunk)];
        for (int i = begin; i < end; ++i) nearCallback(pairs[i], *this, dispatchInfo);
        currentLog_ = nullptr;
    });
    spreading_ = false;
    for (int c = 0; c < chunks; ++c) Apply(logs_[static_cast<size_t>(c)]);
}

// What btCollisionDispatcher does with the list when it makes and releases manifolds, in their order.
void Dispatcher::Apply(const Log& log) {
    for (const Change& change : log) {
        if (change.added) {
            change.manifold->m_index1a = m_manifoldsPtr.size();
            m_manifoldsPtr.push_back(change.manifold);
        } else {
            btCollisionDispatcher::releaseManifold(change.manifold);
        }
    }
}

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) {
    if (!spreading_) return btCollisionDispatcher::getNewManifold(b0, b1);
    std::lock_guard<std::mutex> guard(lock_);
    // Bullet's own making (thresholds, pool or heap), then taken off the list again: it goes on in order later.
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(b0, b1);
    m_manifoldsPtr.pop_back();
    currentLog_->push_back({manifold, true});
    return manifold;
}

void Dispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (!spreading_) {
        btCollisionDispatcher::releaseManifold(manifold);
        return;
    }
    // Nothing reads a released manifold, so clearing and freeing it can wait for its turn.
    currentLog_->push_back({manifold, false});
}

void* Dispatcher::allocateCollisionAlgorithm(int size) {
    if (!spreading_) return btCollisionDispatcher::allocateCollisionAlgorithm(size);
    std::lock_guard<std::mutex> guard(lock_);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void Dispatcher::freeCollisionAlgorithm(void* ptr) {
    if (!spreading_) {
        btCollisionDispatcher::freeCollisionAlgorithm(ptr);
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    btCollisionDispatcher::freeCollisionAlgorithm(ptr);
}

}  // namespace bw::detail
