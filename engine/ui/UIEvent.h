// A list of listeners that a widget calls when something happens to it (a click, a new value).
// Listeners are copied with the widget by Instantiate; a listener that captures Ref handles (not raw
// pointers) therefore calls into the copy's own objects, as the rows made from a template need.
#pragma once

#include "engine/core/Debug.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace bw {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener in the order added. A listener that fails is logged and the rest still run;
    // listeners added or removed meanwhile take effect from the next call.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!e.call) continue;
            try {
                e.call(args...);
            } catch (const std::exception& error) {
                Debug::LogErrorf("A UI event listener failed: {}", error.what());
            } catch (...) {
                Debug::LogError("A UI event listener failed");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace bw
