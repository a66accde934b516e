// A class-wide name for one field of the World's state: `static inline WorldField<&State::field> name;`
// reads and writes `World::Current().State<State>().field`, so the value lives and dies with the World
// while callers keep using the name like a variable. Without a World it reads the field's default and
// drops what is written.
#pragma once

#include "engine/core/World.h"

#include <type_traits>

namespace bw {

namespace detail {
template <auto Field>
struct WorldFieldOf;
template <class State, class Value, Value State::*Field>
struct WorldFieldOf<Field> {
    using StateType = State;
    using ValueType = Value;
};
}  // namespace detail

template <auto Field>
class WorldField {
public:
    using State = typename detail::WorldFieldOf<Field>::StateType;
    using Value = typename detail::WorldFieldOf<Field>::ValueType;

    static Value& get() {
        if (World* world = World::TryCurrent()) return world->State<State>().*Field;
        static State outsideAnyWorld;
        outsideAnyWorld = State{};
        return outsideAnyWorld.*Field;
    }

    operator Value() const { return get(); }  // NOLINT: reads like the variable it stands for
    WorldField& operator=(Value value) {
        get() = value;
        return *this;
    }
    WorldField& operator+=(Value value) {
        get() += value;
        return *this;
    }
    WorldField& operator-=(Value value) {
        get() -= value;
        return *this;
    }
};

}  // namespace bw
