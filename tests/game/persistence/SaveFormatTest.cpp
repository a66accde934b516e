// The save and level records as MS-NRBF streams: the exact bytes the platform's serializer writes
// for a progress record, the classes, members and types of every record, streams laid out the
// platform's way (forward references, later instances by metadata id, members by name), and
// hostile files.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTestStreams.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveTestWorld.h"
#include "game/persistence/SavedSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::StreamBytes;
using Format = test::SaveTestWorld;

// Tests the save format in both directions. Records go out through ToNrbf and NrbfWriter, while
// streams assembled byte by byte in a StreamBytes come in through SaveFormat::Decode and a
// record's FromNrbf. For the class declarations, Encode and ReadAny make the round trip and
// ExpectClasses walks the resulting graph against a table of expected members. The hand-built
// streams cover layouts and contents that a round trip would not show, such as forward references,
// null texts and a foreign class. Two tests also put files in the fixture's data folder and load
// them through PersistenData.
StreamBytes& F32(StreamBytes& s, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    // The shifts work on the value, so the low byte goes out first whatever the host's byte order:
    // 1.5f is 0x3FC00000 and is written as 00 00 C0 3F.
    for (int i = 0; i < 4; ++i) s.U8(static_cast<std::uint8_t>(u >> (8 * i)));
    return s;
}

std::vector<std::uint8_t> Encode(const NrbfGraph& graph) {
    auto bytes = NrbfWriter::Write(graph);
    // An ASSERT cannot be used in a function that returns a value, so a failed write is reported
    // here and the caller goes on with an empty vector.
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

NrbfGraph ReadAny(const std::vector<std::uint8_t>& bytes) {
    auto graph = NrbfReader::Read(bytes);
    EXPECT_TRUE(graph.ok()) << graph.error();
    return graph.ok() ? std::move(graph).value() : NrbfGraph{};
}

TEST_F(Format, AProgressRecordIsTheStreamThePlatformWrites) {
    GameData data;
    // The values that are set all differ, so two members written in the wrong order change the
    // bytes. The two online counters stay at their default of 0.
    data.SP = 345;
    data._cmpPrgs = 6;
    data.offlGamesPlayed = 9;
    data.offlGamesWon = 5;
    data.Kills = 70;
    data.savesPerformeds = 12;
    data.isNewPlayer = false;
    data.packedAnimalList = "21.8.2";
    data.validationSTR = GameData::Digest("21.8.2");

    StreamBytes expected;
    expected.Header().Library(2, SaveFormat::libraryName);
    // Record 0x05 declares a class in full: object id 1, name, member count, then the member
    // names, their types and the library id. The values follow with no separator, so each count
    // and order here must match exactly.
    expected.U8(0x05).I32(1).Str("GameData").I32(11);
    for (const char* member : {"SP", "_cmpPrgs", "offlGamesPlayed", "offlGamesWon", "onlGamesPlayed", "onlGamesWon",
                               "Kills", "savesPerformeds", "isNewPlayer", "packedAnimalList", "validationSTR"}) {
        expected.Str(member);
    }
    expected.Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});  // eight Int32 and a Boolean, then two Strings
    // Only primitive members have an extra type byte, so there are nine for eleven members: 8 for
    // each Int32 and 1 for the Boolean. The two strings add nothing.
    expected.Raw({8, 8, 8, 8, 8, 8, 8, 8, 1});
    // The id of the library record written at the top, which ties the class to the game's
    // assembly.
    expected.I32(2);
    expected.I32(345).I32(6).I32(9).I32(5).I32(0).I32(0).I32(70).I32(12).U8(0);
    // Strings are records of their own with an object id. Ids 1 and 2 belong to the progress
    // record and the library, so the texts take 3 and 4.
    expected.U8(0x06).I32(3).Str("21.8.2");
    expected.U8(0x06).I32(4).Str(data.validationSTR);
    expected.End();

    EXPECT_EQ(Encode(data.ToNrbf()), expected.bytes());
}

// What one class of a stream must declare: its members in order, each with its type.
struct ExpectedClass {
    std::string name;
    std::vector<std::pair<std::string, std::string>> members;  // name, type ("Int32", "String", class name)
    bool valueType = false;
};

std::string TypeOf(const NrbfTypeInfo& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
            return std::string(ToString(type.primitiveType));
        case NrbfBinaryType::String:
            return "String";
        // An array of classes also arrives as this kind, with the brackets in its name, which is
        // why the tables below can expect "DeployedUnit[]".
        case NrbfBinaryType::Class:
            // The added suffix makes a class of the right name but the wrong library fail the
            // comparison, and shows the reason in the message.
            return type.library == SaveFormat::libraryName ? type.className : type.className + " (foreign library)";
        default:
            return "other";
    }
}

// Every class instance reachable from the root matches its expected declaration; all were seen.
void ExpectClasses(const NrbfGraph& graph, const std::vector<ExpectedClass>& expected) {
    // Depth-first walk with an explicit stack. Visited objects are not remembered: one referred to
    // twice is checked twice, and the graph must have no cycles for the loop to end.
    std::vector<const NrbfClass*> pending = {graph.rootClass()};
    std::vector<std::string> seen;
    while (!pending.empty()) {
        const NrbfClass* c = pending.back();
        pending.pop_back();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->library(), SaveFormat::libraryName) << c->name();
        const auto it =
            std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.name == c->name(); });
        // This has to stop the walk, because the lines below read through the iterator.
        ASSERT_NE(it, expected.end()) << "unexpected class " << c->name();
        seen.push_back(c->name());
        EXPECT_EQ(c->isValueType(), it->valueType) << c->name();
        // The sizes must agree before the loop indexes both lists by the same number.
        ASSERT_EQ(c->info().members.size(), it->members.size()) << c->name();
        for (std::size_t i = 0; i < it->members.size(); ++i) {
            EXPECT_EQ(c->info().members[i].name, it->members[i].first) << c->name() << " member " << i;
            EXPECT_EQ(TypeOf(c->info().members[i].type), it->members[i].second)
                << c->name() << "." << it->members[i].first;
        }
        for (const NrbfValue& v : c->values()) {
            if (const NrbfClass* child = v.AsClass()) pending.push_back(child);
            if (const NrbfArray* array = v.AsArray()) {
                EXPECT_EQ(array->arrayKind(), NrbfArrayKind::Single);
                for (std::size_t i = 0; i < array->size(); ++i) {
                    // Null slots of an array are passed over; only instances are checked.
                    if (const NrbfClass* item = array->ClassAt(i)) pending.push_back(item);
                }
            }
        }
    }
    // Catches a table entry the walk never met. A record with an empty array has no instance of
    // the element class to check, so the tests fill their arrays first.
    for (const ExpectedClass& e : expected) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), e.name), seen.end()) << e.name << " never appeared";
    }
}

const ExpectedClass kAnimal{"Animal", {{"bodyID", "Int32"}, {"headID", "Int32"}}};

TEST_F(Format, SettingsCarryTheirUnitsAndAnimalsAsClassesOfTheGamesLibrary) {
    SavedSettings settings;
    settings.deployedArmy = {DeployedUnit(1, 2, 3, 0, 4), DeployedUnit(5, 6, 7, 0, 8)};
    ExpectClasses(ReadAny(Encode(settings.ToNrbf())),
                  {{"SavedSettings",
                    {{"graphicQuality", "Int32"},
                     {"audioVolume", "Single"},
                     {"onlinePassworld", "String"},
                     {"currentArmySlot", "Int32"},
                     {"deployedArmy", "DeployedUnit[]"},
                     {"musicVolume", "Single"},
                     {"menuTutorialDone", "Boolean"},
                     {"ratedOnSteam", "Boolean"}}},
                   {"DeployedUnit", {{"animal", "Animal"}, {"posX", "Single"}, {"posY", "Single"}, {"posZ", "Single"}}},
                   kAnimal});
}

TEST_F(Format, ALevelCarriesItsEnumerationsInlineAsValueClasses) {
    SandboxLevelData level;
    level.ondate = {Ondata{{{1, 2}, {3, 4}}, ArmyPlaceType::circle}, Ondata{{{5, 5}}, ArmyPlaceType::rows_3}};
    const NrbfGraph graph = ReadAny(Encode(level.ToNrbf()));
    // An enumeration appears as a value class with the single Int32 member value__, the name .NET
    // gives to an enumeration's underlying field.
    ExpectClasses(graph, {{"SandboxLevelData",
                           {{"author", "String"},
                            {"ownerID", "UInt64"},
                            {"levelName", "String"},
                            {"date", "String"},
                            {"map", "PlacerStateType"},
                            {"music_index", "Int32"},
                            {"ondate", "Ondata[]"},
                            {"uploaded", "Boolean"},
                            {"gameVersionNeeded", "Int32"}}},
                          {"Ondata", {{"enemyAnimals", "Animal[]"}, {"enemyDeployment", "ArmyPlaceType"}}},
                          {"PlacerStateType", {{"value__", "Int32"}}, true},
                          {"ArmyPlaceType", {{"value__", "Int32"}}, true},
                          kAnimal});
    // The second argument differs from the expected 1, so a map that could not be read would not
    // pass for the right one.
    EXPECT_EQ(graph.rootClass()->GetEnum("map", -1), 1);
}

TEST_F(Format, TextsEqualToTheCodesLiteralsShareOneStringAsThePlatformsInternedLiteralsDo) {
    const SandboxLevelData level;  // author and name are both "Unknown"
    const std::vector<std::uint8_t> bytes = Encode(level.ToNrbf());
    const std::string text(bytes.begin(), bytes.end());
    // Equal first and last positions mean a single copy. They would also be equal if the text were
    // absent, which the read of levelName below rules out; levelName comes after author, so it is
    // the one holding the reference.
    EXPECT_EQ(text.find("Unknown"), text.rfind("Unknown")) << "written once, referred to the second time";
    const NrbfGraph graph = ReadAny(bytes);
    EXPECT_EQ(graph.rootClass()->GetString("levelName", ""), "Unknown");
}

TEST_F(Format, AStreamLaidOutThePlatformsWayLoadsByMemberName) {
    StreamBytes s;
    // The library name is spelled out instead of taken from SaveFormat::libraryName, so the text
    // that Decode must accept is fixed here independently of the constant.
    s.Header().Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Members in another order, one the game does not know, several missing.
    s.U8(0x05).I32(1).Str("SavedSettings").I32(5);
    s.Str("musicVolume").Str("deployedArmy").Str("graphicQuality").Str("extraThing").Str("ratedOnSteam");
    // Five type bytes, then the details in member order: Single, the array's class name with its
    // library id, Int32, Int32, Boolean. The last number is the library id of SavedSettings
    // itself.
    s.Raw({0, 4, 0, 0, 0}).U8(11).Str("DeployedUnit[]").I32(2).Raw({8, 8, 1}).I32(2);
    // Values in the declared order: 0.9, a reference to object 5 that has not been written yet,
    // quality 2, 77 for the unknown member, and true. The unknown value still has to be read, or
    // the Boolean after it would be taken from the wrong place.
    F32(s, 0.9f).U8(0x09).I32(5).I32(2).I32(77).U8(1);  // the army is a forward reference
    // Object 5 is a one-dimensional array of three DeployedUnit slots.
    s.U8(0x07).I32(5).U8(0).I32(1).I32(3).U8(4).Str("DeployedUnit").I32(2);
    // Objects 6 and 8 also come later in the stream. The null slot in the middle leaves no unit
    // behind: three slots load as two units.
    s.U8(0x09).I32(6).U8(0x0A).U8(0x09).I32(8);  // unit, null, unit
    s.U8(0x05).I32(6).Str("DeployedUnit").I32(4).Str("animal").Str("posX").Str("posY").Str("posZ");
    // The first member is a class and needs its name and library id, the three positions are
    // Singles, and the closing 2 is the unit's own library.
    s.Raw({4, 0, 0, 0}).Str("Animal").I32(2).Raw({11, 11, 11}).I32(2);
    s.U8(0x09).I32(7);
    // The innermost call writes first, so the order in the stream is posX 1.5, posY 0, posZ -3.
    F32(F32(F32(s, 1.5f), 0.0f), -3.0f);
    s.U8(0x05).I32(7).Str("Animal").I32(2).Str("bodyID").Str("headID").Raw({0, 0, 8, 8}).I32(2).I32(4).I32(9);
    // Record 0x01 holds just a new object id, 8, and the id of an object whose declaration it
    // shares, 6. The member values follow directly, starting with a reference to animal 9.
    s.U8(0x01).I32(8).I32(6).U8(0x09).I32(9);  // the second unit reuses the first one's metadata
    F32(F32(F32(s, 2.0f), 0.0f), 2.5f);
    s.U8(0x01).I32(9).I32(7).I32(10).I32(11);
    // Decoding must stop at the end record and leave the bytes after it alone.
    s.End().Raw({'s', 't', 'a', 'l', 'e'});  // an old longer file's tail

    auto graph = SaveFormat::Decode(s.bytes());
    ASSERT_TRUE(graph.ok()) << graph.error();
    auto settings = SavedSettings::FromNrbf(*graph);
    ASSERT_TRUE(settings.ok()) << settings.error();
    EXPECT_FLOAT_EQ(settings->musicVolume, 0.9f);
    EXPECT_EQ(settings->graphicQuality, 2);
    EXPECT_TRUE(settings->ratedOnSteam);
    EXPECT_FLOAT_EQ(settings->audioVolume, 1.0f) << "missing members keep their defaults";
    EXPECT_EQ(settings->onlinePassworld, "");
    EXPECT_EQ(settings->deployedArmy,
              (std::vector<DeployedUnit>{DeployedUnit(4, 9, 1.5f, 0, -3), DeployedUnit(10, 11, 2, 0, 2.5f)}));
}

TEST_F(Format, ClassesOtherThanTheGamesOwnAreRefused) {
    StreamBytes s;
    // The stream is well formed, with one Int32 member x of value 1, so it is refused for what it
    // names and not for broken bytes.
    s.Header().Library(2, "Evil, Version=1.0.0.0").U8(0x05).I32(1).Str("Evil.Payload").I32(1).Str("x");
    s.Raw({0, 8}).I32(2).I32(1).End();
    auto graph = SaveFormat::Decode(s.bytes());
    ASSERT_FALSE(graph.ok());
    EXPECT_NE(graph.error().find("Evil.Payload"), std::string::npos) << graph.error();

    // WriteBytes opens a std::ofstream, which creates no folders. The path call below therefore
    // comes before the write, and its result is discarded.
    const std::string path = LevelsDir() + "/_evil.bwc";
    (void)PersistenData::sandboxPath();
    WriteBytes(path, s.bytes());
    // The same bytes met as a file give no level and a warning naming the class, where Decode
    // returns an error.
    EXPECT_FALSE(PersistenData::ReadLevelFile(path).has_value());
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Evil.Payload"));
}

TEST_F(Format, TheWrongRecordIsAnErrorNotADefault) {
    const std::vector<std::uint8_t> bytes = Encode(SavedSettings{}.ToNrbf());
    auto graph = SaveFormat::Decode(bytes);
    ASSERT_TRUE(graph.ok());
    // Decode accepts the stream because SavedSettings is one of the game's classes; the mismatch
    // comes to light when GameData looks at the root. The error must name the class that was
    // found.
    auto data = GameData::FromNrbf(*graph);
    ASSERT_FALSE(data.ok());
    EXPECT_NE(data.error().find("SavedSettings"), std::string::npos) << data.error();
}

TEST_F(Format, AHugeFileIsReadOnlyUpToTheLimit) {
    (void)PersistenData::persistentPath();
    std::vector<std::uint8_t> bytes = Encode(SavedSettings{}.ToNrbf());
    const std::size_t streamSize = bytes.size();
    // The filler starts right after the stream's end record and takes the file 12345 bytes past
    // the limit.
    bytes.resize(SaveFormat::maxFileBytes + 12345, 0xAB);
    WriteBytes(SettingsPath(), bytes);
    auto read = SaveFormat::ReadFileBytes(SettingsPath());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->size(), SaveFormat::maxFileBytes);
    // The saved record equals the defaults, so equality alone cannot tell a loaded file from a
    // fallback; hence the check below that no ".rejected" file was left.
    EXPECT_EQ(PersistenData::ReadSavedSettings(), SavedSettings{}) << "the stream before the tail still loads";
    EXPECT_FALSE(FileExists(SettingsPath() + ".rejected"));
    EXPECT_GT(bytes.size(), streamSize);
}

TEST_F(Format, NullTextsReadAsEmptyAndMissingOnesAsTheirDefaults) {
    StreamBytes s;
    s.Header().Library(2, SaveFormat::libraryName).U8(0x05).I32(1).Str("SandboxLevelData").I32(2);
    // Two string members need no extra type bytes, so the library id follows at once. The author
    // is a null record and the date a string with id 3.
    s.Str("author").Str("date").Raw({1, 1}).I32(2).U8(0x0A).U8(0x06).I32(3).Str("02/29/2024").End();
    auto graph = SaveFormat::Decode(s.bytes());
    ASSERT_TRUE(graph.ok()) << graph.error();
    auto level = SandboxLevelData::FromNrbf(*graph);
    ASSERT_TRUE(level.ok()) << level.error();
    // A fresh level's author is "Unknown", so the empty text comes from the null in the stream and
    // not from a default.
    EXPECT_EQ(level->author, "");
    EXPECT_EQ(level->date, "02/29/2024");
    EXPECT_EQ(level->levelName, "Unknown");
    EXPECT_EQ(level->map, PlacerStateType::desert);
    EXPECT_EQ(level->gameVersionNeeded, 3);
}

}  // namespace
}  // namespace bw
