/*
 * Sizes an array's flat item list from the capped product of its lengths, then reads items by flat
 * index, whatever the rank, as class or string objects.
 */
#include "engine/serialization/NrbfArray.h"

#include <cassert>
#include <utility>

namespace bw {

NrbfArray::NrbfArray(NrbfArrayKind kind, NrbfTypeInfo itemType, std::vector<std::int32_t> lengths,
                     std::vector<std::int32_t> lowerBounds)
    : NrbfObject(NrbfObjectKind::Array),
      kind_(kind),
      itemType_(std::move(itemType)),
      lengths_(std::move(lengths)),
      lowerBounds_(std::move(lowerBounds)) {
    // Reads the member because the parameter has been moved from. With asserts compiled out, a
    // refused shape leaves the array without items.
    const auto count = ItemCount(lengths_);
    assert(count.has_value());
    items_.resize(count.value_or(0));
}

const NrbfClass* NrbfArray::ClassAt(std::size_t index) const {
    return index < items_.size() ? items_[index].AsClass() : nullptr;
}

const NrbfString* NrbfArray::StringAt(std::size_t index) const {
    return index < items_.size() ? items_[index].AsString() : nullptr;
}

std::optional<std::size_t> NrbfArray::ItemCount(const std::vector<std::int32_t>& lengths) {
    if (lengths.empty()) return std::nullopt;
    // The platform caps an array at 2^31-1 items, whatever its shape.
    constexpr std::size_t kMax = 0x7FFF'FFFF;
    std::size_t count = 1;
    for (const std::int32_t length : lengths) {
        if (length < 0) return std::nullopt;
        const auto n = static_cast<std::size_t>(length);
        // Dividing tests the product without overflowing: for {65536, 32768}, 65536 exceeds kMax /
        // 32768 = 65535, so the shape is refused. A zero length skips the division and makes the
        // count 0.
        if (n != 0 && count > kMax / n) return std::nullopt;
        count *= n;
    }
    return count;
}

}  // namespace bw
