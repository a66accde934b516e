// Reads an MS-NRBF stream into an NrbfGraph. Every input is treated as hostile: sizes, counts, nesting and
// reference chains are bounded, and anything malformed is a failure with a reason, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"

namespace bw {

struct NrbfReadOptions {
    // Bytes that may be read before the end record; a longer stream is refused. Trailing bytes after the
    // end record do not count.
    std::size_t maxStreamBytes = 8u << 20;
    // Class names a stream may instantiate; empty allows every class (for inspection tools).
    std::span<const std::string_view> allowedClasses{};
    // How deeply records may nest inside member values (inline structs within structs ...).
    int maxNestingDepth = 64;
    // The longest chain of references from the root that the graph may hold.
    int maxGraphDepth = 256;
    // Objects (strings, class instances, arrays) in one stream.
    std::size_t maxObjects = 1u << 18;
    // Member values, array items (null runs included) and member declarations in one stream: this bounds
    // the memory a stream can make the reader use, whatever its shape.
    std::size_t maxValues = 1u << 19;
    // Graphs whose references loop back are refused unless this is set.
    bool allowCycles = false;
};

class NrbfReader {
public:
    // Reads one stream; bytes after its end record are ignored.
    static Result<NrbfGraph> Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options = {});
};

}  // namespace bw
