// Lays a decoded MS-NRBF stream out for people and tools: every object reachable from the root with
// its class, library, members, declared types and values, and, when the root is one of the game's
// records, that record as the game reads it (with the progress digest checked).
#pragma once

#include "engine/serialization/NrbfGraph.h"

#include <string>
#include <string_view>

namespace bw {

class RecordDump {
public:
    // Objects are numbered #1 (the root) onwards in breadth-first order; strings, enumerations and
    // other value types are shown where they are used.
    static std::string Text(const NrbfGraph& graph);
    // The same as one JSON object: {"root", "objects": [...], "record": {...} or null}.
    static std::string Json(const NrbfGraph& graph);

    // A JSON string literal of text read from a file: bytes that are not UTF-8 become U+FFFD.
    static std::string JsonText(std::string_view text);
};

}  // namespace bw
