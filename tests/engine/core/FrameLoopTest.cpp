/*
 * Steps a headless world frame by frame and checks which component callbacks run, in what order
 * and how often. Small components write a line for each callback through Note() into the trace of
 * the running fixture, and the tests compare that trace with the expected list, clearing it
 * between stages. Other tests count fixed steps or read the Time values directly. Frame lengths
 * are passed in by the tests, so the expected numbers follow from them and not from the speed of
 * the machine.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;
using ::testing::ElementsAre;

// Set only between SetUp and TearDown. The fixture's trace is destroyed before the members of its
// base class, so a callback that comes after TearDown has to find null here and be dropped.
std::vector<std::string>* g_trace = nullptr;
void Note(const std::string& what) {
    if (g_trace) g_trace->push_back(what);
}

// Notes every callback it receives, with a prefix so several recorders can be told apart.
class Recorder : public Component {
public:
    std::string tag = "r";

protected:
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override { Note(tag + ".Update"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
    void OnGUI() override { Note(tag + ".OnGUI"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

class LateRecorder : public Recorder {
public:
    // The tag has to be set in the constructor: Awake and OnEnable run inside AddComponent, before
    // the caller gets a pointer through which to change it.
    LateRecorder() { tag = "late"; }
};

class FrameLoop : public WorldTest {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

class Routines : public Component {
public:
    // Starts one coroutine for each kind of wait. Each notes something only after it resumes, so
    // its place in the trace shows when in the frame that wait ends.
    void Begin() {
        StartCoroutine(Fixed());
        StartCoroutine(Frame());
        StartCoroutine(EndOfFrame());
    }

private:
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        Note("routine.fixed");
    }
    Routine Frame() {
        co_await NextFrame();
        Note("routine.nextFrame");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Note("routine.endOfFrame");
    }
};

TEST_F(FrameLoop, CallbacksRunInTheDocumentedOrder) {
    GameObject* o = world.Spawn("o");
    o->AddComponent<Recorder>();
    EXPECT_THAT(trace, ElementsAre("r.Awake", "r.OnEnable"));  // at once, when added to an active object
    trace.clear();

    // Fixed step and frame length are equal, so each later frame holds exactly one fixed step and
    // the expected lists stay simple.
    Time::SetFixedDeltaTime(0.02f);
    world.Step(0.02f);
    EXPECT_THAT(trace, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.OnGUI"));  // fixed steps need a started component
    trace.clear();

    o->AddComponent<Routines>()->Begin();
    trace.clear();
    world.Step(0.02f);
    // Each coroutine resumes just after the callbacks of its own stage: after FixedUpdate, between
    // Update and LateUpdate, and last of all after OnGUI.
    EXPECT_THAT(trace, ElementsAre("r.FixedUpdate", "routine.fixed", "r.Update", "routine.nextFrame", "r.LateUpdate",
                                   "r.OnGUI", "routine.endOfFrame"));
    trace.clear();

    Object::Destroy(o);
    EXPECT_TRUE(trace.empty());  // deferred to the end of the frame
    world.Step(0.02f);
    EXPECT_THAT(trace, ElementsAre("r.OnDisable", "r.OnDestroy"))
        << "a destroyed object is skipped at once and removed at the end of the frame";
}

TEST_F(FrameLoop, ComponentsAddedDuringAFrameStartBeforeTheirFirstUpdate) {
    class Spawner : public Component {
    protected:
        void Update() override {
            // Adds a single recorder; without the flag the second frame would add another and its
            // lines would mix into the trace.
            if (done) return;
            done = true;
            gameObject()->AddComponent<LateRecorder>();
            Note("spawned");
        }
        bool done = false;
    };
    world.Spawn("o")->AddComponent<Spawner>();
    world.Step();
    world.Step();
    // Awake and OnEnable come before "spawned" because they run within AddComponent. Two frames
    // were stepped but the frame callbacks show up once, so the new component got none of them in
    // the frame that added it.
    EXPECT_THAT(trace, ElementsAre("late.Awake", "late.OnEnable", "spawned", "late.Start",
                                   "late.Update", "late.LateUpdate", "late.OnGUI"));
}

TEST_F(FrameLoop, InactiveObjectsWakeOnlyWhenActivated) {
    GameObject* o = world.Spawn("o");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    // Waking happens inside SetActive, with no frame stepped; Start still waits for the next
    // frame.
    EXPECT_THAT(trace, ElementsAre("r.Awake", "r.OnEnable"));
    trace.clear();
    world.Step();
    EXPECT_THAT(trace, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.OnGUI"));
}

TEST_F(FrameLoop, DisablingAComponentStopsItsCallbacksAndDeactivatingAParentStopsChildren) {
    GameObject* parent = world.Spawn("parent");
    GameObject* child = world.Spawn("child", parent);
    auto* r = child->AddComponent<Recorder>();
    world.Step();
    trace.clear();

    r->SetEnabled(false);
    EXPECT_THAT(trace, ElementsAre("r.OnDisable"));
    world.Step();
    // The same single entry as before the step: a disabled component gets nothing from the frame.
    EXPECT_THAT(trace, ElementsAre("r.OnDisable"));
    r->SetEnabled(true);
    trace.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent, so it would be active again when the parent
    // is.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(r->isActiveAndEnabled());
    world.Step();
    // Deactivating the parent reaches the child's component as one OnDisable, the same as
    // switching it off directly.
    EXPECT_THAT(trace, ElementsAre("r.OnDisable"));
}

// Each has only some of the per-frame callbacks; the frame visits only those, in the order added.
class UpdateOnly : public Component {
public:
    std::string tag;

protected:
    void Update() override { Note(tag + ".Update"); }
};
class LateOnly : public Component {
public:
    std::string tag;

protected:
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
};
// Gets Update from its base and adds a fixed step of its own.
class UpdateAndFixed : public UpdateOnly {
protected:
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
};

TEST_F(FrameLoop, EachCallbackReachesTheComponentsThatHaveItInTheOrderTheyWereAdded) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* o = world.Spawn("o");
    auto* a = o->AddComponent<UpdateOnly>();
    a->tag = "a";
    o->AddComponent<LateOnly>()->tag = "b";
    auto* c = o->AddComponent<UpdateAndFixed>();
    c->tag = "c";
    // This one sits on another object and is added between two components of `o`, so the order
    // checked is that of adding across the whole world, not object by object. Its Awake and
    // OnEnable were noted under the default tag, before this assignment, and are cleared below.
    world.Spawn("d")->AddComponent<Recorder>()->tag = "d";
    auto* e = o->AddComponent<LateOnly>();
    e->tag = "e";
    trace.clear();

    // The first frame also finds out which callbacks each one lacks; the frames after must not differ.
    const std::vector<std::string> frame{"c.FixedUpdate", "d.FixedUpdate", "a.Update", "c.Update", "d.Update",
                                         "b.LateUpdate", "d.LateUpdate", "e.LateUpdate", "d.OnGUI"};
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
        std::vector<std::string> expected = frame;
        if (i == 0) {
            // Drops the two FixedUpdate entries at the front. Of these components only the
            // recorder notes its Start.
            expected.erase(expected.begin(), expected.begin() + 2);  // nothing started before the first frame
            expected.insert(expected.begin(), "d.Start");
        }
        EXPECT_EQ(trace, expected) << "frame " << i;
        trace.clear();
    }

    // Switched off and on again, or losing a neighbour, a component keeps its place.
    a->SetEnabled(false);
    world.Step(0.02f);
    EXPECT_THAT(trace, ::testing::Not(::testing::Contains("a.Update")));
    a->SetEnabled(true);
    Object::Destroy(c);
    // The destroyed component is removed at the end of this frame, so the order is compared on the
    // one after.
    world.Step(0.02f);
    trace.clear();
    world.Step(0.02f);
    EXPECT_THAT(trace, ElementsAre("d.FixedUpdate", "a.Update", "d.Update", "b.LateUpdate", "d.LateUpdate",
                                   "e.LateUpdate", "d.OnGUI"));

    // A copy has the callbacks of its original, added behind everything there was.
    trace.clear();
    // The copy has a, b and e with their tags, which is why those names appear twice below. Its
    // entries follow d's, although d belongs to another object, because they were added later.
    Instantiate(o);
    world.Step(0.02f);
    trace.clear();
    world.Step(0.02f);
    EXPECT_THAT(trace, ElementsAre("d.FixedUpdate", "a.Update", "d.Update", "a.Update", "b.LateUpdate",
                                   "d.LateUpdate", "e.LateUpdate", "b.LateUpdate", "e.LateUpdate", "d.OnGUI"));
}

TEST_F(FrameLoop, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
    protected:
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.Spawn("bad")->AddComponent<Thrower>();
    // Added after the thrower, so its Update comes later in the same frame and would be missed if
    // the exception ended the loop.
    world.Spawn("good")->AddComponent<Recorder>();
    trace.clear();
    world.Step();
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "boom"));
    EXPECT_THAT(trace, ::testing::Contains("r.Update"));
}

TEST_F(FrameLoop, FixedStepsFollowGameTimeAndStandStillAtTimeScaleZero) {
    class Counter : public Component {
    public:
        int fixed = 0;

    protected:
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = world.Spawn("o")->AddComponent<Counter>();
    world.Step(0.0f);  // Start
    Time::SetFixedDeltaTime(0.02f);
    world.Step(0.1f);
    EXPECT_EQ(c->fixed, 5);
    // Neither of these frames is as long as a fixed step; together they make one, so the remainder
    // has to be carried from frame to frame.
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_EQ(c->fixed, 6);

    Time::SetTimeScale(0.0f);
    const float before = Time::time();
    world.StepFrames(10, 0.1f);
    EXPECT_EQ(c->fixed, 6);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // Unscaled time goes on while game time stands still: 0.12 seconds from before and ten frames
    // of 0.1 make 1.12.
    EXPECT_GT(Time::unscaledTime(), 1.0f);

    // Slow motion: half speed with a step half as long keeps the number of steps per frame.
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.01f);
    // Half of 0.1 is 0.05 seconds of game time, which holds five steps of 0.01: 6 + 5 = 11.
    world.Step(0.1f);
    EXPECT_EQ(c->fixed, 11);
}

TEST_F(FrameLoop, ASlowFrameRunsOnlyAFewFixedSteps) {
    class Counter : public Component {
    public:
        int fixed = 0;

    protected:
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = world.Spawn("o")->AddComponent<Counter>();
    world.Step(0.0f);
    Time::SetFixedDeltaTime(0.001f);
    // 0.3 seconds would hold 300 steps of 0.001, but at most 10 may run.
    world.Step(0.3f);
    EXPECT_LE(c->fixed, 10);
    EXPECT_GT(c->fixed, 0);
    // This frame has time for one step of its own. If the backlog were kept, it would run another
    // batch and pass 12.
    world.Step(0.001f);
    EXPECT_LE(c->fixed, 12) << "the lost time is not paid back later";
}

TEST_F(FrameLoop, TimeCountsFramesAndSeconds) {
    world.StepFrames(3, 0.25f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // Matches game time exactly because the clock is fed by the stepped frames, 3 × 0.25, and not
    // by the time the test really takes.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
}

}  // namespace
}  // namespace bw
