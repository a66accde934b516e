/*
 * Collects member descriptions and values side by side, then has the graph create the instance.
 * Each adding method works out a declared type and ends in Member, which appends to both lists and
 * returns the builder for chaining. Build copies the values in by position, so the order of the
 * calls sets the order of the members.
 */
#include "engine/serialization/NrbfClassBuilder.h"

#include <utility>

namespace bw {

NrbfClassBuilder::NrbfClassBuilder(NrbfGraph& graph, std::string className, std::string library)
    : graph_(graph), info_{std::move(className), std::move(library), {}} {}

NrbfClassBuilder& NrbfClassBuilder::Primitive(std::string member, NrbfPrimitive value) {
    // Taken before value is moved from, as the order in which call arguments are evaluated is not
    // fixed.
    const NrbfPrimitiveType type = value.type();
    return Member(std::move(member), NrbfTypeInfo::Primitive(type), std::move(value));
}

NrbfClassBuilder& NrbfClassBuilder::String(std::string member, std::string_view text) {
    return SharedString(std::move(member), graph_.NewString(std::string(text)));
}

NrbfClassBuilder& NrbfClassBuilder::SharedString(std::string member, const NrbfString* text) {
    return Member(std::move(member), NrbfTypeInfo::String(), text);
}

NrbfClassBuilder& NrbfClassBuilder::Class(std::string member, const NrbfClass& value) {
    NrbfTypeInfo type = value.info().IsSystemClass() ? NrbfTypeInfo::SystemClass(value.name())
                                                     : NrbfTypeInfo::Class(value.name(), value.library());
    return Member(std::move(member), std::move(type), &value);
}

NrbfClassBuilder& NrbfClassBuilder::NullClass(std::string member, std::string className, std::string library) {
    NrbfTypeInfo type = library.empty() ? NrbfTypeInfo::SystemClass(std::move(className))
                                        : NrbfTypeInfo::Class(std::move(className), std::move(library));
    return Member(std::move(member), std::move(type), nullptr);
}

// The enum object is made with this class's library, and Class then derives the declared type from
// that object.
NrbfClassBuilder& NrbfClassBuilder::Enum(std::string member, std::string enumTypeName, std::int32_t value) {
    const NrbfClass* e = graph_.NewEnum(std::move(enumTypeName), info_.library, value);
    return Class(std::move(member), *e);
}

NrbfClassBuilder& NrbfClassBuilder::ClassArray(std::string member, std::string itemClassName,
                                               std::span<const NrbfClass* const> items) {
    std::vector<NrbfValue> values(items.begin(), items.end());
    // Builds the array's type name before the next statement moves itemClassName away: for "Item"
    // the member is declared as "Item[]", while the array's item type stays "Item".
    NrbfTypeInfo arrayType = NrbfTypeInfo::Class(itemClassName + "[]", info_.library);
    const NrbfArray* array =
        graph_.NewArray(NrbfTypeInfo::Class(std::move(itemClassName), info_.library), std::move(values));
    return Member(std::move(member), std::move(arrayType), array);
}

NrbfClassBuilder& NrbfClassBuilder::Member(std::string member, NrbfTypeInfo type, NrbfValue value) {
    // Both lists must grow together, since Build pairs them by index. A repeated member name is
    // not detected here and adds a second entry.
    info_.members.push_back(NrbfMemberInfo{std::move(member), std::move(type)});
    values_.push_back(std::move(value));
    return *this;
}

NrbfClass* NrbfClassBuilder::Build(bool valueType) {
    NrbfClass* instance = graph_.NewClass(info_, valueType);
    for (std::size_t i = 0; i < values_.size(); ++i) instance->SetValue(i, values_[i]);
    return instance;
}

}  // namespace bw
