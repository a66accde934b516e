/*
 * Keeps listener lists by name on a component found in the scene, reached through static calls.
 * The found bus is cached, and the search runs again once that reference reads null. Subscribing
 * and raising may trigger the search; unsubscribing uses only the cached bus.
 */
#include "game/core/EventManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

namespace {
[[maybe_unused]] const bool registered = StaticReset::Register("EventManager", [] { EventManager::ResetStatics(); });
}  // namespace

Ref<EventManager> EventManager::eventManager;

EventManager* EventManager::instance() {
    if (!eventManager) {
        EventManager* found = World::TryCurrent() ? FindObjectOfType<EventManager>() : nullptr;
        if (!found) {
            Debug::LogWarning("There needs to be one active EventManager in the scene.");
            return nullptr;
        }
        eventManager = found;
    }
    return eventManager.get();
}

void EventManager::addEvent(std::string_view eventname, EventListener listener) {
    EventManager* bus = instance();
    if (!bus || !listener) return;
    // Duplicates are kept: a listener added twice runs twice per raise.
    bus->eventDictionary[std::string(eventname)].push_back(std::move(listener));
}

void EventManager::removeEventByName(std::string_view eventname, const EventListener& listener) {
    EventManager* bus = eventManager.get();
    if (!bus) return;
    const auto it = bus->eventDictionary.find(std::string(eventname));
    if (it == bus->eventDictionary.end()) return;
    std::erase(it->second, listener);
}

void EventManager::InvokByMethodName(std::string_view methodname) {
    EventManager* bus = instance();
    if (!bus) return;
    // Looking up with find keeps a raise nobody listens to from adding an empty entry.
    const auto it = bus->eventDictionary.find(std::string(methodname));
    if (it == bus->eventDictionary.end()) return;
    // A listener may subscribe or unsubscribe (or destroy the bus) while we call; the copy keeps
    // this raise on the list it started with.
    const Event listeners = it->second;
    for (const auto& listener : listeners) {
        // A non-null handle can still hold an empty function, and calling that would throw
        // std::bad_function_call.
        if (*listener) (*listener)();
    }
}

void EventManager::ResetStatics() { eventManager = nullptr; }

}  // namespace bw
