// What a member or an array item holds: null, a primitive, or a reference to an object of the graph.
#pragma once

#include <optional>
#include <variant>

#include "engine/serialization/NrbfPrimitive.h"

namespace bw {

class NrbfObject;
class NrbfString;
class NrbfClass;
class NrbfArray;

class NrbfValue {
public:
    NrbfValue() = default;                                                // null
    NrbfValue(std::nullptr_t) {}                                          // NOLINT(google-explicit-constructor)
    NrbfValue(NrbfPrimitive primitive) : value_(std::move(primitive)) {}  // NOLINT(google-explicit-constructor)
    template <class T>
    requires NrbfPrimitive::kHolds<T> NrbfValue(T primitive)  // NOLINT(google-explicit-constructor)
        : value_(NrbfPrimitive(std::move(primitive))) {}
    // A null pointer makes a null value.
    NrbfValue(const NrbfObject* object);  // NOLINT(google-explicit-constructor)

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const NrbfPrimitive* AsPrimitive() const { return std::get_if<NrbfPrimitive>(&value_); }
    const NrbfObject* AsObject() const;
    const NrbfString* AsString() const;
    const NrbfClass* AsClass() const;
    const NrbfArray* AsArray() const;

    // The primitive if it is exactly of type T.
    template <class T>
    std::optional<T> Get() const {
        const NrbfPrimitive* p = AsPrimitive();
        if (p == nullptr) return std::nullopt;
        const T* v = p->As<T>();
        return v == nullptr ? std::nullopt : std::optional<T>(*v);
    }

    // Same primitive, same object (by identity), or both null.
    bool operator==(const NrbfValue&) const = default;

private:
    std::variant<std::monostate, NrbfPrimitive, const NrbfObject*> value_;
};

}  // namespace bw
