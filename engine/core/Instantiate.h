// Copies of templates (or of live objects): the whole hierarchy and every component, with each Ref
// that pointed inside the original pointing at the matching part of the copy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace bw {

class Transform;

// The copy goes under `parent` (keeping its local pose) or, without one, into the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    if (!copy) return nullptr;
    const auto& from = original->gameObject()->components();
    const auto& to = copy->components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i].get() == original) return dynamic_cast<T*>(to[i].get());
    }
    return copy->GetComponent<T>();
}

// Every active object's component of this type, in creation order; the first one.
template <class T>
std::vector<T*> FindObjectsOfType();
template <class T>
T* FindObjectOfType();

}  // namespace bw

#include "engine/core/World.h"

namespace bw {

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    World::Current().ForEachActiveObject([&](GameObject* o) {
        for (T* c : o->GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::Current().ForEachActiveObject([&](GameObject* o) {
        found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

}  // namespace bw
