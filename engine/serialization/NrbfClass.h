// A class instance: shared class metadata plus one value per member, with typed look-ups by member name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfValue.h"

namespace bw {

class NrbfClass final : public NrbfObject {
public:
    // Starts with every member null. A value type (struct or enum) is written inline where it is used.
    NrbfClass(std::shared_ptr<const NrbfClassInfo> info, bool valueType);

    const NrbfClassInfo& info() const { return *info_; }
    const std::shared_ptr<const NrbfClassInfo>& sharedInfo() const { return info_; }
    const std::string& name() const { return info_->name; }
    const std::string& library() const { return info_->library; }
    bool isValueType() const { return valueType_; }

    std::size_t memberCount() const { return values_.size(); }
    const std::vector<NrbfValue>& values() const { return values_; }
    const NrbfValue& valueAt(std::size_t index) const { return values_.at(index); }
    void SetValue(std::size_t index, NrbfValue value) { values_.at(index) = std::move(value); }
    // False when the class has no such member.
    bool Set(std::string_view member, NrbfValue value);

    // The member's value, or nullptr when the class has no such member.
    const NrbfValue* Find(std::string_view member) const;

    // Typed getters: the fallback when the member is missing, null, or not of exactly that type.
    bool GetBoolean(std::string_view member, bool fallback) const { return Get(member, fallback); }
    std::uint8_t GetByte(std::string_view member, std::uint8_t fallback) const { return Get(member, fallback); }
    std::int16_t GetInt16(std::string_view member, std::int16_t fallback) const { return Get(member, fallback); }
    std::int32_t GetInt32(std::string_view member, std::int32_t fallback) const { return Get(member, fallback); }
    std::int64_t GetInt64(std::string_view member, std::int64_t fallback) const { return Get(member, fallback); }
    std::uint32_t GetUInt32(std::string_view member, std::uint32_t fallback) const { return Get(member, fallback); }
    std::uint64_t GetUInt64(std::string_view member, std::uint64_t fallback) const { return Get(member, fallback); }
    float GetSingle(std::string_view member, float fallback) const { return Get(member, fallback); }
    double GetDouble(std::string_view member, double fallback) const { return Get(member, fallback); }
    std::string GetString(std::string_view member, std::string_view fallback) const;
    // The `value__` of an enumeration member (any integer underlying type that fits an Int32).
    std::int32_t GetEnum(std::string_view member, std::int32_t fallback) const;
    const NrbfClass* GetClass(std::string_view member) const;
    const NrbfArray* GetArray(std::string_view member) const;

    template <class T>
    T Get(std::string_view member, T fallback) const {
        const NrbfValue* v = Find(member);
        if (v == nullptr) return fallback;
        return v->Get<T>().value_or(fallback);
    }

private:
    std::shared_ptr<const NrbfClassInfo> info_;
    std::vector<NrbfValue> values_;
    bool valueType_;
};

}  // namespace bw
