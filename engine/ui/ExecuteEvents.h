// Sends one event to the components of an object that take it (active and enabled ones only), or to
// the nearest object up the hierarchy that has such a component.
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <exception>
#include <vector>

namespace bw::ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject* object) {
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components()) {
        if (!c->IsDestroying() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// Calls `method` on every component of `target` that takes the event; true when at least one did.
template <class Handler, class Param, class Data>
bool Execute(GameObject* target, Data& data, void (Handler::*method)(Param&)) {
    if (!target || target->IsDestroying() || !target->activeInHierarchy()) return false;
    std::vector<Component*> takers;
    for (const auto& c : target->components()) {
        if (dynamic_cast<Handler*>(c.get())) takers.push_back(c.get());
    }
    bool any = false;
    for (Component* c : takers) {
        // An earlier handler may have switched this one off.
        if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            (dynamic_cast<Handler*>(c)->*method)(data);
        } catch (const std::exception& e) {
            Debug::LogErrorf("A UI event handler of '{}' failed: {}", c->name(), e.what());
        } catch (...) {
            Debug::LogErrorf("A UI event handler of '{}' failed", c->name());
        }
    }
    return any;
}

// The object itself or its nearest ancestor that takes the event, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* o = root; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
        if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
}

// Sends the event to GetEventHandler(root); returns the object that took it, or null.
template <class Handler, class Param, class Data>
GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Param&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute(handler, data, method);
    return handler;
}

}  // namespace bw::ExecuteEvents
