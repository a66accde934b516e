// What the host may call back: a method, by name, of a scene object, by its name. Only methods that
// a component registered for its own object can be reached; a callback that names an unknown object
// or method is logged and dropped. A registration ends with its component.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Component;

class HostCallbacks {
public:
    using Handler = std::function<void(std::string_view value)>;

    // The World's registry.
    static HostCallbacks& Get();

    // `method` of the owner's object (looked up by the object's name at call time).
    void Register(Component* owner, std::string method, Handler handler);
    void Unregister(Component* owner);
    // Runs the handler registered under the names; false (logged) when there is none.
    bool Dispatch(std::string_view objectName, std::string_view method, std::string_view value);
    bool Has(std::string_view objectName, std::string_view method) const;

    // The host's way in: the same as Dispatch.
    static bool Send(std::string_view objectName, std::string_view method, std::string_view value);

private:
    struct Entry {
        Ref<Component> owner;
        std::string method;
        Handler handler;
    };
    const Entry* Find(std::string_view objectName, std::string_view method) const;
    std::vector<Entry> entries_;
};

}  // namespace bw
