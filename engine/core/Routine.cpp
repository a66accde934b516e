/*
 * Links the wait types to the current World: each await_suspend hands it the state of the waiting
 * routine and what the routine waits for.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace bw {

// Returning false resumes the parent at once instead of leaving it suspended, so the World's
// answer decides whether the parent waits.
bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    return World::Current().StartNested(parent.promise().state, child);
}

bool Coroutine::IsRunning() const { return state_ && !state_->done && !state_->stopped; }

// A null, finished or stopped target counts as ready, since its end would never come to wake the
// waiter.
bool Coroutine::Awaiter::await_ready() const noexcept { return !target || target->done || target->stopped; }

bool Coroutine::Awaiter::await_suspend(Routine::Handle waiter) {
    return World::Current().AddWaiter(waiter.promise().state, target);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    World::Current().WaitSeconds(h.promise().state, seconds, false);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    World::Current().WaitSeconds(h.promise().state, seconds, true);
}

void NextFrame::await_suspend(Routine::Handle h) const { World::Current().WaitNextFrame(h.promise().state); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { World::Current().WaitEndOfFrame(h.promise().state); }

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const { World::Current().WaitFixedUpdate(h.promise().state); }

void WaitUntil::await_suspend(Routine::Handle h) { World::Current().WaitCondition(h.promise().state, condition_); }

}  // namespace bw
