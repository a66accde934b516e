// Timed routines as C++20 coroutines. A routine is a function returning `Routine` that waits with
// co_await: WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitForFixedUpdate,
// WaitUntil / WaitWhile, another routine, or a Coroutine handle. Routines interleave only at their waits.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bw {

class Component;
struct Lifeline;

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await Child();` runs the child now, under the same owner, and goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        std::shared_ptr<detail::RoutineState> started;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A started routine: stop it, ask whether it is still running, or co_await its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    bool valid() const { return static_cast<bool>(state_); }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

    struct Awaiter {
        std::shared_ptr<detail::RoutineState> target;
        bool await_ready() const noexcept;
        bool await_suspend(Routine::Handle waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame whose game time is at or past now + seconds (frozen at time scale 0).
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

// Like WaitForSeconds on the unscaled clock: runs on while the game is paused.
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

// Resumes after Update of the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes after this frame's rendering and overlay passes.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes in the next fixed step, after FixedUpdate and before physics.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Checked once a frame after Update; resumes the first time the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

}  // namespace bw
