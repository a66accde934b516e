/*
 * Keeps an instance's values in the member order of its shared class metadata. Set and Find turn a
 * name into an index through that metadata, and the typed getters narrow what Find returns, so a
 * missing member and one of another type end the same way for the caller.
 */
#include "engine/serialization/NrbfClass.h"

#include <limits>

#include "engine/serialization/NrbfString.h"

namespace bw {

// The list is sized through info_, as the parameter has been moved from; this needs info_ declared
// before values_ and a non-null info.
NrbfClass::NrbfClass(std::shared_ptr<const NrbfClassInfo> info, bool valueType)
    : NrbfObject(NrbfObjectKind::Class),
      info_(std::move(info)),
      values_(info_->members.size()),
      valueType_(valueType) {}

bool NrbfClass::Set(std::string_view member, NrbfValue value) {
    const auto index = info_->IndexOf(member);
    if (!index) return false;
    values_[*index] = std::move(value);
    return true;
}

const NrbfValue* NrbfClass::Find(std::string_view member) const {
    const auto index = info_->IndexOf(member);
    return index ? &values_[*index] : nullptr;
}

std::string NrbfClass::GetString(std::string_view member, std::string_view fallback) const {
    const NrbfValue* v = Find(member);
    const NrbfString* s = v == nullptr ? nullptr : v->AsString();
    return s == nullptr ? std::string(fallback) : s->value();
}

// An enum is expected as a nested class object with a single member, so a plain integer member
// yields the fallback.
std::int32_t NrbfClass::GetEnum(std::string_view member, std::int32_t fallback) const {
    const NrbfClass* e = GetClass(member);
    if (e == nullptr || e->memberCount() != 1) return fallback;
    const NrbfValue* v = e->Find("value__");
    const NrbfPrimitive* p = v == nullptr ? nullptr : v->AsPrimitive();
    if (p == nullptr) return fallback;
    return std::visit(
        [fallback](const auto& x) -> std::int32_t {
            using T = std::decay_t<decltype(x)>;
            // bool and char16_t count as integral, but std::in_range does not accept them. A
            // uint32 of 4294967295 gives the fallback instead of wrapping to -1.
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) {
                if (std::in_range<std::int32_t>(x)) return static_cast<std::int32_t>(x);
            }
            return fallback;
        },
        p->storage());
}

const NrbfClass* NrbfClass::GetClass(std::string_view member) const {
    const NrbfValue* v = Find(member);
    return v == nullptr ? nullptr : v->AsClass();
}

const NrbfArray* NrbfClass::GetArray(std::string_view member) const {
    const NrbfValue* v = Find(member);
    return v == nullptr ? nullptr : v->AsArray();
}

}  // namespace bw
