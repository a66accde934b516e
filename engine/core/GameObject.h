// An object in a scene (or in a template): a name, an active flag, a layer, a Transform and components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace bw {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new root object in the active scene (Awake runs for components as they are added).
    static GameObject* Create(std::string name = "GameObject");
    // A new root object that belongs to no scene: the start of a template.
    static GameObject* CreateTemplate(std::string name);

    // The first active object with this name in the loaded scenes; "a/b/c" walks a child path from a root.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Counts every change of any object's layer, so physics can tell at a glance that none changed.
    static uint64_t layerChanges() { return layerChanges_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Instantiator;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    void RefreshActiveInHierarchy();
    void CollectActivityChanges(std::vector<GameObject*>& changed);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t worldIndex_ = 0;  // place in the World's list of objects
    inline static uint64_t layerChanges_ = 0;
};

}  // namespace bw

#include "engine/core/Transform.h"

namespace bw {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
        };
    }
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), cloner));
}

namespace detail {

// dynamic_cast for component lookups. Most of the components a lookup visits are not a T, and
// proving a miss walks the whole class chain with a name compare per level, so each lookup type
// remembers the concrete types it has already failed on and skips them by pointer compare.
// Whether a concrete type converts to T never changes, so the memo can never go stale and needs
// no reset between sessions; it is per thread so it needs no lock.
template <class T>
T* ComponentCast(Component* c) {
    constexpr int kSlots = 16;
    thread_local const std::type_info* misses[kSlots] = {};
    thread_local int used = 0;
    const std::type_info* type = &typeid(*c);
    for (int i = 0; i < used; ++i) {
        if (misses[i] == type) return nullptr;
    }
    T* t = dynamic_cast<T*>(c);
    if (!t && used < kSlots) misses[used++] = type;
    return t;
}

}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (IsDestroying()) return;
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (auto* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace bw
