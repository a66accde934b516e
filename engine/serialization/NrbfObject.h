// Base of everything in a graph that has identity: strings, class instances and arrays.
#pragma once

#include <cstdint>

namespace bw {

enum class NrbfObjectKind : std::uint8_t { String, Class, Array };

class NrbfObject {
public:
    virtual ~NrbfObject() = default;
    NrbfObject(const NrbfObject&) = delete;
    NrbfObject& operator=(const NrbfObject&) = delete;

    NrbfObjectKind kind() const { return kind_; }

protected:
    explicit NrbfObject(NrbfObjectKind kind) : kind_(kind) {}

private:
    NrbfObjectKind kind_;
};

}  // namespace bw
