// The declared type of a class member or of an array's items: a BinaryTypeEnumeration plus its extra info.
#pragma once

#include <string>

#include "engine/serialization/NrbfEnums.h"

namespace bw {

struct NrbfTypeInfo {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    // For Primitive and PrimitiveArray.
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;
    // For SystemClass and Class: the full type name ("Ns.Item", "Ns.Item[]", "System.DayOfWeek").
    std::string className;
    // For Class: the full name of the library (assembly) the type lives in.
    std::string library;

    static NrbfTypeInfo Primitive(NrbfPrimitiveType type);
    static NrbfTypeInfo String();
    static NrbfTypeInfo Object();
    static NrbfTypeInfo SystemClass(std::string name);
    static NrbfTypeInfo Class(std::string name, std::string library);
    static NrbfTypeInfo ObjectArray();
    static NrbfTypeInfo StringArray();
    static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type);

    bool operator==(const NrbfTypeInfo& other) const;
};

}  // namespace bw
