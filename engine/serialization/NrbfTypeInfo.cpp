/*
 * Builds the declared type of a class member or array item and compares two of them. The factories
 * start from a default NrbfTypeInfo, set the binary type and fill in the extra fields that this
 * type uses; the rest keep their defaults. The comparison follows the same split, so a leftover
 * default does not affect it.
 */
#include "engine/serialization/NrbfTypeInfo.h"

#include <utility>

namespace bw {

NrbfTypeInfo NrbfTypeInfo::Primitive(NrbfPrimitiveType type) {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::Primitive;
    t.primitiveType = type;
    return t;
}

NrbfTypeInfo NrbfTypeInfo::String() {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::String;
    return t;
}

NrbfTypeInfo NrbfTypeInfo::Object() {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::Object;
    return t;
}

NrbfTypeInfo NrbfTypeInfo::SystemClass(std::string name) {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::SystemClass;
    t.className = std::move(name);
    return t;
}

NrbfTypeInfo NrbfTypeInfo::Class(std::string name, std::string library) {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::Class;
    t.className = std::move(name);
    t.library = std::move(library);
    return t;
}

NrbfTypeInfo NrbfTypeInfo::ObjectArray() {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::ObjectArray;
    return t;
}

NrbfTypeInfo NrbfTypeInfo::StringArray() {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::StringArray;
    return t;
}

NrbfTypeInfo NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType type) {
    NrbfTypeInfo t;
    t.binaryType = NrbfBinaryType::PrimitiveArray;
    t.primitiveType = type;
    return t;
}

// Compares the binary type first, then the fields it gives meaning to. Two String types are equal
// even if their primitiveType differs, while Class needs both name and library to match.
bool NrbfTypeInfo::operator==(const NrbfTypeInfo& other) const {
    if (binaryType != other.binaryType) return false;
    switch (binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return primitiveType == other.primitiveType;
        case NrbfBinaryType::SystemClass:
            return className == other.className;
        case NrbfBinaryType::Class:
            return className == other.className && library == other.library;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
            return true;
    }
    // Reached by a binaryType that no case lists; such a type is unequal even to itself.
    return false;
}

}  // namespace bw
