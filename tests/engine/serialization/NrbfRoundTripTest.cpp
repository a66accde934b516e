// Graphs written by NrbfWriter and read back by NrbfReader; the writer's layout rules; the typed getters.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "NrbfTestStreams.h"
#include "engine/serialization/NrbfClassBuilder.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace bw {
namespace {

using test::StreamBytes;

constexpr const char* kLibrary = "Brawlwood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> MustWrite(const NrbfGraph& graph) {
    auto bytes = NrbfWriter::Write(graph);
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one. After a failure the caller goes on with an empty vector.
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? std::move(bytes).value() : std::vector<std::uint8_t>{};
}

NrbfGraph MustRead(const std::vector<std::uint8_t>& bytes, const NrbfReadOptions& options = {}) {
    auto graph = NrbfReader::Read(bytes, options);
    EXPECT_TRUE(graph.ok()) << graph.error();
    // A failed read leaves the caller an empty graph, so the tests check rootClass() or
    // rootArray() for null before they follow it.
    return graph.ok() ? std::move(graph).value() : NrbfGraph{};
}

// Equal type and equal bits, so that NaN and -0.0 count as themselves.
bool SameBits(const NrbfPrimitive& a, const NrbfPrimitive& b) {
    // Has to come first: it makes sure that b holds the same type, so the b.As pointers
    // dereferenced below aren't null.
    if (a.type() != b.type()) return false;
    if (const float* f = a.As<float>())
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(*b.As<float>());
    if (const double* d = a.As<double>())
        return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(*b.As<double>());
    return a == b;
}

std::vector<NrbfPrimitive> EveryKindOfPrimitive() {
    using L8 = std::numeric_limits<std::int8_t>;
    using L16 = std::numeric_limits<std::int16_t>;
    using L32 = std::numeric_limits<std::int32_t>;
    using L64 = std::numeric_limits<std::int64_t>;
    using Kind = NrbfDateTime::Kind;
    // Many are the ends of a type's range, joined by values that are easy to lose on the way:
    // -0.0, NaN, the smallest denormal, a 28-digit decimal. The four chars take one, two, three
    // and three bytes in UTF-8. The braced types matter, because they choose which primitive type
    // a value becomes: std::int16_t and std::int32_t are written as different types.
    return {
        true,
        false,
        std::uint8_t{0},
        std::uint8_t{255},
        std::int8_t{L8::min()},
        std::int8_t{L8::max()},
        char16_t{u'A'},
        char16_t{0x00E9},
        char16_t{0x20AC},
        char16_t{0xFFFF},
        NrbfDecimal{"0"},
        NrbfDecimal{"-79228162514264337593543950335"},
        NrbfDecimal{"0.0000000000000000000000000001"},
        NrbfDecimal{"4310865659943.575646355933126"},
        0.0,
        -0.0,
        829.0192,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::int16_t{L16::min()},
        std::int16_t{L16::max()},
        std::int32_t{L32::min()},
        std::int32_t{L32::max()},
        std::int32_t{-1},
        std::int64_t{L64::min()},
        std::int64_t{L64::max()},
        745.01f,
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        NrbfTimeSpan{L64::min()},
        NrbfTimeSpan{L64::max()},
        NrbfDateTime::FromTicks(3155378975999999999, Kind::Local),
        NrbfDateTime::FromTicks(1, Kind::Utc),
        NrbfDateTime::FromTicks(0, Kind::Unspecified),
        std::uint16_t{0xFFFF},
        std::uint32_t{0xFFFFFFFFu},
        std::uint64_t{0xFFFFFFFFFFFFFFFFull},
    };
}

// Each value goes through four places that are encoded differently: a typed member, an Object
// member that also records the type, items of a primitive array, and boxed items of an object
// array.
TEST(NrbfRoundTrip, EveryPrimitiveSurvivesAsMemberArrayItemAndBoxedValue) {
    for (const NrbfPrimitive& value : EveryKindOfPrimitive()) {
        SCOPED_TRACE(std::string(ToString(value.type())));
        NrbfGraph graph;
        const NrbfTypeInfo type = NrbfTypeInfo::Primitive(value.type());
        const NrbfArray* items = graph.NewArray(type, {value, value});
        // The null in the middle checks that items after it keep their index.
        const NrbfArray* boxed = graph.NewArray(NrbfTypeInfo::Object(), {value, nullptr, value});
        graph.SetRoot(NrbfClassBuilder(graph, "Probe", kLibrary)
                          .Primitive("member", value)
                          .Member("object", NrbfTypeInfo::Object(), value)
                          .Member("items", NrbfTypeInfo::PrimitiveArray(value.type()), items)
                          .Member("boxed", NrbfTypeInfo::ObjectArray(), boxed)
                          .Build());
        const NrbfGraph back = MustRead(MustWrite(graph));
        const NrbfClass* probe = back.rootClass();
        ASSERT_NE(probe, nullptr);
        ASSERT_NE(probe->Find("member")->AsPrimitive(), nullptr);
        EXPECT_TRUE(SameBits(*probe->Find("member")->AsPrimitive(), value));
        ASSERT_NE(probe->Find("object")->AsPrimitive(), nullptr);
        EXPECT_TRUE(SameBits(*probe->Find("object")->AsPrimitive(), value));
        const NrbfArray* itemsBack = probe->GetArray("items");
        ASSERT_TRUE(itemsBack != nullptr && itemsBack->size() == 2);
        EXPECT_EQ(itemsBack->itemType(), type);
        // The second item is right only if the first was read at its exact width, so this one is
        // checked.
        EXPECT_TRUE(SameBits(*itemsBack->at(1).AsPrimitive(), value));
        const NrbfArray* boxedBack = probe->GetArray("boxed");
        ASSERT_TRUE(boxedBack != nullptr && boxedBack->size() == 3);
        EXPECT_TRUE(boxedBack->at(1).IsNull());
        ASSERT_NE(boxedBack->at(2).AsPrimitive(), nullptr);
        EXPECT_TRUE(SameBits(*boxedBack->at(2).AsPrimitive(), value));
    }
}

TEST(NrbfRoundTrip, CharIsWrittenAsUtf8AndDateTimeKeepsItsKindInTheTopBits) {
    // One, two and three byte encodings. 0x00E9 is 11 101001 in binary, which gives 0xC0 | 0x03 =
    // 0xC3 and 0x80 | 0x29 = 0xA9.
    const struct {
        char16_t c;
        std::vector<std::uint8_t> utf8;
    } cases[] = {{u'A', {0x41}}, {0x00E9, {0xC3, 0xA9}}, {0x20AC, {0xE2, 0x82, 0xAC}}, {0xFFFF, {0xEF, 0xBF, 0xBF}}};
    for (const auto& c : cases) {
        NrbfGraph graph;
        graph.SetRoot(graph.NewArray(NrbfTypeInfo::Primitive(NrbfPrimitiveType::Char), {c.c}));
        const auto bytes = MustWrite(graph);
        // header (17), record type, id, length, item type: the raw Char starts at 27.
        ASSERT_EQ(bytes.size(), 27 + c.utf8.size() + 1);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 27, bytes.end() - 1), c.utf8);
    }
    // The low 62 bits hold the ticks and the top two the kind: 10 for Local, 01 for Utc. So 5
    // ticks stay 5 in the low bits.
    EXPECT_EQ(NrbfDateTime::FromTicks(5, NrbfDateTime::Kind::Local).raw, 0x8000'0000'0000'0005ull);
    EXPECT_EQ(NrbfDateTime::FromTicks(5, NrbfDateTime::Kind::Utc).raw, 0x4000'0000'0000'0005ull);
    // ticks() has to leave the kind out, or Local times would come back as huge or negative
    // numbers.
    EXPECT_EQ(NrbfDateTime{0x8000'0000'0000'0005ull}.ticks(), 5);
}

TEST(NrbfRoundTrip, SharedObjectsStaySharedAndAreWrittenOnce) {
    NrbfGraph graph;
    // The box and the label are created once and then handed to two members each, so the graph
    // itself holds the sharing that has to survive.
    const NrbfClass* box = NrbfClassBuilder(graph, "Box", kLibrary).Int32("size", 9).Build();
    const NrbfString* label = graph.NewString("same");
    graph.SetRoot(NrbfClassBuilder(graph, "Holder", kLibrary)
                      .Class("a", *box)
                      .SharedString("first", label)
                      .Class("b", *box)
                      .SharedString("second", label)
                      .Build());
    const NrbfGraph back = MustRead(MustWrite(graph));
    ASSERT_NE(back.rootClass(), nullptr);
    const NrbfClass& holder = *back.rootClass();
    ASSERT_NE(holder.GetClass("a"), nullptr);
    // Compares addresses, not contents: two equal copies would fail here.
    EXPECT_EQ(holder.GetClass("a"), holder.GetClass("b"));
    EXPECT_EQ(holder.GetClass("a")->GetInt32("size", 0), 9);
    EXPECT_EQ(holder.Find("first")->AsString(), holder.Find("second")->AsString());
    // Copies made on the way would give 5 here.
    EXPECT_EQ(back.objectCount(), 3u);  // holder, box, one string
}

TEST(NrbfRoundTrip, ReferenceCyclesAreWrittenButOnlyReadWhenAllowed) {
    // Length 1 is a node that points to itself, the shortest cycle; the longer ones close only
    // through other nodes.
    for (const int length : {1, 2, 5}) {
        SCOPED_TRACE(length);
        NrbfGraph graph;
        NrbfClassInfo info{"Node", kLibrary, {{"next", NrbfTypeInfo::Class("Node", kLibrary)}}};
        std::vector<NrbfClass*> nodes;
        nodes.reserve(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) nodes.push_back(graph.NewClass(info));
        // Links are set in a second pass, since a node can only point to one that exists already.
        // The remainder closes the ring: with length 5, node 4 points to node (4 + 1) % 5 = 0.
        for (int i = 0; i < length; ++i)
            nodes[static_cast<std::size_t>(i)]->SetValue(0, nodes[static_cast<std::size_t>((i + 1) % length)]);
        graph.SetRoot(nodes[0]);
        const auto bytes = MustWrite(graph);

        // The default has to refuse: a caller that follows references without a guard would
        // otherwise loop forever.
        const auto refused = NrbfReader::Read(bytes);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("cycle"), std::string::npos) << refused.error();

        NrbfReadOptions options;
        options.allowCycles = true;
        const NrbfGraph back = MustRead(bytes, options);
        const NrbfClass* node = back.rootClass();
        // After length steps the walk has to be back at the root. The null check ends it early if
        // a link was lost.
        for (int i = 0; i < length && node != nullptr; ++i) node = node->GetClass("next");
        EXPECT_EQ(node, back.rootClass());
    }
}

TEST(NrbfRoundTrip, RunsOfNullItemsUseTheRecordThePlatformPicks) {
    // A single null has its own record without a count, runs up to 255 have a one-byte count and
    // longer ones an Int32. 255 and 256 sit on the two sides of that limit.
    const struct {
        std::int32_t nulls;
        std::uint8_t record;
    } cases[] = {{1, 0x0A}, {2, 0x0D}, {255, 0x0D}, {256, 0x0E}, {300, 0x0E}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nulls);
        NrbfGraph graph;
        std::vector<NrbfValue> items{graph.NewString("x")};
        // New elements are default values, which are null. With 2 nulls the vector grows from 1 to
        // 3, and "y" then lands at index 3.
        items.resize(static_cast<std::size_t>(c.nulls) + 1);
        items.emplace_back(graph.NewString("y"));
        graph.SetRoot(graph.NewArray(NrbfTypeInfo::Object(), std::move(items)));
        // Even the shortest case is long enough for the fixed reads up to byte 37: 33 bytes, the
        // null record of 1, the string "y" of 7 and the end record make 42.
        const auto bytes = MustWrite(graph);
        // header (17) + array record (9) + the string "x" (7): the null record is at 33.
        ASSERT_GT(bytes.size(), 38u);
        EXPECT_EQ(bytes[33], c.record);
        if (c.record == 0x0D) {
            EXPECT_EQ(bytes[34], c.nulls);
        }
        if (c.record == 0x0E) {
            // The count is little-endian: 300 is stored as 2C 01 00 00, and 0x2C | (0x01 << 8) is
            // 300.
            EXPECT_EQ(bytes[34] | (bytes[35] << 8) | (bytes[36] << 16) | (bytes[37] << 24), c.nulls);
        }
        const NrbfGraph back = MustRead(bytes);
        const NrbfArray* array = back.rootArray();
        ASSERT_TRUE(array != nullptr && array->size() == static_cast<std::size_t>(c.nulls) + 2);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(c.nulls); ++i) ASSERT_TRUE(array->at(i).IsNull()) << i;
        // The item after the run shows that the reader skipped exactly as many slots as the count
        // says.
        ASSERT_NE(array->StringAt(array->size() - 1), nullptr);
        EXPECT_EQ(array->StringAt(array->size() - 1)->value(), "y");
    }
}

// A record shaped like the game's custom levels: strings, UInt64, enumerations, arrays of classes.
NrbfClass* BuildLevel(NrbfGraph& graph) {
    auto animal = [&](std::int32_t body, std::int32_t head) {
        return NrbfClassBuilder(graph, "Animal", kLibrary).Int32("bodyID", body).Int32("headID", head).Build();
    };
    // The animals may include null, and an empty list gives an empty array, not a null one.
    auto wave = [&](std::vector<const NrbfClass*> animals, std::int32_t formation) {
        return NrbfClassBuilder(graph, "Ondata", kLibrary)
            .ClassArray("enemyAnimals", "Animal", animals)
            .Enum("enemyDeployment", "ArmyPlaceType", formation)
            .Build();
    };
    const std::vector<const NrbfClass*> waves = {wave({animal(3, 3), animal(21, 8), nullptr}, 2), wave({}, 5)};
    // author and levelName take the interned "Unknown", which makes them one shared object in the
    // stream. ownerID has its top bit set, so it would turn negative if it were read as signed.
    return NrbfClassBuilder(graph, "SandboxLevelData", kLibrary)
        .SharedString("author", graph.InternString("Unknown"))
        .UInt64("ownerID", 0xFEDCBA9876543210ull)
        .SharedString("levelName", graph.InternString("Unknown"))
        .String("date", "1/1/2000")
        .Enum("map", "PlacerStateType", 1)
        .Int32("music_index", -1)
        .ClassArray("ondate", "Ondata", waves)
        .Boolean("uploaded", false)
        .Int32("gameVersionNeeded", 3)
        .Build();
}

TEST(NrbfRoundTrip, LevelShapedRecordReadsBackThroughAnAllowList) {
    NrbfGraph graph;
    graph.SetRoot(BuildLevel(graph));
    const auto bytes = MustWrite(graph);

    // Enumerations are stored as classes with a value__ member, so their type names have to be
    // listed too. The array types, such as Ondata[], are not in the list and need no entry.
    static constexpr std::string_view kAllowed[] = {"SandboxLevelData", "Ondata", "Animal", "PlacerStateType",
                                                    "ArmyPlaceType"};
    NrbfReadOptions options;
    options.allowedClasses = kAllowed;
    const NrbfGraph back = MustRead(bytes, options);
    ASSERT_NE(back.rootClass(), nullptr);
    const NrbfClass& level = *back.rootClass();
    // The fallbacks from here on differ from the stored values, so a member that is missing or has
    // another type can't pass.
    EXPECT_EQ(level.GetString("author", ""), "Unknown");
    EXPECT_EQ(level.Find("author")->AsString(), level.Find("levelName")->AsString());
    EXPECT_EQ(level.GetUInt64("ownerID", 0), 0xFEDCBA9876543210ull);
    EXPECT_EQ(level.GetString("date", ""), "1/1/2000");
    EXPECT_EQ(level.GetEnum("map", -1), 1);
    EXPECT_EQ(level.GetInt32("music_index", 0), -1);
    EXPECT_FALSE(level.GetBoolean("uploaded", true));
    EXPECT_EQ(level.GetInt32("gameVersionNeeded", 0), 3);
    const auto type = level.info().members[*level.info().IndexOf("ondate")].type;
    // An array of classes is declared as a class type whose name ends in [], not as an array type
    // of its own.
    EXPECT_EQ(type, NrbfTypeInfo::Class("Ondata[]", kLibrary));

    const NrbfArray* waves = level.GetArray("ondate");
    ASSERT_TRUE(waves != nullptr && waves->size() == 2);
    const NrbfClass* first = waves->ClassAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetEnum("enemyDeployment", -1), 2);
    const NrbfArray* animals = first->GetArray("enemyAnimals");
    ASSERT_TRUE(animals != nullptr && animals->size() == 3);
    EXPECT_EQ(animals->ClassAt(1)->GetInt32("bodyID", 0), 21);
    EXPECT_EQ(animals->ClassAt(1)->GetInt32("headID", 0), 8);
    EXPECT_TRUE(animals->at(2).IsNull());
    EXPECT_EQ(waves->ClassAt(1)->GetEnum("enemyDeployment", -1), 5);
    EXPECT_EQ(waves->ClassAt(1)->GetArray("enemyAnimals")->size(), 0u);

    // One library record serves every class, and what was read writes back to the same bytes.
    const std::string library(kLibrary);
    const std::string text(bytes.begin(), bytes.end());
    // Equal first and last positions mean a single occurrence.
    EXPECT_EQ(text.find(library), text.rfind(library));
    // The writer numbers the objects afresh, so equal bytes show that the reader kept member
    // order, declared types and sharing.
    EXPECT_EQ(MustWrite(back), bytes);
}

// ---- layout details of the platform's writer that a byte-identical file depends on

TEST(NrbfWriterLayout, EveryLookUpOfAnObjectMovesTheIdCounter) {
    NrbfGraph graph;
    const NrbfString* x = graph.NewString("x");
    // x is used again only after another string has come between. That is what costs the extra id:
    // in the next test, where no other object comes between, the second use is free.
    graph.SetRoot(NrbfClassBuilder(graph, "R", kLibrary)
                      .SharedString("a", x)
                      .String("b", "y")
                      .SharedString("c", x)
                      .String("d", "z")
                      .Build());
    // Ids in order: R 1, the library 2, "x" 3, "y" 4, the second look-up of "x" 5, "z" 6. The
    // second use is written as a reference to 3, so no object in the stream has id 5. A string is
    // written right in the slot of the first member that uses it.
    const auto expected = StreamBytes()
                              .Header()
                              .Library(2, kLibrary)
                              .U8(0x05)
                              .I32(1)
                              .Str("R")
                              .I32(4)
                              .Str("a")
                              .Str("b")
                              .Str("c")
                              .Str("d")
                              .Raw({0x01, 0x01, 0x01, 0x01})
                              .I32(2)
                              .U8(0x06)
                              .I32(3)
                              .Str("x")
                              .U8(0x06)
                              .I32(4)
                              .Str("y")
                              .U8(0x09)
                              .I32(3)  // a look-up that found "x" still used id 5
                              .U8(0x06)
                              .I32(6)
                              .Str("z")
                              .End()
                              .bytes();
    EXPECT_EQ(MustWrite(graph), expected);
}

TEST(NrbfWriterLayout, LookingUpTheSameObjectTwiceInARowUsesOneCounterStep) {
    NrbfGraph graph;
    const NrbfString* unknown = graph.InternString("Unknown");
    // ownerID stands between the two uses, but a primitive isn't looked up, so the string's two
    // look-ups are still neighbours.
    graph.SetRoot(NrbfClassBuilder(graph, "R", kLibrary)
                      .SharedString("author", unknown)
                      .UInt64("ownerID", 0)
                      .SharedString("levelName", unknown)
                      .String("date", "1/1/2000")
                      .Build());
    // The repeated look-up costs nothing here, so the date gets id 4, where a counted step would
    // make it 5. In the type bytes, the fifth, 0x10, is the extra info for ownerID, the one
    // primitive member; it follows the four binary types.
    const auto expected = StreamBytes()
                              .Header()
                              .Library(2, kLibrary)
                              .U8(0x05)
                              .I32(1)
                              .Str("R")
                              .I32(4)
                              .Str("author")
                              .Str("ownerID")
                              .Str("levelName")
                              .Str("date")
                              .Raw({0x01, 0x00, 0x01, 0x01, 0x10})
                              .I32(2)
                              .U8(0x06)
                              .I32(3)
                              .Str("Unknown")
                              .Raw({0, 0, 0, 0, 0, 0, 0, 0})
                              .U8(0x09)
                              .I32(3)
                              .U8(0x06)
                              .I32(4)
                              .Str("1/1/2000")
                              .End()
                              .bytes();
    EXPECT_EQ(MustWrite(graph), expected);
}

TEST(NrbfWriterLayout, LibrariesAMemberCitesAreDeclaredBeforeTheClassRecord) {
    NrbfGraph graph;
    // The member is null, yet its declared type still has to cite LibB by id.
    graph.SetRoot(NrbfClassBuilder(graph, "R", "LibA").NullClass("other", "T", "LibB").Build());
    // A library has to be declared before a record cites its id. LibA gets 2 for the class itself
    // and LibB gets 3 for the member's type; the class record cites them in the other order,
    // member types first.
    const auto expected = StreamBytes()
                              .Header()
                              .Library(2, "LibA")
                              .Library(3, "LibB")
                              .U8(0x05)
                              .I32(1)
                              .Str("R")
                              .I32(1)
                              .Str("other")
                              .U8(0x04)
                              .Str("T")
                              .I32(3)
                              .I32(2)
                              .U8(0x0A)
                              .End()
                              .bytes();
    EXPECT_EQ(MustWrite(graph), expected);
}

TEST(NrbfWriterLayout, ReferencedObjectsFollowBreadthFirstAndLaterInstancesReuseMetadata) {
    NrbfGraph graph;
    const NrbfTypeInfo node = NrbfTypeInfo::Class("N", kLibrary);
    NrbfClassInfo info{"N", kLibrary, {{"child", node}}};
    NrbfClass* a = graph.NewClass(info);
    NrbfClass* b = graph.NewClass(info);
    NrbfClass* c = graph.NewClass(info);
    // Puts c one level below a and b. A depth-first writer would place it before b, so this graph
    // tells the two orders apart.
    a->SetValue(0, c);
    graph.SetRoot(NrbfClassBuilder(graph, "R", kLibrary).Class("a", *a).Class("b", *b).Build());
    // Ids follow the order in which references are met: R 1, the library 2, a 3, b 4, then c 5
    // when a is written. Object 3 is the first N and carries the full metadata; 4 and 5 are short
    // records that cite it. Class instances in members appear as references, and their records
    // come after the referring one.
    const auto expected = StreamBytes()
                              .Header()
                              .Library(2, kLibrary)
                              .U8(0x05)
                              .I32(1)
                              .Str("R")
                              .I32(2)
                              .Str("a")
                              .Str("b")
                              .Raw({0x04, 0x04})
                              .Str("N")
                              .I32(2)
                              .Str("N")
                              .I32(2)
                              .I32(2)
                              .U8(0x09)
                              .I32(3)
                              .U8(0x09)
                              .I32(4)
                              .U8(0x05)
                              .I32(3)
                              .Str("N")
                              .I32(1)
                              .Str("child")
                              .U8(0x04)
                              .Str("N")
                              .I32(2)
                              .I32(2)
                              .U8(0x09)
                              .I32(5)
                              .U8(0x01)
                              .I32(4)
                              .I32(3)
                              .U8(0x0A)
                              .U8(0x01)
                              .I32(5)
                              .I32(3)
                              .U8(0x0A)
                              .End()
                              .bytes();
    EXPECT_EQ(MustWrite(graph), expected);
}

TEST(NrbfWriterLayout, ValueTypesAreInlineInTypedSlotsAndBoxedInObjectSlots) {
    NrbfGraph graph;
    // Different values, so the bytes show which of the two went inline and which was boxed.
    const NrbfClass* inlineColor = graph.NewEnum("Color", kLibrary, 7);
    const NrbfClass* boxedColor = graph.NewEnum("Color", kLibrary, 8);
    graph.SetRoot(NrbfClassBuilder(graph, "R", kLibrary)
                      .Class("typed", *inlineColor)
                      .Member("boxed", NrbfTypeInfo::Object(), boxedColor)
                      .Member("number", NrbfTypeInfo::Object(), std::int32_t{7})
                      .Build());
    // The inline color sits right in its slot and takes a negative id, -3, and the counter goes on
    // to 4 for the boxed one. That one is a reference in the slot and a record after R, and the
    // record cites -3 for its metadata. Only typed has extra type info, a name and a library;
    // Object slots have none.
    const auto expected = StreamBytes()
                              .Header()
                              .Library(2, kLibrary)
                              .U8(0x05)
                              .I32(1)
                              .Str("R")
                              .I32(3)
                              .Str("typed")
                              .Str("boxed")
                              .Str("number")
                              .Raw({0x04, 0x02, 0x02})
                              .Str("Color")
                              .I32(2)
                              .I32(2)
                              .U8(0x05)
                              .I32(-3)
                              .Str("Color")
                              .I32(1)
                              .Str("value__")
                              .Raw({0x00, 0x08})
                              .I32(2)
                              .I32(7)
                              .U8(0x09)
                              .I32(4)
                              .Raw({0x08, 0x08})
                              .I32(7)  // a boxed Int32 carries its type and no id
                              .U8(0x01)
                              .I32(4)
                              .I32(-3)
                              .I32(8)
                              .End()
                              .bytes();
    EXPECT_EQ(MustWrite(graph), expected);
}

// ---- the typed getters the game's records read with

TEST(NrbfClassGetters, GiveTheFallbackForMissingNullOrDifferentlyTypedMembers) {
    NrbfGraph graph;
    const NrbfClass* inner = NrbfClassBuilder(graph, "Inner", kLibrary).Int32("x", 1).Build();
    // An enumeration over Byte. The second argument of NewClass makes the instance a value type.
    NrbfClassInfo byteEnum{"Small", kLibrary, {{"value__", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Byte)}}};
    NrbfClass* small = graph.NewClass(byteEnum, true);
    // Above 127, so reading it as a signed byte would give -56.
    small->SetValue(0, std::uint8_t{200});
    NrbfClassInfo wideEnum{"Wide", kLibrary, {{"value__", NrbfTypeInfo::Primitive(NrbfPrimitiveType::UInt32)}}};
    NrbfClass* wide = graph.NewClass(wideEnum, true);
    // Above the Int32 maximum of 2147483647; a plain cast would turn it into -294967296.
    wide->SetValue(0, std::uint32_t{4000000000u});
    // Mind the names: the member inner holds the Byte enumeration, while the instance of class
    // Inner is in object.
    NrbfClass* c = NrbfClassBuilder(graph, "C", kLibrary)
                       .Int32("kills", 5)
                       .Int16("short", 3)
                       .Single("volume", 0.4f)
                       .String("name", "txt")
                       .NullString("none")
                       .Enum("map", "PlacerStateType", 7)
                       .Class("inner", *small)
                       .Class("wide", *wide)
                       .Class("object", *inner)
                       .ClassArray("army", "Unit", {})
                       .Build();

    EXPECT_EQ(c->GetInt32("kills", -1), 5);
    EXPECT_EQ(c->GetInt32("missing", -1), -1);
    EXPECT_EQ(c->GetInt32("short", -1), -1);  // an Int16 is not an Int32
    EXPECT_EQ(c->GetInt32("name", -1), -1);
    EXPECT_EQ(c->GetInt32("none", -1), -1);
    EXPECT_EQ(c->GetSingle("volume", 1.0f), 0.4f);
    EXPECT_EQ(c->GetDouble("volume", 1.0), 1.0);  // a Single is not a Double
    EXPECT_EQ(c->GetString("name", "d"), "txt");
    EXPECT_EQ(c->GetString("none", "d"), "d");
    EXPECT_EQ(c->GetString("kills", "d"), "d");
    EXPECT_EQ(c->GetString("missing", "d"), "d");
    EXPECT_EQ(c->GetEnum("map", -1), 7);
    EXPECT_EQ(c->GetEnum("inner", -1), 200);  // enum : byte
    EXPECT_EQ(c->GetEnum("wide", -1), -1);    // does not fit an Int32
    EXPECT_EQ(c->GetEnum("object", -1), -1);  // a class whose one member is not value__
    // A plain Int32 member is not an enumeration, even though the value would fit.
    EXPECT_EQ(c->GetEnum("kills", -1), -1);
    EXPECT_EQ(c->GetClass("name"), nullptr);
    // The getter hands out the stored object itself, not a copy.
    EXPECT_EQ(c->GetClass("object"), inner);
    EXPECT_EQ(c->GetArray("object"), nullptr);
    ASSERT_NE(c->GetArray("army"), nullptr);
    EXPECT_EQ(c->GetArray("army")->size(), 0u);

    // Set replaces the value of an existing member and adds none: an unknown name returns false.
    EXPECT_FALSE(c->Set("missing", std::int32_t{1}));
    EXPECT_TRUE(c->Set("kills", std::int32_t{9}));
    EXPECT_EQ(c->GetInt32("kills", -1), 9);
}

// ---- graphs the format cannot carry are refused with a reason

struct BadGraph {
    const char* name;
    // A std::function, since every lambda has a type of its own and the rows have to share one
    // array.
    std::function<void(NrbfGraph&)> build;
    const char* reason;
};

TEST(NrbfWriterErrors, RefusesGraphsTheFormatCannotCarry) {
    // The lambdas below capture this by reference, which holds because they run inside this test.
    const NrbfTypeInfo int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
    const BadGraph cases[] = {
        {"no root", [](NrbfGraph&) {}, "no root"},
        {"Int16 in an Int32 member",
         [&](NrbfGraph& g) {
             // An Int16 value would fit an Int32, but nothing is widened. The mismatch is put into
             // the graph here; the refusal is expected later, from Write.
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Member("v", int32, std::int16_t{1}).Build());
         },
         "declared Int32"},
        {"null in a primitive member",
         [&](NrbfGraph& g) { g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Member("v", int32, nullptr).Build()); },
         "declared Int32"},
        {"class in a string member",
         [](NrbfGraph& g) {
             const NrbfClass* x = NrbfClassBuilder(g, "X", kLibrary).Build();
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Member("v", NrbfTypeInfo::String(), x).Build());
         },
         "holds an instance of X"},
        {"string in a class member",
         [](NrbfGraph& g) {
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary)
                           .Member("v", NrbfTypeInfo::Class("X", kLibrary), g.NewString("s"))
                           .Build());
         },
         "holds a string"},
        {"boxed primitive in a string member",
         [](NrbfGraph& g) {
             // A boxed value fits an Object slot, as in the tests above, but not a String one.
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Member("v", NrbfTypeInfo::String(), std::int32_t{1}).Build());
         },
         "holds a boxed Int32"},
        {"class type without a library",
         [](NrbfGraph& g) {
             // Refused even though the value is null: the declared type is written either way and
             // cites its library by id.
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Member("v", NrbfTypeInfo::Class("X", ""), nullptr).Build());
         },
         "needs a class name and a library"},
        {"wrong item in a primitive array",
         [&](NrbfGraph& g) {
             // The first item is right and the second isn't, so checking only the first would miss
             // it.
             g.SetRoot(g.NewArray(int32, {std::int32_t{1}, 2.5}));
         },
         "holds something else"},
        {"string array in an int array member",
         [](NrbfGraph& g) {
             // The array is empty, so no item can give it away; its declared item type has to be
             // compared.
             const NrbfArray* strings = g.NewArray(NrbfTypeInfo::String(), {});
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary)
                           .Member("v", NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Int32), strings)
                           .Build());
         },
         "another item type"},
        {"value type that contains itself",
         [](NrbfGraph& g) {
             // An inline value is written inside its container, so one that holds itself would
             // never end. Cycles of reference objects are different: they are written as ids.
             NrbfClass* v =
                 g.NewClass(NrbfClassInfo{"V", kLibrary, {{"self", NrbfTypeInfo::Class("V", kLibrary)}}}, true);
             v->SetValue(0, v);
             g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Class("v", *v).Build());
         },
         "nest deeper"},
        {"half a surrogate pair",
         [](NrbfGraph& g) { g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Char("c", 0xD800).Build()); }, "surrogate"},
        {"decimal that is no number",
         [](NrbfGraph& g) { g.SetRoot(NrbfClassBuilder(g, "R", kLibrary).Primitive("d", NrbfDecimal{"1e5"}).Build()); },
         "not a decimal number"},
        {"single array of rank 2",
         [&](NrbfGraph& g) {
             g.SetRoot(g.NewArray(NrbfArrayKind::Single, int32, {2, 2}, {}));
         },
         "shape"},
        {"lower bounds on a zero-based kind",
         [&](NrbfGraph& g) { g.SetRoot(g.NewArray(NrbfArrayKind::Single, int32, {1}, {5})); }, "lower bounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfGraph graph;
        c.build(graph);
        const auto result = NrbfWriter::Write(graph);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
}

}  // namespace
}  // namespace bw
