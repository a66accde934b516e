// Builds one class instance member by member, each with its declared type, for the writer.
//
//   NrbfClass* unit = NrbfClassBuilder(graph, "DeployedUnit", kLibrary)
//                         .Class("animal", animal).Single("posX", 1.5f).Build();
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/NrbfValue.h"

namespace bw {

class NrbfClassBuilder {
public:
    // An empty library means a type of the platform's core library.
    NrbfClassBuilder(NrbfGraph& graph, std::string className, std::string library);

    NrbfClassBuilder& Primitive(std::string member, NrbfPrimitive value);
    NrbfClassBuilder& Boolean(std::string member, bool value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Byte(std::string member, std::uint8_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& SByte(std::string member, std::int8_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Char(std::string member, char16_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Int16(std::string member, std::int16_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& UInt16(std::string member, std::uint16_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Int32(std::string member, std::int32_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& UInt32(std::string member, std::uint32_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Int64(std::string member, std::int64_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& UInt64(std::string member, std::uint64_t value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Single(std::string member, float value) { return Primitive(std::move(member), value); }
    NrbfClassBuilder& Double(std::string member, double value) { return Primitive(std::move(member), value); }

    // A new string object holding this text.
    NrbfClassBuilder& String(std::string member, std::string_view text);
    // A string object shared with other members (nullptr for a null string).
    NrbfClassBuilder& SharedString(std::string member, const NrbfString* text);
    NrbfClassBuilder& NullString(std::string member) { return SharedString(std::move(member), nullptr); }

    // A class member declared with the value's own type (a System class when the value's library is empty).
    NrbfClassBuilder& Class(std::string member, const NrbfClass& value);
    NrbfClassBuilder& NullClass(std::string member, std::string className, std::string library);
    // An enumeration member of a type in this class's library, stored inline as `value__`.
    NrbfClassBuilder& Enum(std::string member, std::string enumTypeName, std::int32_t value);
    // A single-dimension array of a class of this class's library ("Ns.Item[]"); null items allowed.
    NrbfClassBuilder& ClassArray(std::string member, std::string itemClassName,
                                 std::span<const NrbfClass* const> items);
    // Anything else: the declared type and the value as they are.
    NrbfClassBuilder& Member(std::string member, NrbfTypeInfo type, NrbfValue value);

    NrbfClass* Build(bool valueType = false);

private:
    NrbfGraph& graph_;
    NrbfClassInfo info_;
    std::vector<NrbfValue> values_;
};

}  // namespace bw
