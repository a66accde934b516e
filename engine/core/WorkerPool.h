// A fixed set of threads that split a range of indices between them, the calling thread working too.
// Work is handed out as contiguous chunks claimed in order, so a chunk's index says where its part
// of the range lies whatever thread ran it: results gathered per chunk and joined in chunk order come
// out as one thread would have made them.
#pragma once

#include <atomic>
#include <cfenv>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace bw {

class WorkerPool {
public:
    // `threads` counts the caller; below 1 is taken as 1 (no thread is started then).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(threads_.size()) + 1; }

    // Calls body(chunk, begin, end, worker) for every chunk of [0, count) cut into `chunks` contiguous
    // pieces (chunk c is [count*c/chunks, count*(c+1)/chunks)); `worker` is the running thread's
    // place in the pool, 0 for the caller, below threads(). Returns once every chunk is done. Not to
    // be called again from inside a body.
    template <class Body>
    void ParallelFor(int count, int chunks, Body&& body) {
        if (count <= 0) return;
        if (chunks > count) chunks = count;
        if (chunks < 1) chunks = 1;
        Run(count, chunks, &Call<Body>, &body);
    }

    // The thread count meant by a setting: 0 is one per hardware thread.
    static int Resolve(int setting);

private:
    using Trampoline = void (*)(void* body, int chunk, int begin, int end, int worker);
    template <class Body>
    static void Call(void* body, int chunk, int begin, int end, int worker) {
        (*static_cast<Body*>(body))(chunk, begin, end, worker);
    }

    struct Job {
        Trampoline call = nullptr;
        void* body = nullptr;
        int count = 0;
        int chunks = 0;
        uint32_t generation = 0;
    };

    void Run(int count, int chunks, Trampoline call, void* body);
    // Runs chunks of `job` until none of it is left to claim.
    void Work(const Job& job, int worker);
    void Loop(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;      // workers wait here for the next job
    std::condition_variable finished_;  // the caller waits here for the last chunk
    bool stopping_ = false;
    Job job_;                    // the current job, written under the mutex
    std::fenv_t environment_{};  // the caller's rounding and denormal modes, so every thread computes alike
    // The job's generation (high half) and its next unclaimed chunk (low half): a thread that wakes late
    // can claim nothing of a later job than the one it woke for.
    std::atomic<uint64_t> claim_{0};
    std::atomic<int> done_{0};  // chunks of the current job finished
};

}  // namespace bw
