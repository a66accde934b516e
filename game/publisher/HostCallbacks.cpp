/*
 * Keeps the list of handlers that the host can reach by object name and method name. Components
 * register in Awake and unregister in OnDestroy; a message enters through Send, and Dispatch looks
 * up its handler and runs it.
 */
#include "game/publisher/HostCallbacks.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

HostCallbacks& HostCallbacks::Get() { return World::Current().State<HostCallbacks>(); }

void HostCallbacks::Register(Component* owner, std::string method, Handler handler) {
    // An empty std::function would throw when called, so it never enters the list.
    if (!owner || !handler) return;
    entries_.push_back({owner, std::move(method), std::move(handler)});
}

void HostCallbacks::Unregister(Component* owner) {
    // Drops all of the owner's methods at once, along with entries whose owner is already gone.
    std::erase_if(entries_, [owner](const Entry& entry) { return !entry.owner || entry.owner.get() == owner; });
}

const HostCallbacks::Entry* HostCallbacks::Find(std::string_view objectName, std::string_view method) const {
    // When two objects share a name and method, the earliest live registration answers.
    for (const Entry& entry : entries_) {
        Component* owner = entry.owner.get();
        if (owner && entry.method == method && owner->gameObject()->name() == objectName) return &entry;
    }
    return nullptr;
}

bool HostCallbacks::Has(std::string_view objectName, std::string_view method) const {
    return Find(objectName, method) != nullptr;
}

bool HostCallbacks::Dispatch(std::string_view objectName, std::string_view method, std::string_view value) {
    const Entry* entry = Find(objectName, method);
    if (!entry) {
        Debug::LogWarningf("Host callback {}.{} has no handler; dropped", objectName, method);
        return false;
    }
    // A copy: the handler may register or unregister and move the entries.
    Handler handler = entry->handler;
    // From here on entry may dangle, so only the copy is used.
    handler(value);
    return true;
}

bool HostCallbacks::Send(std::string_view objectName, std::string_view method, std::string_view value) {
    // The host may call while no World exists; the message is then dropped without a log line.
    World* world = World::TryCurrent();
    if (!world) return false;
    return world->State<HostCallbacks>().Dispatch(objectName, method, value);
}

}  // namespace bw
