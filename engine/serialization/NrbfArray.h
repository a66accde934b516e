// An array object: item type, shape (lengths, lower bounds) and the items in row-major order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfTypeInfo.h"
#include "engine/serialization/NrbfValue.h"

namespace bw {

class NrbfArray final : public NrbfObject {
public:
    // lowerBounds is empty unless the kind is one of the *Offset kinds. Items start null.
    NrbfArray(NrbfArrayKind kind, NrbfTypeInfo itemType, std::vector<std::int32_t> lengths,
              std::vector<std::int32_t> lowerBounds);

    NrbfArrayKind arrayKind() const { return kind_; }
    const NrbfTypeInfo& itemType() const { return itemType_; }
    std::size_t rank() const { return lengths_.size(); }
    const std::vector<std::int32_t>& lengths() const { return lengths_; }
    const std::vector<std::int32_t>& lowerBounds() const { return lowerBounds_; }

    std::size_t size() const { return items_.size(); }
    const std::vector<NrbfValue>& items() const { return items_; }
    const NrbfValue& at(std::size_t index) const { return items_.at(index); }
    void SetItem(std::size_t index, NrbfValue value) { items_.at(index) = std::move(value); }

    // nullptr when the index is out of range or the item is null or of another kind.
    const NrbfClass* ClassAt(std::size_t index) const;
    const NrbfString* StringAt(std::size_t index) const;
    template <class T>
    std::optional<T> PrimitiveAt(std::size_t index) const {
        return index < items_.size() ? items_[index].Get<T>() : std::nullopt;
    }

    // The item count the shape implies, or nullopt when it does not fit in memory terms.
    static std::optional<std::size_t> ItemCount(const std::vector<std::int32_t>& lengths);

private:
    NrbfArrayKind kind_;
    NrbfTypeInfo itemType_;
    std::vector<std::int32_t> lengths_;
    std::vector<std::int32_t> lowerBounds_;
    std::vector<NrbfValue> items_;
};

}  // namespace bw
