// Writes an NrbfGraph as an MS-NRBF stream laid out the way .NET Framework's BinaryFormatter lays it out:
// root id 1, libraries declared just before first use, value types inline with negative ids, other objects
// breadth-first behind references, one id counter for objects, strings and libraries.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"

namespace bw {

class NrbfWriter {
public:
    // Fails, with the reason, on a graph the format cannot carry (a value that does not match its declared
    // type, a member count that does not match the metadata, value types that contain themselves, ...).
    static Result<std::vector<std::uint8_t>> Write(const NrbfGraph& graph);
    static Result<std::vector<std::uint8_t>> Write(const NrbfObject& root);
};

}  // namespace bw
