/*
 * Turns the format's primitive type, binary type and record type values into their enumerator
 * names. The three overloads share one shape: a switch that returns a string literal for a named
 * value, then a fallback text in parentheses when no case matched. The fallback is reachable
 * because the enums have a fixed underlying type, so a byte cast from a stream can hold a value
 * without an enumerator. The returned views point at literals, so they stay valid for the whole
 * run and need no freeing.
 */
#include "engine/serialization/NrbfEnums.h"

namespace bw {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// one is added. NrbfReader uses these names in its message about a primitive array that is too
// long for the data.
std::string_view ToString(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "Boolean";
        case NrbfPrimitiveType::Byte:
            return "Byte";
        case NrbfPrimitiveType::Char:
            return "Char";
        case NrbfPrimitiveType::Decimal:
            return "Decimal";
        case NrbfPrimitiveType::Double:
            return "Double";
        case NrbfPrimitiveType::Int16:
            return "Int16";
        case NrbfPrimitiveType::Int32:
            return "Int32";
        case NrbfPrimitiveType::Int64:
            return "Int64";
        case NrbfPrimitiveType::SByte:
            return "SByte";
        case NrbfPrimitiveType::Single:
            return "Single";
        case NrbfPrimitiveType::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "DateTime";
        case NrbfPrimitiveType::UInt16:
            return "UInt16";
        case NrbfPrimitiveType::UInt32:
            return "UInt32";
        case NrbfPrimitiveType::UInt64:
            return "UInt64";
        case NrbfPrimitiveType::Null:
            return "Null";
        case NrbfPrimitiveType::String:
            return "String";
    }
    // Value 4 lands here, for example, since the enum leaves it out; so does 0 or 19.
    return "(unknown primitive type)";
}

std::string_view ToString(NrbfBinaryType type) {
    switch (type) {
        case NrbfBinaryType::Primitive:
            return "Primitive";
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::SystemClass:
            return "SystemClass";
        case NrbfBinaryType::Class:
            return "Class";
        case NrbfBinaryType::ObjectArray:
            return "ObjectArray";
        case NrbfBinaryType::StringArray:
            return "StringArray";
        case NrbfBinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Bytes from 8 up end here; IsValidBinaryType refuses the same range.
    return "(unknown binary type)";
}

std::string_view ToString(NrbfRecordType type) {
    switch (type) {
        case NrbfRecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case NrbfRecordType::ClassWithId:
            return "ClassWithId";
        case NrbfRecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case NrbfRecordType::ClassWithMembers:
            return "ClassWithMembers";
        case NrbfRecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case NrbfRecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case NrbfRecordType::BinaryObjectString:
            return "BinaryObjectString";
        case NrbfRecordType::BinaryArray:
            return "BinaryArray";
        case NrbfRecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case NrbfRecordType::MemberReference:
            return "MemberReference";
        case NrbfRecordType::ObjectNull:
            return "ObjectNull";
        case NrbfRecordType::MessageEnd:
            return "MessageEnd";
        case NrbfRecordType::BinaryLibrary:
            return "BinaryLibrary";
        case NrbfRecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case NrbfRecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case NrbfRecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case NrbfRecordType::ArraySingleObject:
            return "ArraySingleObject";
        case NrbfRecordType::ArraySingleString:
            return "ArraySingleString";
        case NrbfRecordType::MethodCall:
            return "MethodCall";
        case NrbfRecordType::MethodReturn:
            return "MethodReturn";
    }
    // The record numbers have a gap between 0x11 and 0x15, so 0x12 gives this text. NrbfReader's
    // RefuseRecord tests IsKnownRecord first and reports such a byte in hexadecimal instead.
    return "(unknown record type)";
}

}  // namespace bw
