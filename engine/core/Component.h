// A piece of behaviour or data attached to a game object, driven by the frame loop's callbacks.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace bw {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    // Turning a component off stops its Update, LateUpdate, FixedUpdate and OnGUI, not its routines.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine now up to its first wait; it belongs to this component's object from then on.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Component();
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame calls these only on components that override them: the base versions tell the World
    // the component has none, the first time they run, and it is not called for that phase again.
    // So an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnGUI();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object, or one of its ancestors, was given a new parent (live components only).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class Instantiator;
    friend class Transform;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept at hand: read on every move and query
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     // OnEnable has run and OnDisable has not since
    bool canToggle_ = true; // a Transform is always on
    size_t phaseIndex_[4] = {};  // place in each of the World's per-phase lists
};

}  // namespace bw
