/*
 * Implements the parts of NrbfValue that need the full object classes, which the header only
 * forward-declares. The typed accessors go through AsObject and then test kind(), so a null, a
 * primitive or an object of another kind gives nullptr instead of a wrong cast.
 */
#include "engine/serialization/NrbfValue.h"

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfClass.h"
#include "engine/serialization/NrbfString.h"

namespace bw {

NrbfValue::NrbfValue(const NrbfObject* object) {
    // Leaving value_ at monostate keeps one form of null, so IsNull() and operator== agree however
    // the null was made.
    if (object != nullptr) value_ = object;
}

const NrbfObject* NrbfValue::AsObject() const {
    const NrbfObject* const* object = std::get_if<const NrbfObject*>(&value_);
    return object == nullptr ? nullptr : *object;
}

const NrbfString* NrbfValue::AsString() const {
    const NrbfObject* object = AsObject();
    return object != nullptr && object->kind() == NrbfObjectKind::String ? static_cast<const NrbfString*>(object)
                                                                         : nullptr;
}

const NrbfClass* NrbfValue::AsClass() const {
    const NrbfObject* object = AsObject();
    return object != nullptr && object->kind() == NrbfObjectKind::Class ? static_cast<const NrbfClass*>(object)
                                                                        : nullptr;
}

const NrbfArray* NrbfValue::AsArray() const {
    const NrbfObject* object = AsObject();
    return object != nullptr && object->kind() == NrbfObjectKind::Array ? static_cast<const NrbfArray*>(object)
                                                                        : nullptr;
}

}  // namespace bw
