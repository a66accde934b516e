/*
 * Turns files into NRBF object graphs and back, and gives the record classes shared helpers for
 * their members. Reading runs from ReadFileBytes, which bounds the size, through Decode, which
 * applies the read options, to RootRecord, which checks the root's class before a record picks out
 * its members. Writing starts with a graph built through Builder, which WriteFile encodes and
 * stores. The functions keep no state between calls, and failures come back as Result or Status
 * values.
 */
#include "game/persistence/SaveFormat.h"

#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/serialization/NrbfString.h"
#include "engine/serialization/NrbfWriter.h"

#include <algorithm>
#include <array>

namespace bw {

namespace {
constexpr std::array<std::string_view, 8> kGameClasses = {
    "GameData",         "SavedSettings", "DeployedUnit",    "Animal",
    "SandboxLevelData", "Ondata",        "PlacerStateType", "ArmyPlaceType",
};
}  // namespace

std::span<const std::string_view> SaveFormat::gameClasses() { return kGameClasses; }

NrbfReadOptions SaveFormat::readOptions() {
    NrbfReadOptions options;
    // The size limit is set here as well as in ReadFileBytes, because Decode can be handed bytes
    // that came from somewhere else.
    options.maxStreamBytes = maxFileBytes;
    options.allowedClasses = kGameClasses;
    return options;
}

Result<NrbfGraph> SaveFormat::Decode(std::span<const std::uint8_t> bytes) {
    return NrbfReader::Read(bytes, readOptions());
}

Result<std::vector<std::uint8_t>> SaveFormat::ReadFileBytes(const std::string& path, std::size_t limit) {
    return FileSystem::ReadRegularFile(path, limit);
}

Result<NrbfGraph> SaveFormat::ReadFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return Fail(bytes.error());
    return Decode(*bytes);
}

Result<const NrbfClass*> SaveFormat::RootRecord(const NrbfGraph& graph, std::string_view className) {
    const NrbfClass* root = graph.rootClass();
    if (root == nullptr) return Fail("the stream's root is not a " + std::string(className));
    if (root->name() != className)
        return Fail("the stream holds a " + root->name() + ", not a " + std::string(className));
    return root;
}

Status SaveFormat::WriteFile(const std::string& path, const NrbfGraph& graph) {
    // The whole graph is encoded before the file system is called, so a graph that cannot be
    // encoded leaves the file at `path` as it was.
    auto bytes = NrbfWriter::Write(graph);
    if (!bytes) {
        Debug::LogErrorf("Cannot encode {}: {}", path, bytes.error());
        return Fail("cannot encode it: " + bytes.error());
    }
    return FileSystem::WriteAtomic(path, *bytes);
}

const NrbfClass* SaveFormat::WriteAnimal(NrbfGraph& graph, const Animal& animal) {
    return Builder(graph, "Animal").Int32("bodyID", animal.bodyID).Int32("headID", animal.headID).Build();
}

Animal SaveFormat::ReadAnimal(const NrbfClass* record) {
    // The default Animal answers for an unusable record and also supplies each fallback, so a
    // record without "headID" keeps its own body and gets the default head.
    Animal animal;
    if (record == nullptr || record->name() != "Animal") return animal;
    animal.bodyID = record->GetInt32("bodyID", animal.bodyID);
    animal.headID = record->GetInt32("headID", animal.headID);
    return animal;
}

const NrbfString* SaveFormat::Text(NrbfGraph& graph, std::string_view value, std::string_view literal) {
    return value == literal ? graph.InternString(literal) : graph.NewString(std::string(value));
}

std::string SaveFormat::ReadText(const NrbfClass& record, std::string_view member, std::string_view fallback) {
    const NrbfValue* value = record.Find(member);
    if (value == nullptr) return std::string(fallback);
    // Null is tested before the string cast because the two cases differ: a null empties the text,
    // while a number there gives the fallback.
    if (value->IsNull()) return {};
    const NrbfString* text = value->AsString();
    return text == nullptr ? std::string(fallback) : text->value();
}

std::vector<const NrbfClass*> SaveFormat::ReadItems(const NrbfClass& record, std::string_view member,
                                                    std::string_view itemClass) {
    std::vector<const NrbfClass*> items;
    const NrbfArray* array = record.GetArray(member);
    if (array == nullptr) return items;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const NrbfClass* item = array->ClassAt(i);
        // Skipped entries leave no gap, so a position in the result need not match the position in
        // the array.
        if (item != nullptr && item->name() == itemClass) items.push_back(item);
    }
    return items;
}

}  // namespace bw
