/*
 * Checks the event bus as seen through its static calls: how the bus is found and kept, and how
 * named listeners are subscribed, raised and removed. Each test spawns a bus where it needs one,
 * subscribes listeners that write their name into a shared list, raises a name and compares the
 * list. Warnings in the world's log are the second measure, since a search that finds no bus
 * leaves one behind. Spawning a bus does not make it the kept one; a later static call has to look
 * it up.
 */
#include "game/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

class EventManagerTest : public test::WorldTest {
protected:
    // Puts a new bus into the scene on each call without asking for it through instance(), so a
    // test decides when the first search happens.
    EventManager* SpawnBus() { return world.Spawn("EventSystem")->AddComponent<EventManager>(); }

    // A listener that notes its name in `calls` each time it runs.
    EventListener Recorder(const std::string& name) {
        // The name is copied but the fixture is captured by pointer, so a listener may run only
        // while the fixture is alive.
        return MakeEventListener([this, name] { calls.push_back(name); });
    }

    // The count is a running total for the world's log, which is why later expectations include
    // warnings from earlier steps of the same test.
    int Warnings() { return world.log().Count(LogLevel::Warning); }

    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, FindsTheBusOfTheSceneAndKeepsIt) {
    EventManager* bus = SpawnBus();
    EXPECT_EQ(EventManager::instance(), bus);
    // Once found it is kept, even while its object is switched off and a search would miss it.
    bus->gameObject()->SetActive(false);
    EXPECT_EQ(EventManager::instance(), bus);
    EXPECT_EQ(Warnings(), 0);

    // The engine's reset path forgets it, so the next use searches again.
    StaticReset::RunAll();
    // The bus is still switched off here, so the fresh search misses it and logs the first
    // warning.
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(EventManagerTest, WithoutABusEveryAttemptWarnsUntilOneAppears) {
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_EQ(Warnings(), 2);

    EventManager::addEvent("MoneyUpdated", Recorder("dropped"));  // no bus: dropped
    EventManager::InvokByMethodName("MoneyUpdated");
    // Two warnings come from the lookups above, one from the dropped subscription and one from the
    // raise, so a failed search is not remembered as an answer.
    EXPECT_EQ(Warnings(), 4);

    EventManager* bus = SpawnBus();
    EXPECT_EQ(EventManager::instance(), bus);
    EventManager::InvokByMethodName("MoneyUpdated");
    EXPECT_TRUE(calls.empty()) << "a subscription made without a bus must not survive";
    // Still four: once a bus exists, the lookup and the raise succeed silently.
    EXPECT_EQ(Warnings(), 4);
}

TEST_F(EventManagerTest, ListenersRunInSubscriptionOrderUnderTheirNameOnly) {
    SpawnBus();
    EventManager::addEvent("MoneyUpdated", Recorder("a"));
    EventManager::addEvent("WeightUpdated", Recorder("w"));
    EventManager::addEvent("MoneyUpdated", Recorder("b"));
    EventManager::addEvent("MoneyUpdated", Recorder("c"));

    EventManager::InvokByMethodName("MoneyUpdated");
    // The "WeightUpdated" subscription made between "a" and "b" neither runs nor disturbs the
    // order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    EventManager::InvokByMethodName("WeightUpdated");
    EXPECT_EQ(calls, std::vector<std::string>{"w"});
}

TEST_F(EventManagerTest, NamesNobodySubscribedToDoNothing) {
    SpawnBus();
    EventManager::addEvent("MoneyUpdated", Recorder("money"));
    // Names must match exactly: a different case or a trailing space makes another name. A bus
    // exists, so an unknown name is silent rather than a warning.
    for (const char* name : {"LookSmashed", "moneyupdated", "MoneyUpdated ", "", "LanguageUpdated"}) {
        EventManager::InvokByMethodName(name);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(EventManagerTest, UnsubscribingRemovesOnlyThatListener) {
    SpawnBus();
    const EventListener a = Recorder("a");
    const EventListener b = Recorder("b");
    const EventListener lookalike = Recorder("a");  // same behaviour, different listener
    EventManager::addEvent("LanguageUpdated", a);
    EventManager::addEvent("LanguageUpdated", b);

    // Listeners are matched by identity, not by what they do, so a caller must keep the very
    // listener it subscribed in order to remove it later. None of these three removals may touch
    // the list.
    EventManager::removeEventByName("LanguageUpdated", lookalike);
    EventManager::removeEventByName("MoneyUpdated", a);  // a name a is not subscribed under
    EventManager::removeEventByName("NoSuchEvent", a);
    EventManager::InvokByMethodName("LanguageUpdated");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    EventManager::removeEventByName("LanguageUpdated", a);
    EventManager::InvokByMethodName("LanguageUpdated");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(EventManagerTest, UnsubscribingNeverSearchesForABus) {
    // No bus at all: a search would warn, unsubscribing says nothing.
    EventManager::removeEventByName("MoneyUpdated", Recorder("x"));
    EXPECT_EQ(Warnings(), 0);

    // Nor does it pick up a bus nobody has asked for yet: switched off afterwards, that bus is not
    // found, which it would be had unsubscribing cached it.
    EventManager* bus = SpawnBus();
    EventManager::removeEventByName("MoneyUpdated", Recorder("x"));
    bus->gameObject()->SetActive(false);
    EXPECT_EQ(EventManager::instance(), nullptr);
}

TEST_F(EventManagerTest, ChangesDuringARaiseCountFromTheNextOne) {
    SpawnBus();
    // Declared before it is assigned because the lambda refers to it by reference in order to
    // unsubscribe itself.
    EventListener self;
    const EventListener late = Recorder("late");
    self = MakeEventListener([&] {
        calls.push_back("self");
        EventManager::removeEventByName("MoneyUpdated", self);
        EventManager::addEvent("MoneyUpdated", late);
    });
    EventManager::addEvent("MoneyUpdated", self);
    EventManager::addEvent("MoneyUpdated", Recorder("after"));

    EventManager::InvokByMethodName("MoneyUpdated");
    // The first raise works on the listeners present when it began: "after" is not skipped
    // although the entry ahead of it was removed, and "late" has to wait. In the second raise
    // "after" comes before "late", because new subscriptions go to the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    EventManager::InvokByMethodName("MoneyUpdated");
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST_F(EventManagerTest, ANewBusAfterTheOldOneIsGoneStartsEmpty) {
    EventManager* first = SpawnBus();
    EventManager::addEvent("MoneyUpdated", Recorder("old"));
    Object::Destroy(first->gameObject());
    // The frame lets the destruction finish before the second bus is spawned.
    world.Step();

    EventManager* second = SpawnBus();
    // The kept reference to the destroyed bus must not be returned; the lookup has to move on to
    // the new one.
    EXPECT_EQ(EventManager::instance(), second);
    EventManager::InvokByMethodName("MoneyUpdated");
    EXPECT_TRUE(calls.empty());

    EventManager::addEvent("MoneyUpdated", Recorder("new"));
    EventManager::InvokByMethodName("MoneyUpdated");
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

}  // namespace
}  // namespace bw
