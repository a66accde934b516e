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

    void Run(int count, int chunks, Trampoline call, void* body);
    void Work(int worker);
    void Loop(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    uint64_t generation_ = 0;  // bumped for every job; workers wait for it to move
    int running_ = 0;          // workers still inside the current job
    bool stopping_ = false;
    // The current job, written under the mutex before the generation moves.
    Trampoline call_ = nullptr;
    void* body_ = nullptr;
    int count_ = 0;
    int chunks_ = 0;
    std::fenv_t environment_{};  // the caller's rounding and denormal modes, so every thread computes alike
    std::atomic<int> next_{0};
};

}  // namespace bw
