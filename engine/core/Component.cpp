/*
 * Passes a component's run-time requests on to the current World: leaving a frame phase, switching
 * on or off, starting and stopping routines. Little is decided here beyond whether the component
 * has an object and whether a routine belongs to it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bw {

Component::Component() = default;

// A copy keeps its settings but none of the original's run-time state.
Component::Component(const Component& other) : Object(CopyTag{}), enabled_(other.enabled_), canToggle_(other.canToggle_) {}

Component::~Component() = default;

void Component::Update() { World::Current().DropFromPhase(this, World::Phase::Update); }
void Component::LateUpdate() { World::Current().DropFromPhase(this, World::Phase::LateUpdate); }
void Component::FixedUpdate() { World::Current().DropFromPhase(this, World::Phase::FixedUpdate); }
void Component::OnGUI() { World::Current().DropFromPhase(this, World::Phase::OnGUI); }

const std::string& Component::name() const {
    // Static, so the returned reference stays valid when there is no object to name.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    // Not attached yet, so the flag is stored without involving the World.
    if (!gameObject_) {
        enabled_ = value;
        return;
    }
    World::Current().SetComponentEnabled(this, value);
}

Coroutine Component::StartCoroutine(Routine routine) { return World::Current().StartRoutine(std::move(routine), this); }

void Component::StopCoroutine(const Coroutine& routine) {
    if (!routine.valid()) return;
    auto& s = routine.state();
    // Owners are compared by lifeline; a routine without an owner passes and can be stopped from
    // here.
    if (s->hasOwner && s->owner.get() != lifeline().get()) return;  // not ours to stop
    World::Current().StopRoutine(s);
}

void Component::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

}  // namespace bw
