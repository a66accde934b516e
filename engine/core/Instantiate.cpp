/*
 * Copies an object with its children and components, then turns references within the original
 * into references within the copy. Copy builds the new hierarchy and records which lifeline
 * replaces which, while Track gathers the reference slots reported during cloning. When the whole
 * tree exists, Remap rewrites those slots, and Run then sets the pose and activates the copy. That
 * order matters, because a component may refer to a child that is copied after it.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <unordered_map>

namespace bw {

namespace detail {
RefRemapContext*& RefRemapContext::Current() {
    static RefRemapContext* current = nullptr;
    return current;
}
}  // namespace detail

class Instantiator final : public detail::RefRemapContext {
public:
    static GameObject* Run(const GameObject* original, Transform* parent, const Vector3* position,
                           const Quaternion* rotation);

private:
    explicit Instantiator(Scene* scene) : scene_(scene) {}

    GameObject* Copy(const GameObject* source, Transform* parent) {
        World& world = World::Current();
        GameObject* copy = world.NewObject(source->name(), scene_);
        copy->activeSelf_ = source->activeSelf_;
        copy->SetLayer(source->layer_);
        copy->tag_ = source->tag_;
        Transform* t = copy->transform_;
        const Transform* st = source->transform_;
        t->localPosition_ = st->localPosition_;
        t->localRotation_ = st->localRotation_;
        t->localScale_ = st->localScale_;
        t->Touched();
        if (parent) {
            t->parent_ = parent;
            parent->children_.push_back(t);
        }
        // The Transform is entered here because the loop below skips it: it came with the new
        // object instead of from a cloner.
        map_[source->lifeline().get()] = copy->lifeline();
        map_[st->lifeline().get()] = t->lifeline();

        for (const auto& c : source->components_) {
            if (c.get() == st || c->IsDestroying()) continue;
            if (!c->cloner_) {
                Debug::LogErrorf("A component of '{}' cannot be copied and was left out of the copy", source->name());
                continue;
            }
            std::unique_ptr<Component> clone;
            {
                // Set just for the length of the cloner call, so that references copied in it
                // report their slots to this copier and later copies elsewhere do not.
                Current() = this;
                clone = c->cloner_(*c);
                Current() = nullptr;
            }
            clone->gameObject_ = copy;
            clone->transform_ = copy->transform_;
            clone->cloner_ = c->cloner_;
            map_[c->lifeline().get()] = clone->lifeline();
            Component* raw = clone.get();
            copy->components_.push_back(std::move(clone));
            world.RegisterComponent(raw);
        }
        for (const Transform* child : st->children_) {
            if (!child->gameObject()->IsDestroying()) Copy(child->gameObject(), t);
        }
        return copy;
    }

public:
    void Track(std::shared_ptr<Lifeline>* slot) override { slots_.push_back(slot); }

private:
    void Remap() {
        for (auto* slot : slots_) {
            // If A has a child B, a reference in A to B ends up at B's copy. One to an object
            // outside A is not in the map and keeps its target, as does an empty one.
            auto it = map_.find(slot->get());
            if (it != map_.end()) *slot = it->second;
        }
    }

    Scene* scene_;
    std::unordered_map<const Lifeline*, std::shared_ptr<Lifeline>> map_;
    // Raw pointers into the clones. Each clone has its own heap allocation, so they stay valid
    // when components_ grows, and they are not used after Remap.
    std::vector<std::shared_ptr<Lifeline>*> slots_;
};

GameObject* Instantiator::Run(const GameObject* original, Transform* parent, const Vector3* position,
                              const Quaternion* rotation) {
    if (!original || !original->lifeline()->object) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    // A template has no scene, so a copy placed under it would have none either and could never
    // become active.
    if (parent && parent->gameObject()->isTemplate()) {
        Debug::LogError("Cannot instantiate under a template");
        return nullptr;
    }
    World& world = World::Current();
    // The scene comes from the destination, not the original, which is how a copy of a template
    // becomes a live object.
    Instantiator copier(parent ? parent->gameObject()->scene() : world.activeScene());
    GameObject* copy = copier.Copy(original, parent);
    copier.Remap();
    // Placed before it wakes, so Awake already sees the final pose.
    if (position) copy->transform()->SetPositionAndRotation(*position, *rotation);
    copy->RefreshActiveInHierarchy();  // Awake and OnEnable once every reference points into the copy
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Instantiator::Run(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    // Run tests position alone and then reads both, so the two pointers must be given together or
    // both left null.
    return Instantiator::Run(original, parent, &position, &rotation);
}

}  // namespace bw
