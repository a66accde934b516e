/*
 * These tests cover what a World holds and in what order it lets go: services looked up by
 * interface, one state object per type, and objects that keep their update order while others are
 * removed. Destructors, OnDestroy and Update report through Note into the running test's log, so
 * whole sequences of events can be compared. The fixture points g_log at its own log for the
 * length of a test, and outside that time notes are dropped.
 */
#include "engine/core/Ref.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::HeadlessWorld;
using ::testing::ElementsAre;

std::vector<std::string>* g_log = nullptr;
void Note(const std::string& what) {
    if (g_log) g_log->push_back(what);
}

// Unrelated to Bell, so that one class can implement both and still be offered under just one of
// them.
struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};
struct Bell {
    virtual ~Bell() = default;
};

// Notes its going, and what the World offered as `Greeter` while it went.
struct NamedGreeter final : Greeter, Bell {
    explicit NamedGreeter(std::string n) : name(std::move(n)) {}
    ~NamedGreeter() override {
        // Looked up during destruction, so the note tells whether a replacement, or nothing, is
        // already in place when the old service goes.
        const Greeter* current = World::Current().Service<Greeter>();
        Note(name + " gone, greeter then " + (current ? current->Greet() : std::string("none")));
    }
    std::string Greet() const override { return name; }
    std::string name;
};

struct Tally {
    int count = 0;
};
struct OtherTally {
    int count = 0;
};
struct FirstMade {
    ~FirstMade() { Note("first made gone"); }
};
struct LaterMade {
    ~LaterMade() { Note("later made gone"); }
};

// Reads World state as its object goes, as a unit's OnDestroy might.
class TallyReader : public Component {
protected:
    // Reads 3 only while the test's Tally still exists; one made anew on demand would read 0.
    void OnDestroy() override { Note("read " + std::to_string(World::Current().State<Tally>().count)); }
};

class WorldState : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Worlds are local to the test bodies, so they have ended and written their last notes before
    // the pointer is cleared.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(WorldState, ServicesAreFoundByInterfaceReplacedAndWithdrawn) {
    HeadlessWorld world;
    World& w = world.world();
    EXPECT_EQ(w.Service<Greeter>(), nullptr);
    auto* first = w.Provide<Greeter, NamedGreeter>("first");
    ASSERT_EQ(w.Service<Greeter>(), first);
    EXPECT_EQ(w.Service<Bell>(), nullptr) << "provided as Greeter only";

    w.Provide<Greeter, NamedGreeter>("second");
    EXPECT_EQ(w.Service<Greeter>()->Greet(), "second");
    w.Provide<Bell, NamedGreeter>("bell");
    ASSERT_NE(w.Service<Bell>(), nullptr);
    w.Withdraw<Greeter>();
    EXPECT_EQ(w.Service<Greeter>(), nullptr);
    EXPECT_NE(w.Service<Bell>(), nullptr) << "withdrawing one interface leaves the others";
    w.Withdraw<Greeter>();  // nothing left to withdraw
    // "second" was installed before "first" was destroyed, and withdrawing left none. The bell
    // service is still alive at this point, so it has no entry.
    EXPECT_THAT(log, ElementsAre("first gone, greeter then second", "second gone, greeter then none"));
}

TEST_F(WorldState, StateIsOnePerTypeAndWorldAndOutlivesTheObjects) {
    {
        HeadlessWorld world;
        World& w = world.world();
        w.State<Tally>().count = 3;
        w.State<OtherTally>().count = 7;
        EXPECT_EQ(&w.State<Tally>(), &w.State<Tally>());
        EXPECT_EQ(w.State<Tally>().count, 3);
        EXPECT_EQ(w.State<OtherTally>().count, 7);
        world.Spawn("reader")->AddComponent<TallyReader>();
        w.State<FirstMade>();
        w.State<LaterMade>();
    }
    // Objects go first, while state can still be read, then state in reverse order of making. The
    // two tallies go silently.
    EXPECT_THAT(log, ElementsAre("read 3", "later made gone", "first made gone"));
    HeadlessWorld next;
    EXPECT_EQ(next.world().State<Tally>().count, 0) << "a new World starts its own";
}

class Ticker : public Component {
public:
    std::string tag;

protected:
    void Update() override { Note(tag); }
};

// The two lists of a case must not overlap: a number in both would hand Destroy a Ref already
// emptied by the first batch.
struct RemovalCase {
    const char* name;
    std::vector<int> removedFirst;  // of objects 0..9, in the first frame
    std::vector<int> removedLater;  // in the frame after
};

class Removals : public WorldState, public ::testing::WithParamInterface<RemovalCase> {};

// However many go and in whatever order, the rest keep their Update order, their handles and their
// place for Find, and what comes later is updated after them.
TEST_P(Removals, LeaveTheRestUpdatingInTheOrderTheyCame) {
    HeadlessWorld world;
    // Refs turn false once their object is destroyed, which is how the survivors are told apart
    // below.
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 10; ++i) {
        GameObject* o = world.Spawn("o" + std::to_string(i));
        o->AddComponent<Ticker>()->tag = std::to_string(i);
        objects.emplace_back(o);
    }
    world.Step();
    const auto remove = [&](const std::vector<int>& which) {
        for (int i : which) Object::Destroy(objects[static_cast<size_t>(i)].get());
        world.Step();
    };
    remove(GetParam().removedFirst);
    remove(GetParam().removedLater);
    // Spawned once the gaps exist, so it would show up early in the log if it took over a removed
    // object's place.
    GameObject* late = world.Spawn("late");
    late->AddComponent<Ticker>()->tag = "late";
    // Drops the notes of the earlier frames, leaving just the last frame's order to compare.
    log.clear();
    world.Step();

    std::vector<std::string> expected;
    size_t alive = 0;
    for (int i = 0; i < 10; ++i) {
        const auto& first = GetParam().removedFirst;
        const auto& later = GetParam().removedLater;
        // Being in either batch counts. With {2, 3, 4} and then {0, 7, 9}, objects 1, 5, 6 and 8
        // remain, so the log reads 1, 5, 6, 8, late and the world holds 5 objects.
        const bool gone = std::find(first.begin(), first.end(), i) != first.end() ||
                          std::find(later.begin(), later.end(), i) != later.end();
        EXPECT_EQ(static_cast<bool>(objects[static_cast<size_t>(i)]), !gone) << "object " << i;
        EXPECT_EQ(GameObject::Find("o" + std::to_string(i)) != nullptr, !gone) << "object " << i;
        if (gone) continue;
        expected.push_back(std::to_string(i));
        ++alive;
    }
    expected.push_back("late");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world.world().objectCount(), alive + 1);
}

INSTANTIATE_TEST_SUITE_P(
    World, Removals,
    ::testing::Values(RemovalCase{"one", {4}, {}}, RemovalCase{"theFirstAndTheLast", {0, 9}, {}},
                      RemovalCase{"mostThenOneMore", {1, 2, 3, 5, 6, 7, 8}, {0}},
                      RemovalCase{"aFewThenMore", {2, 3, 4}, {0, 7, 9}},
                      RemovalCase{"allButOneOverTwoFrames", {0, 2, 4, 6, 8}, {1, 3, 7, 9}},
                      RemovalCase{"everything", {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bw
