// The pool must hand out every index of a range exactly once, in contiguous chunks whose numbers say
// where they lie, and name each running thread by its place in the pool.
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace bw {
namespace {

TEST(WorkerPool, CoversEveryIndexOnceInOrderedChunks) {
    struct Case {
        int threads, count, chunks;
    };
    // One thread, more chunks than indices, uneven splits, and an empty range.
    const Case cases[] = {{1, 10, 3}, {4, 1000, 16}, {4, 7, 32}, {3, 5, 5}, {8, 997, 1}, {4, 0, 4}, {2, 64, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.count << " in " << c.chunks << " chunks");
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.threads(), c.threads);
        for (int round = 0; round < 3; ++round) {  // the same pool again: its threads go back to waiting
            std::vector<std::atomic<int>> visits(static_cast<size_t>(c.count));
            const int chunks = std::max(1, std::min(c.chunks, c.count));
            std::vector<int> first(static_cast<size_t>(chunks), -1);
            std::vector<int> last(static_cast<size_t>(chunks), -1);
            std::atomic<int> badWorker{0};
            pool.ParallelFor(c.count, c.chunks, [&](int chunk, int begin, int end, int worker) {
                if (worker < 0 || worker >= c.threads) ++badWorker;
                first[static_cast<size_t>(chunk)] = begin;
                last[static_cast<size_t>(chunk)] = end;
                for (int i = begin; i < end; ++i) ++visits[static_cast<size_t>(i)];
            });
            EXPECT_EQ(badWorker.load(), 0);
            for (int i = 0; i < c.count; ++i) ASSERT_EQ(visits[static_cast<size_t>(i)].load(), 1) << "index " << i;
            if (c.count == 0) continue;
            // Chunks follow each other without gaps, in chunk order.
            EXPECT_EQ(first.front(), 0);
            EXPECT_EQ(last.back(), c.count);
            for (int k = 1; k < chunks; ++k) EXPECT_EQ(first[static_cast<size_t>(k)], last[static_cast<size_t>(k - 1)]);
        }
    }
}

TEST(WorkerPool, ZeroMeansOnePerHardwareThread) {
    EXPECT_EQ(WorkerPool::Resolve(3), 3);
    EXPECT_GE(WorkerPool::Resolve(0), 1);
    EXPECT_EQ(WorkerPool(0).threads(), 1);
}

}  // namespace
}  // namespace bw
