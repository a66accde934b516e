/*
 * Finds a member's position by exact name with a linear scan; the first match wins.
 */
#include "engine/serialization/NrbfClassInfo.h"

namespace bw {

std::optional<std::size_t> NrbfClassInfo::IndexOf(std::string_view memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return i;
    }
    return std::nullopt;
}

}  // namespace bw
