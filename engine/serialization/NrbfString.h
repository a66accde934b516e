// A string object. Two members holding the same NrbfString share it, and the stream writes it once.
#pragma once

#include <string>
#include <utility>

#include "engine/serialization/NrbfObject.h"

namespace bw {

class NrbfString final : public NrbfObject {
public:
    explicit NrbfString(std::string value) : NrbfObject(NrbfObjectKind::String), value_(std::move(value)) {}

    // UTF-8 bytes as stored; not validated.
    const std::string& value() const { return value_; }

private:
    std::string value_;
};

}  // namespace bw
