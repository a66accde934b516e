// The named event bus: components that must react to a change made elsewhere (SP, language, army
// weight) subscribe to an event by name, and whoever makes the change raises it by name. One bus
// lives in each scene; subscribers come and go with their own enable and disable.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw {

// A parameterless listener. Unsubscribing goes by identity, so keep the handle you subscribed with.
using EventListener = std::shared_ptr<const std::function<void()>>;

inline EventListener MakeEventListener(std::function<void()> call) {
    return std::make_shared<const std::function<void()>>(std::move(call));
}

class EventManager : public Component {
public:
    // The listeners of one event name, in subscription order.
    using Event = std::vector<EventListener>;

    // The bus of the loaded scenes, searched for until one is found; logs a warning and returns
    // null while there is none.
    static EventManager* instance();

    // Subscribes; without a bus the subscription is dropped.
    static void addEvent(std::string_view eventname, EventListener listener);
    // Unsubscribes every subscription of `listener` under the name. Never searches for a bus: a
    // subscriber that goes away with its scene has nothing left to leave.
    static void removeEventByName(std::string_view eventname, const EventListener& listener);
    // Calls the name's listeners in subscription order, before returning. Listeners added or
    // removed meanwhile take effect from the next raise.
    static void InvokByMethodName(std::string_view methodname);

    // Names compare exactly (case-sensitive).
    std::unordered_map<std::string, Event> eventDictionary;

    static void ResetStatics();

private:
    static Ref<EventManager> eventManager;  // the bus in use; reads null once its scene is gone
};

}  // namespace bw
