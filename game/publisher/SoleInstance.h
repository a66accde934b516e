// The publisher's components that keep one instance per World: the first one claims the slot, a
// later copy removes its own object, and the slot empties when its holder goes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace bw {

template <class T>
struct SoleSlot {
    Ref<T> live;
};

template <class T>
T* SoleInstance() {
    World* world = World::TryCurrent();
    return world ? world->State<SoleSlot<T>>().live.get() : nullptr;
}

// False (and the copy's object on its way out) when another instance holds the slot.
template <class T>
bool ClaimSole(T* self) {
    SoleSlot<T>& slot = World::Current().State<SoleSlot<T>>();
    if (slot.live && slot.live.get() != self) {
        Object::Destroy(self->gameObject());
        return false;
    }
    slot.live = self;
    return true;
}

template <class T>
void ReleaseSole(T* self) {
    SoleSlot<T>& slot = World::Current().State<SoleSlot<T>>();
    if (slot.live.get() == self) slot.live = nullptr;
}

}  // namespace bw
