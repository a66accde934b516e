/*
 * Checks coroutines run by a component: when waits resume, how routines wait for one another, and
 * what ends them. A routine runs inside StartCoroutine up to its first wait and is then resumed by
 * world steps, so the tests start one, step a chosen number of frames, and compare frame numbers,
 * counters or log entries. The count of live routines shows whether ended ones were released.
 * Compile-time checks and one test cover the conditions that WaitUntil and WaitWhile hold while a
 * routine is suspended.
 */
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;

// Runs one routine given as a function, and notes the frame and game time at which each step resumed.
class Host : public Component {
public:
    std::vector<int> frames;
    std::vector<float> times;
    void Mark() {
        frames.push_back(Time::frameCount());
        times.push_back(Time::time());
    }
};

// The arguments are copied into the coroutine's frame, so they outlive the call; the Host behind
// the pointer must still exist when the wait ends.
Routine WaitThenMark(Host* h, float seconds) {
    co_await WaitForSeconds(seconds);
    h->Mark();
}

Routine RealtimeThenMark(Host* h, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    h->Mark();
}

class RoutineTiming : public WorldTest {
protected:
    // Initialised with the fixture, after the base class has set up the world it needs.
    Host* host = world.Spawn("host")->AddComponent<Host>();
};

TEST_F(RoutineTiming, AWaitResumesOnTheFirstFrameAtOrPastItsEnd) {
    struct Case {
        float wait;
        float dt;
        int frame;  // frames counted from the one in which the routine started
    };
    // The frame is the wait divided by dt, rounded up: 0.2 / 0.03 is about 6.7, so frame 7, and
    // 0.25 / 0.1 gives frame 3. A wait of zero still costs one frame.
    const Case cases[] = {{0.2f, 0.1f, 2}, {0.2f, 0.05f, 4}, {0.2f, 0.03f, 7}, {0.2f, 1.0f / 60.0f, 12},
                          {0.0f, 0.1f, 1}, {0.25f, 0.1f, 3}};
    for (const Case& c : cases) {
        host->frames.clear();
        host->times.clear();
        world.Step(c.dt);
        const int startFrame = Time::frameCount();
        // The clock runs on from case to case, so both frame and time are measured from here.
        const float startTime = Time::time();
        host->StartCoroutine(WaitThenMark(host, c.wait));
        // Two frames more than expected, so a late resume still gets recorded and its frame number
        // can be reported.
        world.StepFrames(c.frame + 2, c.dt);
        ASSERT_EQ(host->frames.size(), 1u) << "wait " << c.wait << " dt " << c.dt;
        EXPECT_EQ(host->frames[0] - startFrame, c.frame) << "wait " << c.wait << " dt " << c.dt;
        // The small allowance covers rounding in the summed frame times.
        EXPECT_GE(host->times[0] - startTime, c.wait - 1e-5f);
    }
}

TEST_F(RoutineTiming, GameTimeWaitsFreezeAtTimeScaleZeroButRealtimeWaitsDoNot) {
    host->StartCoroutine(WaitThenMark(host, 0.2f));
    host->StartCoroutine(RealtimeThenMark(host, 0.2f));
    Time::SetTimeScale(0.0f);
    world.StepFrames(10, 0.1f);
    ASSERT_EQ(host->frames.size(), 1u) << "only the realtime wait has ended";
    // The realtime wait of 0.2 ends on the second step of 0.1, although game time stands still.
    EXPECT_EQ(host->frames[0], 2);
    Time::SetTimeScale(1.0f);
    world.StepFrames(2, 0.1f);
    EXPECT_EQ(host->frames.size(), 2u);
}

TEST_F(RoutineTiming, StartCoroutineRunsAtOnceUpToTheFirstWait) {
    int steps = 0;
    // The counter is a parameter and not a capture, as in the other lambdas started this way:
    // captures live in the lambda object, which may be gone when the coroutine resumes, while
    // parameters live in its frame.
    auto body = [](int& n) -> Routine {
        ++n;
        co_await NextFrame();
        ++n;
    };
    host->StartCoroutine(body(steps));
    EXPECT_EQ(steps, 1);
    world.Step();
    EXPECT_EQ(steps, 2);
}

Routine Child(std::vector<std::string>& log, float wait) {
    log.push_back("child starts");
    // With a wait of zero the child reaches its end without suspending, the case in which the
    // parent must go on at once.
    if (wait > 0) co_await WaitForSeconds(wait);
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log, float wait) {
    log.push_back("parent starts");
    co_await Child(log, wait);
    log.push_back("parent goes on at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTiming, AwaitingARoutineGoesOnWhenItEnds) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(log, 0.0f));
    EXPECT_THAT(log, ::testing::ElementsAre("parent starts", "child starts", "child ends", "parent goes on at 0"))
        << "a child that finishes at once lets the parent go on at once";

    log.clear();
    world.Step(0.1f);
    host->StartCoroutine(Parent(log, 0.2f));
    // Started in frame 1, the wait of 0.2 ends two steps later in frame 3. The third step shows
    // that nothing more is logged.
    world.StepFrames(3, 0.1f);
    EXPECT_THAT(log, ::testing::ElementsAre("parent starts", "child starts", "child ends", "parent goes on at 3"))
        << "the parent resumes in the step where the child ends";
}

TEST_F(RoutineTiming, AwaitingAStartedCoroutineHandle) {
    std::vector<std::string> log;
    Coroutine worker = host->StartCoroutine(Child(log, 0.25f));
    auto waiter = [](Coroutine w, std::vector<std::string>& l) -> Routine {
        // Awaiting the handle joins the run already under way, so the log holds a single "child
        // starts". The wait of 0.25 ends on the third step, and the waiter goes on in that same
        // frame.
        co_await w;
        l.push_back("waiter " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(waiter(worker, log));
    EXPECT_TRUE(worker.IsRunning());
    world.StepFrames(4, 0.1f);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_THAT(log, ::testing::ElementsAre("child starts", "child ends", "waiter 3"));
}

TEST_F(RoutineTiming, RoutinesEndWithTheirObjectButNotWithTheirComponent) {
    int ticks = 0;
    auto forever = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await NextFrame();
        }
    };
    host->StartCoroutine(forever(ticks));
    // One tick comes from StartCoroutine itself and one from each step, hence 3.
    world.StepFrames(2);
    EXPECT_EQ(ticks, 3);

    host->SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 5) << "a disabled component's routines go on";

    host->gameObject()->SetActive(false);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 5);
    host->gameObject()->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 5) << "deactivation ended it for good";
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);

    host->StartCoroutine(forever(ticks));
    // The restart ticked once at once, taking 5 to 6. The object is then marked before the next
    // step, and the routine must not tick again while removal is pending.
    Object::Destroy(host->gameObject());
    world.StepFrames(2);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);
}

TEST_F(RoutineTiming, StopCoroutineAndStopAll) {
    int a = 0, b = 0;
    // Waits before it counts, so starting adds nothing and each counter equals the steps its
    // routine lived through.
    auto counter = [](int& n) -> Routine {
        while (true) {
            co_await NextFrame();
            ++n;
        }
    };
    Coroutine first = host->StartCoroutine(counter(a));
    host->StartCoroutine(counter(b));
    world.Step();
    host->StopCoroutine(first);
    world.Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllCoroutines();
    world.Step();
    EXPECT_EQ(b, 2);
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);
}

TEST_F(RoutineTiming, ARoutineThatThrowsIsLoggedAndEnded) {
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine exploded");
    };
    int after = 0;
    auto good = [](int& n) -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        ++n;
    };
    host->StartCoroutine(bad());
    // Started after the failing routine and needing one frame more, so it completes only if the
    // exception stays confined to the routine that threw it.
    host->StartCoroutine(good(after));
    world.StepFrames(3);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "routine exploded"));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);
}

TEST_F(RoutineTiming, ARoutineCannotStartOnAnInactiveObject) {
    int ran = 0;
    auto body = [](int& n) -> Routine {
        ++n;
        co_return;
    };
    host->gameObject()->SetActive(false);
    // Calling body creates the routine without running it; the count stays 0 because
    // StartCoroutine refuses to start it and returns an invalid handle.
    Coroutine c = host->StartCoroutine(body(ran));
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTiming, WaitUntilChecksOnceAFrame) {
    bool open = false;
    int passed = 0;
    auto gate = [](bool& o, int& n) -> Routine {
        // The condition captures a reference and owns nothing, so it may be written as a temporary
        // here.
        co_await WaitUntil([&o] { return o; });
        ++n;
    };
    host->StartCoroutine(gate(open, passed));
    world.StepFrames(3);
    EXPECT_EQ(passed, 0);
    open = true;
    world.Step();
    EXPECT_EQ(passed, 1);
}

// A condition that owns what it reads. Made as a temporary inside a co_await, g++ 12 would destroy it
// twice, so a wait refuses it as a temporary and takes it, or its arguments, by name.
struct OwningCondition {
    std::shared_ptr<int> count;
    bool operator()() const { return *count > 0; }
};
bool NameIsSet(const std::string& name) { return !name.empty(); }
// A plain type in constructible_from stands for a temporary and a type with & for a named object.
// So the first two refuse an owning temporary and the third accepts a named one. The last two
// apply the rule to arguments: the function pointer may be a temporary, the string may not.
static_assert(!std::constructible_from<WaitUntil, OwningCondition>);
static_assert(!std::constructible_from<WaitWhile, OwningCondition>);
static_assert(std::constructible_from<WaitUntil, OwningCondition&>);
static_assert(!std::constructible_from<WaitUntil, decltype(&NameIsSet), std::string>);
static_assert(std::constructible_from<WaitUntil, decltype(&NameIsSet), std::string&>);

TEST_F(RoutineTiming, WaitsKeepTheirOwnCopiesOfWhatTheirConditionsRead) {
    auto count = std::make_shared<int>(0);
    std::vector<std::string> log;
    // Taking the pointer and the name by value puts copies in the coroutine's frame, which the
    // waits then copy from.
    auto gate = [](std::shared_ptr<int> c, std::string name, std::vector<std::string>& l) -> Routine {
        co_await WaitUntil([](const std::shared_ptr<int>& n, const std::string& s) { return *n >= 2 && !s.empty(); }, c,
                           name);
        l.push_back(name + " at " + std::to_string(*c));
        auto below = [c] { return *c < 4; };
        // The condition holds a shared_ptr, so it has to be a named variable.
        co_await WaitWhile(below);
        l.push_back(name + " at " + std::to_string(*c));
    };
    // The text is long enough to need heap memory, so releasing a copy twice would not pass
    // unnoticed as it could with a short string.
    host->StartCoroutine(gate(count, "a name too long for the string's own buffer", log));
    for (int i = 1; i <= 5; ++i) {
        *count = i;
        // The first wait ends when the count reaches 2, and the second begins in that step. It
        // holds through 3 and ends at 4, so the routine is already over when the count is 5.
        world.Step();
    }
    EXPECT_THAT(log, ::testing::ElementsAre("a name too long for the string's own buffer at 2",
                                            "a name too long for the string's own buffer at 4"));
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);
    EXPECT_EQ(count.use_count(), 1) << "every copy the routine and its waits held was released once";
}

TEST_F(RoutineTiming, AnObjectDestroyedByItsOwnRoutineEndsCleanly) {
    auto selfDestruct = [](Host* h) -> Routine {
        co_await WaitForSeconds(0.1f);
        // Removal is put off, so the routine can still reach its next wait; it is dropped there
        // with its object. If it were resumed, h would point to a component that no longer exists.
        Object::Destroy(h->gameObject());
        co_await NextFrame();
        h->Mark();  // never reached: the object is gone
    };
    host->StartCoroutine(selfDestruct(host));
    Ref<GameObject> ref = host->gameObject();
    world.StepFrames(4, 0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.world().liveRoutineCount(), 0u);
}

}  // namespace
}  // namespace bw
