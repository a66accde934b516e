// A class-wide name for one field of the World's state: `static inline WorldField<&State::field> name;`
// reads and writes `World::Current().State<State>().field`, so the value lives and dies with the World
// while callers keep using the name like a variable. Without a World it reads the field's default and
// drops what is written. WorldList does the same for a list, used like the std::vector it stands for.
#pragma once

#include "engine/core/World.h"

#include <cstddef>
#include <type_traits>
#include <utility>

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

template <auto Field>
class WorldList {
public:
    using Value = typename WorldField<Field>::Value;

    static Value& get() { return WorldField<Field>::get(); }

    operator Value&() const { return get(); }  // NOLINT: reads like the list it stands for

    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    auto data() const { return get().data(); }
    std::size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    auto& operator[](std::size_t i) const { return get()[i]; }
    auto& front() const { return get().front(); }
    auto& back() const { return get().back(); }
    void clear() const { get().clear(); }
    template <class... Args>
    auto& emplace_back(Args&&... args) const {
        return get().emplace_back(std::forward<Args>(args)...);
    }
    template <class T>
    void push_back(T&& value) const {
        get().push_back(std::forward<T>(value));
    }
    template <class... Args>
    auto erase(Args&&... args) const {
        return get().erase(std::forward<Args>(args)...);
    }
};

}  // namespace bw
