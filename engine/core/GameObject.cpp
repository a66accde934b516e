/*
 * Creates and finds game objects and keeps their active state in step with the hierarchy. An
 * object is active in the hierarchy when its own flag is set, it has a scene and its parent, if it
 * has one, is active too. A change is first written through the subtree and then passed to the
 * components through the World. Attach joins a component to its object and wakes it straight away
 * if the object is active.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    World& world = World::Current();
    GameObject* object = world.NewObject(std::move(name), world.activeScene());
    object->RefreshActiveInHierarchy();
    return object;
}

// With no scene, CollectActivityChanges can never find the object active, so its components are
// not woken.
GameObject* GameObject::CreateTemplate(std::string name) { return World::Current().NewObject(std::move(name), nullptr); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    // A leading slash limits the match to root objects, even when a single name follows.
    const bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rootOnly) nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos && !rootOnly) {
        World::Current().ForEachActiveObject([&](GameObject* o) {
            if (o->name_ != nameOrPath) return true;
            found = o;
            return false;
        });
        return found;
    }
    const std::string_view first = nameOrPath.substr(0, slash);
    // "a/b/c" splits into "a" and "b/c"; "/a" gives "a" and an empty rest, which stands for the
    // root itself.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    World::Current().ForEachActiveObject([&](GameObject* o) {
        if (o->transform_->parent() || o->name_ != first) return true;
        Transform* t = rest.empty() ? o->transform_ : o->transform_->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) {
            found = t->gameObject();
            return false;
        }
        // The root had the right name but no active object at that path; another root of the same
        // name may have one, so the search goes on.
        return true;
    });
    return found;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::CollectActivityChanges(std::vector<GameObject*>& changed) {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && scene_ != nullptr && (parent ? parent->gameObject()->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;  // nothing below can change either
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->CollectActivityChanges(changed);
}

void GameObject::RefreshActiveInHierarchy() {
    // The whole subtree takes its new state first, so an Awake or OnEnable already sees its
    // children active (a unit gathering its colliders, a panel finding its buttons).
    std::vector<GameObject*> changed;
    CollectActivityChanges(changed);
    World& world = World::Current();
    for (GameObject* o : changed) {
        const bool nowActive = o->activeInHierarchy_;
        // By index, with the size read again each round: a callback may add a component, which can
        // reallocate the vector and would invalidate iterators.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c == o->transform_) continue;
            if (nowActive) {
                if (!o->activeInHierarchy_) break;  // an earlier callback turned it off again
                world.RunAwakeAndEnable(c);
            } else {
                world.RunDisable(c);
                world.StopRoutinesOf(c);  // routines end with their object's activity
            }
        }
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* c = component.get();
    // These are set before anything can wake the component, so its Awake can already reach its
    // object and Transform.
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->cloner_ = cloner;
    components_.push_back(std::move(component));
    if (isTemplate()) return c;  // a template never runs; its copies register their own components
    World& world = World::Current();
    world.RegisterComponent(c);
    // On an inactive object this waits: RefreshActiveInHierarchy makes the same call once the
    // object turns active.
    if (activeInHierarchy_) world.RunAwakeAndEnable(c);
    return c;
}

}  // namespace bw
