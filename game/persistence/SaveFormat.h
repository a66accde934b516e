// How the game's records sit in MS-NRBF streams: the one library their classes belong to, the
// classes a save or level file may hold, and reading and writing such files. Level files are shared
// between players, so every file is read as hostile input.
#pragma once

#include "engine/serialization/NrbfClassBuilder.h"
#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/Result.h"
#include "game/catalogue/Animal.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class SaveFormat {
public:
    // The identity of the game's code module, the same in every file the game writes.
    static constexpr std::string_view libraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // No file of ours comes near this; reading stops here, so a huge file costs no more than this.
    static constexpr std::size_t maxFileBytes = 4u << 20;

    // The only classes a save or level file may instantiate.
    static std::span<const std::string_view> gameClasses();
    static NrbfReadOptions readOptions();

    static Result<NrbfGraph> Decode(std::span<const std::uint8_t> bytes);
    // Reads at most `limit` bytes of the file (bytes after the stream's end are ignored anyway);
    // anything but a regular file is refused.
    static Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t limit = maxFileBytes);
    static Result<NrbfGraph> ReadFile(const std::string& path);
    // A file's record of class `Record` (GameData, SavedSettings, SandboxLevelData).
    template <class Record>
    static Result<Record> ReadRecord(const std::string& path) {
        auto graph = ReadFile(path);
        if (!graph) return Fail(graph.error());
        return Record::FromNrbf(*graph);
    }
    // The root object when it is an instance of that class.
    static Result<const NrbfClass*> RootRecord(const NrbfGraph& graph, std::string_view className);

    // Writes the stream to a temporary file and renames it over `path`; the reason (logged) on failure.
    static Status WriteFile(const std::string& path, const NrbfGraph& graph);

    static const NrbfClass* WriteAnimal(NrbfGraph& graph, const Animal& animal);
    // Unset (-1, -1) for a null or foreign object.
    static Animal ReadAnimal(const NrbfClass* record);

    // The string object for a member's text: the shared object of the code's literal when the text
    // equals it, as the platform shares interned literals between members; a new one otherwise.
    static const NrbfString* Text(NrbfGraph& graph, std::string_view value, std::string_view literal);
    // A member the record lacks, or holds as something other than a string, reads as `fallback`;
    // a null string reads as empty.
    static std::string ReadText(const NrbfClass& record, std::string_view member, std::string_view fallback);
    // The items of a class-array member that are instances of `itemClass`, in order; nulls and
    // foreign items are skipped, and a missing or null array has none.
    static std::vector<const NrbfClass*> ReadItems(const NrbfClass& record, std::string_view member,
                                                   std::string_view itemClass);

    static NrbfClassBuilder Builder(NrbfGraph& graph, std::string className) {
        return NrbfClassBuilder(graph, std::move(className), std::string(libraryName));
    }
};

}  // namespace bw
