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

void WorkerPool::Work(int worker) {
    for (;;) {
        const int chunk = next_.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= chunks_) return;
        const int64_t n = count_;
        const int begin = static_cast<int>(n * chunk / chunks_);
        const int end = static_cast<int>(n * (chunk + 1) / chunks_);
        call_(body_, chunk, begin, end, worker);
    }
}

void WorkerPool::Run(int count, int chunks, Trampoline call, void* body) {
    if (threads_.empty() || chunks == 1) {
        for (int c = 0; c < chunks; ++c)
            call(body, c, static_cast<int>(int64_t{count} * c / chunks),
                 static_cast<int>(int64_t{count} * (c + 1) / chunks), 0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        call_ = call;
        body_ = body;
        count_ = count;
        chunks_ = chunks;
        std::fegetenv(&environment_);
        next_.store(0, std::memory_order_relaxed);
        running_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    Work(0);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
}

void WorkerPool::Loop(int worker) {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            std::fesetenv(&environment_);
        }
        Work(worker);
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            last = --running_ == 0;
        }
        if (last) finished_.notify_one();
    }
}

}  // namespace bw
