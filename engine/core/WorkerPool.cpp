/*
 * Publishes one job at a time and lets the pool's threads and the caller race for its chunks. Run
 * stores the job under the mutex, opens it through claim_, wakes the threads and works too. Work
 * claims chunks by compare-and-swap and counts them in done_, and Run returns once that count is
 * full, even if some threads have not woken yet.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace bw {

WorkerPool::WorkerPool(int threads) {
    const int extra = std::max(threads, 1) - 1;
    threads_.reserve(static_cast<size_t>(extra));
    for (int i = 0; i < extra; ++i) threads_.emplace_back([this, i] { Loop(i + 1); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

int WorkerPool::Resolve(int setting) {
    if (setting > 0) return setting;
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? static_cast<int>(hardware) : 1;
}

void WorkerPool::Work(const Job& job, int worker) {
    const uint64_t mine = uint64_t{job.generation} << 32;
    uint64_t seen = claim_.load(std::memory_order_acquire);
    for (;;) {
        if ((seen & ~uint64_t{0xFFFFFFFF}) != mine) return;  // a later job: not ours to touch
        const auto chunk = static_cast<int>(seen & 0xFFFFFFFF);
        if (chunk >= job.chunks) return;
        if (!claim_.compare_exchange_weak(seen, seen + 1, std::memory_order_acq_rel)) continue;
        const int64_t n = job.count;
        // 64-bit products keep count * chunk from overflowing. Ten items in 4 chunks give [0,2),
        // [2,5), [5,7) and [7,10), with no gap or overlap.
        job.call(job.body, chunk, static_cast<int>(n * chunk / job.chunks),
                 static_cast<int>(n * (chunk + 1) / job.chunks), worker);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == job.chunks) {
            // The caller may be asleep waiting for this last chunk.
            std::lock_guard<std::mutex> lock(mutex_);
            // Without the lock, this notify could fall between the caller's check of done_ and its
            // going to sleep, and be lost.
            finished_.notify_one();
        }
        seen = claim_.load(std::memory_order_acquire);
    }
}

void WorkerPool::Run(int count, int chunks, Trampoline call, void* body) {
    if (threads_.empty() || chunks == 1) {
        for (int c = 0; c < chunks; ++c)
            call(body, c, static_cast<int>(int64_t{count} * c / chunks),
                 static_cast<int>(int64_t{count} * (c + 1) / chunks), 0);
        return;
    }
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job = {call, body, count, chunks, job_.generation + 1};
        job_ = job;
        std::fegetenv(&environment_);
        done_.store(0, std::memory_order_relaxed);
        // Stored last with release: a thread that reads the new generation here also sees done_
        // back at zero.
        claim_.store(uint64_t{job.generation} << 32, std::memory_order_release);
    }
    wake_.notify_all();
    Work(job, 0);
    // Only the chunks are waited for, not the threads: one that wakes late finds nothing left to claim.
    if (done_.load(std::memory_order_acquire) == chunks) return;
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == chunks; });
}

void WorkerPool::Loop(int worker) {
    uint32_t seen = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_.generation != seen; });
            if (stopping_) return;
            job = job_;
            seen = job.generation;
            // Copied under the lock, as the next Run overwrites environment_.
            std::fesetenv(&environment_);
        }
        Work(job, worker);
    }
}

}  // namespace bw
