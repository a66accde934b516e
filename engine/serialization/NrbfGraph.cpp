/*
 * Creates the strings, class instances and arrays of a graph and keeps them alive as long as the
 * graph. The factories end in Adopt, which stores the object in objects_ and hands back a raw
 * pointer; since the vector holds unique_ptrs, that pointer survives the vector's growth and a
 * move of the graph. Equal class metadata and interned texts are shared through classInfos_ and
 * interned_.
 */
#include "engine/serialization/NrbfGraph.h"

#include <utility>

namespace bw {

const NrbfString* NrbfGraph::NewString(std::string text) {
    return Adopt(std::make_unique<NrbfString>(std::move(text)));
}

// Looks only at texts interned here before: an equal string made by NewString stays a separate
// object.
const NrbfString* NrbfGraph::InternString(std::string_view text) {
    auto it = interned_.find(std::string(text));
    if (it != interned_.end()) return it->second;
    const NrbfString* s = NewString(std::string(text));
    interned_.emplace(std::string(text), s);
    return s;
}

NrbfClass* NrbfGraph::NewClass(std::shared_ptr<const NrbfClassInfo> info, bool valueType) {
    return Adopt(std::make_unique<NrbfClass>(std::move(info), valueType));
}

NrbfClass* NrbfGraph::NewClass(NrbfClassInfo info, bool valueType) {
    return NewClass(InternClassInfo(std::move(info)), valueType);
}

NrbfClass* NrbfGraph::NewEnum(std::string typeName, std::string library, std::int32_t value) {
    NrbfClassInfo info{std::move(typeName),
                       std::move(library),
                       {NrbfMemberInfo{"value__", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32)}}};
    // The member list above has one entry, so the value goes to index 0; the int32_t argument
    // matches the declared Int32 type.
    NrbfClass* e = NewClass(std::move(info), /*valueType=*/true);
    e->SetValue(0, value);
    return e;
}

NrbfArray* NrbfGraph::NewArray(NrbfTypeInfo itemType, std::vector<NrbfValue> items) {
    const auto length = static_cast<std::int32_t>(items.size());
    NrbfArray* array = NewArray(NrbfArrayKind::Single, std::move(itemType), {length}, {});
    for (std::size_t i = 0; i < items.size(); ++i) array->SetItem(i, std::move(items[i]));
    return array;
}

NrbfArray* NrbfGraph::NewArray(NrbfArrayKind kind, NrbfTypeInfo itemType, std::vector<std::int32_t> lengths,
                               std::vector<std::int32_t> lowerBounds) {
    return Adopt(std::make_unique<NrbfArray>(kind, std::move(itemType), std::move(lengths), std::move(lowerBounds)));
}

std::shared_ptr<const NrbfClassInfo> NrbfGraph::InternClassInfo(NrbfClassInfo info) {
    // A game record graph has a handful of classes, so a linear scan beats hashing the metadata.
    for (const auto& known : classInfos_) {
        if (*known == info) return known;
    }
    classInfos_.push_back(std::make_shared<const NrbfClassInfo>(std::move(info)));
    return classInfos_.back();
}

// Checks kind() before the cast, so a null root or a string root gives nullptr.
const NrbfClass* NrbfGraph::rootClass() const {
    return root_ != nullptr && root_->kind() == NrbfObjectKind::Class ? static_cast<const NrbfClass*>(root_) : nullptr;
}

const NrbfArray* NrbfGraph::rootArray() const {
    return root_ != nullptr && root_->kind() == NrbfObjectKind::Array ? static_cast<const NrbfArray*>(root_) : nullptr;
}

}  // namespace bw
