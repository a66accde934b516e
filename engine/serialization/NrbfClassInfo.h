// What a class record describes once and ClassWithId records reuse: type name, library, members and their types.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfTypeInfo.h"

namespace bw {

struct NrbfMemberInfo {
    std::string name;
    NrbfTypeInfo type;
    bool operator==(const NrbfMemberInfo&) const = default;
};

struct NrbfClassInfo {
    std::string name;
    // Empty for a type of the platform's core library (written as a System class record, without a library).
    std::string library;
    std::vector<NrbfMemberInfo> members;

    bool IsSystemClass() const { return library.empty(); }
    std::optional<std::size_t> IndexOf(std::string_view memberName) const;
    bool operator==(const NrbfClassInfo&) const = default;
};

}  // namespace bw
