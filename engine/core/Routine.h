// Timed routines as C++20 coroutines. A routine is a function returning `Routine` that waits with
// co_await: WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitForFixedUpdate,
// WaitUntil / WaitWhile, another routine, or a Coroutine handle. Routines interleave only at their waits.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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

namespace detail {
// g++ 12 destroys a temporary closure made inside a co_await expression twice: it keeps a bitwise copy
// in the frame and runs both destructors, so `co_await WaitUntil([p] { ... })` frees p twice. A wait
// therefore refuses a temporary that owns anything; what the condition needs comes in as arguments,
// copied into the wait here, outside the routine's frame.
template <class T>
concept SafeInAwait = std::is_lvalue_reference_v<T> || std::is_trivially_destructible_v<std::remove_cvref_t<T>>;

template <class F, class... Args>
concept AwaitableCondition = (SafeInAwait<F> && ... && SafeInAwait<Args>) &&
                             std::predicate<const std::decay_t<F>&, const std::decay_t<Args>&...>;

template <class F, class... Args>
std::function<bool()> BindCondition(F&& condition, Args&&... args) {
    return [f = std::decay_t<F>(std::forward<F>(condition)), ... a = std::decay_t<Args>(std::forward<Args>(args))] {
        return static_cast<bool>(std::invoke(f, a...));
    };
}
}  // namespace detail

// Checked once a frame after Update; resumes the first time `condition(args...)` holds. The arguments
// are copied into the wait: pass what the condition needs that way, not as a lambda's captured copies.
//   co_await WaitUntil([](const AsyncOperation& op) { return op.isDone(); }, load);
struct WaitUntil {
    template <class F, class... Args>
    requires detail::AwaitableCondition<F, Args...>
    explicit WaitUntil(F&& condition, Args&&... args)
        : condition_(detail::BindCondition(std::forward<F>(condition), std::forward<Args>(args)...)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

protected:
    struct Bound {
        std::function<bool()> condition;
    };
    explicit WaitUntil(Bound bound) : condition_(std::move(bound.condition)) {}

private:
    std::function<bool()> condition_;
};

// Resumes the first time `condition(args...)` no longer holds; the arguments are copied as for WaitUntil.
struct WaitWhile : WaitUntil {
    template <class F, class... Args>
    requires detail::AwaitableCondition<F, Args...>
    explicit WaitWhile(F&& condition, Args&&... args)
        : WaitUntil(Bound{
              [c = detail::BindCondition(std::forward<F>(condition), std::forward<Args>(args)...)] { return !c(); }}) {}
};

}  // namespace bw
