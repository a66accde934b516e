// Owns the objects of one object graph (as read from a stream, or built to be written) and names its root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfClass.h"
#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfString.h"
#include "engine/serialization/NrbfValue.h"

namespace bw {

class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(NrbfGraph&&) noexcept = default;
    NrbfGraph& operator=(NrbfGraph&&) noexcept = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;
    ~NrbfGraph() = default;

    // A new string object; the writer writes it once and refers back to it wherever else it is used.
    const NrbfString* NewString(std::string text);
    // One shared object per distinct text, as the platform shares its interned string literals.
    const NrbfString* InternString(std::string_view text);

    NrbfClass* NewClass(std::shared_ptr<const NrbfClassInfo> info, bool valueType = false);
    // Instances built from equal metadata share one NrbfClassInfo.
    NrbfClass* NewClass(NrbfClassInfo info, bool valueType = false);
    // An enumeration value: a value type with the single Int32 member `value__`.
    NrbfClass* NewEnum(std::string typeName, std::string library, std::int32_t value);

    // A zero-based single-dimension array holding these items.
    NrbfArray* NewArray(NrbfTypeInfo itemType, std::vector<NrbfValue> items);
    // Any shape; the items start null. The shape must have been checked with NrbfArray::ItemCount.
    NrbfArray* NewArray(NrbfArrayKind kind, NrbfTypeInfo itemType, std::vector<std::int32_t> lengths,
                        std::vector<std::int32_t> lowerBounds);

    std::shared_ptr<const NrbfClassInfo> InternClassInfo(NrbfClassInfo info);

    void SetRoot(const NrbfObject* root) { root_ = root; }
    const NrbfObject* root() const { return root_; }
    // The root as a class instance or array; nullptr when it is something else.
    const NrbfClass* rootClass() const;
    const NrbfArray* rootArray() const;

    std::size_t objectCount() const { return objects_.size(); }

private:
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        objects_.push_back(std::move(object));
        return raw;
    }

    std::vector<std::unique_ptr<NrbfObject>> objects_;
    std::vector<std::shared_ptr<const NrbfClassInfo>> classInfos_;
    std::unordered_map<std::string, const NrbfString*> interned_;
    const NrbfObject* root_ = nullptr;
};

}  // namespace bw
