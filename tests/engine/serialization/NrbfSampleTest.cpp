// The reader against streams the platform's own serializer wrote, and the writer against the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NrbfTestStreams.h"
#include "engine/serialization/NrbfClassBuilder.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace bw {
namespace {

using test::LoadSample;

::testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& actual,
                                     const std::vector<std::uint8_t>& expected) {
    // Equal vectors leave early, so the search below runs only on a real difference. The
    // four-iterator std::mismatch stops at the end of the shorter vector: if 10 bytes match and
    // the other side has 12, the report says sizes 10 vs 12 and first difference at byte 10.
    if (actual == expected) return ::testing::AssertionSuccess();
    const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " vs " << expected.size()
                                         << ", first difference at byte " << (mismatch.first - actual.begin());
}

// Loads and parses one sample. A failed read is recorded as a non-fatal failure, because gtest's
// ASSERT macros cannot be used in a function that returns a value. The test then goes on with an
// empty graph, so callers still check the root or array pointer before they follow it.
NrbfGraph ReadSample(std::string_view name) {
    auto graph = NrbfReader::Read(LoadSample(name));
    EXPECT_TRUE(graph.ok()) << name << ": " << graph.error();
    return graph.ok() ? std::move(graph).value() : NrbfGraph{};
}

// Serialises the graph and turns a writer error into a recorded failure plus an empty vector.
// SameBytes then also reports a size of 0 against the sample, but the writer's own message is the
// one that explains the cause.
std::vector<std::uint8_t> WriteOrEmpty(const NrbfGraph& graph) {
    auto bytes = NrbfWriter::Write(graph);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? std::move(bytes).value() : std::vector<std::uint8_t>{};
}

// Lets tests read the root class through a reference without a null check of their own. If the
// root is not a class, the failure is recorded and a stand-alone object without members is
// returned; it is static so that the reference stays valid. Otherwise the reference leads into
// what the graph handed out, so each test keeps its graph in a local variable that outlives it.
const NrbfClass& Root(const NrbfGraph& graph) {
    static const NrbfClass missing(std::make_shared<const NrbfClassInfo>(), false);
    EXPECT_NE(graph.rootClass(), nullptr);
    return graph.rootClass() != nullptr ? *graph.rootClass() : missing;
}

// Library names are compared as whole strings and also go into the streams the writer tests build.
// A change to a version, a token or even the spacing makes those byte comparisons fail.
constexpr std::string_view kProgramLibrary = "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kTestsLibrary =
    "System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, Culture=neutral, PublicKeyToken=9d77cc7ad39b68eb";
constexpr std::string_view kSystemLibrary = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Round trip over the full sample list. Equality of values would not be enough here: object ids,
// record order and the way repeats and nulls are encoded must also survive reading and writing.
TEST(NrbfSamples, EverySampleReadsAndWritesBackByteForByte) {
    for (const auto name : test::kSampleFiles) {
        // Adds the sample's name to failures raised inside this iteration, since the assertions
        // themselves do not say which file they were looking at.
        SCOPED_TRACE(std::string(name));
        const auto original = LoadSample(name);
        // LoadSample gives an empty vector when a file cannot be opened, so this separates a wrong
        // data path from a parser failure. An ASSERT leaves the whole test, so the samples after
        // this one are then not checked.
        ASSERT_FALSE(original.empty());
        const NrbfGraph graph = ReadSample(name);
        ASSERT_NE(graph.root(), nullptr);
        // A mismatch is not fatal, so one bad sample does not hide the results of the ones that
        // follow.
        EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), original));
    }
}

TEST(NrbfSamples, EmptyStringEntityHoldsItsThreeMembersInOrder) {
    const NrbfGraph graph = ReadSample("netfx_tvarney_empty_string.dat");
    const NrbfClass& entity = Root(graph);
    EXPECT_EQ(entity.name(), "TestData.Entity");
    EXPECT_EQ(entity.library(), kProgramLibrary);
    // Fatal on purpose: the lines below index members 0 to 2 directly.
    ASSERT_EQ(entity.memberCount(), 3u);
    EXPECT_EQ(entity.info().members[0].name, "entityName");
    EXPECT_EQ(entity.info().members[0].type, NrbfTypeInfo::String());
    EXPECT_EQ(entity.info().members[1].type, NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32));
    EXPECT_EQ(entity.info().members[2].type, NrbfTypeInfo::Primitive(NrbfPrimitiveType::UInt64));
    ASSERT_NE(entity.Find("entityName")->AsString(), nullptr);
    EXPECT_EQ(entity.GetString("entityName", "missing"), "");
    // The fallback must differ from the expected value, or a lookup that failed would pass
    // unnoticed. Here -1 can only come from a failed lookup, because the stream holds 1.
    EXPECT_EQ(entity.GetInt32("level", -1), 1);
    EXPECT_EQ(entity.GetUInt64("xp", 0), 2u);
}

TEST(NrbfSamples, PrimitivesSampleHoldsOneValueOfEachType) {
    const NrbfGraph graph = ReadSample("netfx_tvarney_primitives.dat");
    const NrbfClass& p = Root(graph);
    EXPECT_EQ(p.name(), "TestData.Primitives");
    // Matches the number of members read below, so a member that the reader dropped or added would
    // show up here.
    EXPECT_EQ(p.memberCount(), 14u);
    EXPECT_TRUE(p.GetBoolean("bool_v", false));
    EXPECT_EQ(p.GetByte("byte_v", 0), 75);
    EXPECT_EQ(p.Get<std::int8_t>("sbyte_v", 0), -39);
    EXPECT_EQ(p.GetInt16("short_v", 0), -30754);
    // Several values have their top bit set to catch a mix-up of signed and unsigned reads. The 16
    // bits of 61937 read as signed would give 61937 - 65536 = -3599, and the byte behind -39 read
    // as unsigned would give 217.
    EXPECT_EQ(p.Get<std::uint16_t>("ushort_v", 0), 61937);
    EXPECT_EQ(p.GetInt32("int_v", 0), -2019964829);
    EXPECT_EQ(p.GetUInt32("uint_v", 0), 4082738291u);
    EXPECT_EQ(p.GetInt64("long_v", 0), -9122372936854775843LL);
    EXPECT_EQ(p.GetUInt64("ulong_v", 0), 17446744973709521615ULL);
    // Exact comparison is right here: literal and stream value are both the float nearest to
    // 745.01, and no arithmetic is done on the way. The same holds for the double below.
    EXPECT_EQ(p.GetSingle("float_v", 0.0f), 745.01f);
    EXPECT_EQ(p.GetDouble("double_v", 0.0), 829.0192);
    // Compared as text because the number has 28 significant digits, far more than a double can
    // hold; a conversion on the way would lose the tail.
    EXPECT_EQ(p.Get<NrbfDecimal>("decimal_v", {}).text, "4310865659943.575646355933126");
    const auto when = p.Get<NrbfDateTime>("datetime_v", {});
    // Ticks are units of 100 ns, so this is 101.010101 seconds. .NET packs the kind into the top
    // two bits of the same 64-bit field, so ticks() has to come back without them even though the
    // kind is Local.
    EXPECT_EQ(when.ticks(), 1010101010);
    EXPECT_EQ(when.kind(), static_cast<std::uint8_t>(NrbfDateTime::Kind::Local));
    EXPECT_EQ(p.Get<NrbfTimeSpan>("timespan_v", {}).ticks, 324161010);
}

TEST(NrbfSamples, PointArrayHoldsTwoPointsOfOneClass) {
    const NrbfGraph graph = ReadSample("netfx_dotnetruntime_PointArray.bin");
    const NrbfArray* points = graph.rootArray();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->arrayKind(), NrbfArrayKind::Single);
    // The item type carries both the class name and its library, so a reader that kept only the
    // name would fail here.
    EXPECT_EQ(points->itemType(),
              NrbfTypeInfo::Class("System.Runtime.Serialization.Formatters.Tests.Point", std::string(kTestsLibrary)));
    ASSERT_EQ(points->size(), 2u);
    const NrbfClass* a = points->ClassAt(0);
    const NrbfClass* b = points->ClassAt(1);
    // Both pointers are checked in one fatal assertion, since the lines after it dereference them.
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(a->GetInt32("X", 0), 1);
    EXPECT_EQ(a->GetInt32("Y", 0), 2);
    EXPECT_EQ(b->GetInt32("X", 0), 3);
    EXPECT_EQ(b->GetInt32("Y", 0), 4);
    // The second point is a ClassWithId record: it borrows the first one's metadata.
    EXPECT_EQ(&a->info(), &b->info());
    EXPECT_FALSE(a->isValueType());
}

// Nulls sit at index 2 and at 4 to 6, so the sample has a single null as well as a run of three.
// The reader has to expand the run into separate slots, or the items after it would land at the
// wrong index.
TEST(NrbfSamples, StringArrayKeepsItsNullsAndItsRepeatedStrings) {
    const NrbfGraph graph = ReadSample("netfx_tvarney_string_array.dat");
    const NrbfArray* strings = graph.rootArray();
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->itemType(), NrbfTypeInfo::String());
    ASSERT_EQ(strings->size(), 9u);
    const std::vector<const char*> expected = {"Hello World", "This is a test string", nullptr, "", nullptr, nullptr,
                                               nullptr,       "Hello World",           ""};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // A nullptr in the expected list stands for a slot that must hold null, which is a
        // different result from a string without characters.
        if (expected[i] == nullptr) {
            EXPECT_TRUE(strings->at(i).IsNull());
        } else {
            ASSERT_NE(strings->StringAt(i), nullptr);
            EXPECT_EQ(strings->StringAt(i)->value(), expected[i]);
        }
    }
    // Compares pointers, not text. A repeated string is stored as a reference to the earlier
    // object, and the reader must keep that identity so that the writer can emit a reference again
    // instead of a second copy.
    EXPECT_EQ(strings->StringAt(7), strings->StringAt(0));
    EXPECT_EQ(strings->StringAt(8), strings->StringAt(3));
}

TEST(NrbfSamples, DayOfWeekArrayHoldsInlineSystemEnumerations) {
    const NrbfGraph graph = ReadSample("netfx_dotnetruntime_DayOfWeekArray.bin");
    const NrbfArray* days = graph.rootArray();
    ASSERT_NE(days, nullptr);
    // The item type is a system class, which has no library name of its own, unlike the Point
    // array's type.
    EXPECT_EQ(days->itemType(), NrbfTypeInfo::SystemClass("System.DayOfWeek"));
    ASSERT_EQ(days->size(), 5u);
    for (std::size_t i = 0; i < days->size(); ++i) {
        const NrbfClass* day = days->ClassAt(i);
        ASSERT_NE(day, nullptr);
        EXPECT_TRUE(day->isValueType());
        EXPECT_TRUE(day->info().IsSystemClass());
        // A .NET enumeration keeps its number in a field called value__. Index 0 holds 1 and index
        // 4 holds 5, so the sample runs from Monday to Friday.
        EXPECT_EQ(day->GetInt32("value__", -1), static_cast<std::int32_t>(i + 1));  // Monday is 1
    }
}

TEST(NrbfSamples, CookieHoldsAnEnumerationOfItsLibraryAndOneSharedEmptyString) {
    const NrbfGraph graph = ReadSample("netfx_dotnetruntime_Cookie.bin");
    const NrbfClass& cookie = Root(graph);
    EXPECT_EQ(cookie.name(), "System.Net.Cookie");
    EXPECT_EQ(cookie.library(), kSystemLibrary);
    EXPECT_EQ(cookie.memberCount(), 21u);
    // GetEnum returns the number inside the enumeration object directly, while GetClass below
    // returns the object itself, with its type name and library. Both views of the same member
    // must agree with the stream.
    EXPECT_EQ(cookie.GetEnum("m_cookieVariant", -1), 1);
    const NrbfClass* variant = cookie.GetClass("m_cookieVariant");
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->name(), "System.Net.CookieVariant");
    EXPECT_EQ(variant->library(), kSystemLibrary);
    // The member is present and its value is null.
    EXPECT_TRUE(cookie.Find("m_commentUri")->IsNull());
    EXPECT_EQ(cookie.GetString("m_domain", ""), "127.0.0.1");
    EXPECT_EQ(cookie.GetString("m_name", ""), "name1");
    EXPECT_EQ(cookie.GetString("m_path", ""), "/path");
    EXPECT_EQ(cookie.GetString("m_value", ""), "value");
    EXPECT_TRUE(cookie.GetBoolean("m_port_implicit", false));
    EXPECT_FALSE(cookie.GetBoolean("m_secure", true));
    EXPECT_EQ(cookie.Get<NrbfDateTime>("m_timeStamp", {}).ticks(), 627616686290000000);
    const NrbfString* comment = cookie.Find("m_comment")->AsString();
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->value(), "");
    // Pointer equality again: three members refer to one string object.
    // ClassWithALibraryEnumerationAndASharedString relies on the same sharing when it rebuilds
    // this stream.
    EXPECT_EQ(cookie.Find("m_port")->AsString(), comment);
    EXPECT_EQ(cookie.Find("m_domainKey")->AsString(), comment);
}

TEST(NrbfSamples, TransitionTimeHoldsASystemEnumerationMember) {
    const NrbfGraph graph = ReadSample("netfx_dotnetruntime_TransitionTime.bin");
    const NrbfClass& t = Root(graph);
    EXPECT_EQ(t.name(), "System.TimeZoneInfo+TransitionTime");
    const auto index = t.info().IndexOf("DayOfWeek");
    // Must be fatal, because the optional is dereferenced on the next line.
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(t.info().members[*index].type, NrbfTypeInfo::SystemClass("System.DayOfWeek"));
    EXPECT_EQ(t.GetEnum("DayOfWeek", -1), 0);  // Sunday
    EXPECT_EQ(t.GetByte("Month", 0), 3);
    EXPECT_EQ(t.GetByte("Week", 0), 1);
    EXPECT_EQ(t.GetByte("Day", 0), 15);
    EXPECT_TRUE(t.GetBoolean("IsFixedDateRule", false));
    // 72000000000 ticks at 10000000 per second are 7200 seconds, which is two hours.
    EXPECT_EQ(t.Get<NrbfDateTime>("TimeOfDay", {}).ticks(), 72000000000);  // 02:00
}

TEST(NrbfSamples, ObjectWithArraysHoldsEveryArrayShape) {
    const NrbfGraph graph = ReadSample("netfx_dotnetruntime_ObjectWithArrays.bin");
    const NrbfClass& o = Root(graph);

    const NrbfArray* ints = o.GetArray("IntArray");
    // An array of length zero is still an object, so the pointer must not be null even though the
    // size below is 0.
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(ints->itemType(), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32));
    EXPECT_EQ(ints->size(), 0u);

    const NrbfArray* strings = o.GetArray("StringArray");
    // The null test comes first in the condition, so size() is not called on a null pointer; being
    // fatal, it also protects the indexing that follows.
    ASSERT_TRUE(strings != nullptr && strings->size() == 2);
    EXPECT_EQ(strings->StringAt(0)->value(), "hello");
    EXPECT_EQ(strings->StringAt(1)->value(), "world");

    const NrbfArray* bytes = o.GetArray("ByteArray");
    ASSERT_TRUE(bytes != nullptr && bytes->size() == 20);
    // The sample's bytes equal their own index, 0 to 19, so a shifted or skipped byte shows up at
    // once.
    for (std::size_t i = 0; i < bytes->size(); ++i) EXPECT_EQ(bytes->PrimitiveAt<std::uint8_t>(i), i);

    const NrbfArray* jagged = o.GetArray("JaggedArray");
    ASSERT_NE(jagged, nullptr);
    // The items of a jagged array are arrays in their own right, with their own lengths, so each
    // row is fetched through AsArray. The two rows here hold 3 and 4 items.
    EXPECT_EQ(jagged->arrayKind(), NrbfArrayKind::Jagged);
    ASSERT_EQ(jagged->size(), 2u);
    const NrbfArray* row0 = jagged->at(0).AsArray();
    const NrbfArray* row1 = jagged->at(1).AsArray();
    ASSERT_TRUE(row0 != nullptr && row1 != nullptr);
    EXPECT_EQ(row0->size(), 3u);
    EXPECT_EQ(row1->size(), 4u);
    EXPECT_EQ(row1->PrimitiveAt<std::int32_t>(3), 7);

    const NrbfArray* grid = o.GetArray("MultiDimensionalArray");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->arrayKind(), NrbfArrayKind::Rectangular);
    EXPECT_EQ(grid->lengths(), (std::vector<std::int32_t>{3, 2}));
    // A rectangular array is one flat list of items with its dimensions kept beside it. Lengths
    // {3, 2} give 6 items, and index 5 holds the value 6.
    for (std::size_t i = 0; i < grid->size(); ++i) EXPECT_EQ(grid->PrimitiveAt<std::int32_t>(i), i + 1);

    const NrbfArray* trees = o.GetArray("TreeArray");
    ASSERT_TRUE(trees != nullptr && trees->size() == 1);
    const NrbfClass* tree = trees->ClassAt(0);
    ASSERT_NE(tree, nullptr);
    // The stream stores fields, not properties. C# names the field behind an auto-property
    // <Value>k__BackingField, so the lookup has to use that full name.
    EXPECT_EQ(tree->GetInt32("<Value>k__BackingField", 0), 1);
    ASSERT_NE(tree->GetClass("<Left>k__BackingField"), nullptr);
    EXPECT_EQ(tree->GetClass("<Left>k__BackingField")->GetInt32("<Value>k__BackingField", 0), 2);
    EXPECT_EQ(tree->GetClass("<Right>k__BackingField")->GetInt32("<Value>k__BackingField", 0), 3);
}

TEST(NrbfSamples, GameDataHoldsNestedClassesAListAndAGridOfStructs) {
    const NrbfGraph graph = ReadSample("netfx_tvarney_game_data.dat");
    const NrbfClass& game = Root(graph);
    EXPECT_EQ(game.name(), "TestData.GameData");

    const NrbfClass* map = game.GetClass("map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetUInt32("width", 0), 10u);
    EXPECT_EQ(map->GetUInt32("height", 0), 10u);
    const NrbfArray* tiles = map->GetArray("tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->arrayKind(), NrbfArrayKind::Rectangular);
    EXPECT_EQ(tiles->lengths(), (std::vector<std::int32_t>{10, 10}));
    // Lengths {10, 10} give 100 items in one flat list, which the loop at the end of this test
    // walks with a single index.
    ASSERT_EQ(tiles->size(), 100u);
    EXPECT_EQ(tiles->ClassAt(0)->GetInt32("tile_id", -1), 5);
    EXPECT_TRUE(tiles->ClassAt(0)->isValueType());

    const NrbfClass* list = game.GetClass("entities");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->info().IsSystemClass());
    // The list counts 2 used items while its backing array has 4 slots. The slots past _size are
    // spare capacity and must read as null.
    EXPECT_EQ(list->GetInt32("_size", -1), 2);
    const NrbfArray* items = list->GetArray("_items");
    ASSERT_TRUE(items != nullptr && items->size() == 4);
    EXPECT_TRUE(items->at(2).IsNull());
    EXPECT_TRUE(items->at(3).IsNull());
    const NrbfClass* first = items->ClassAt(0);
    const NrbfClass* second = items->ClassAt(1);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->name(), "TestData.Entity");
    // Both entities point at one name string, so the sharing of strings also has to work across
    // different objects.
    EXPECT_EQ(first->Find("entityName")->AsString(), second->Find("entityName")->AsString());

    // Tiles that stand on an entity point at the very objects the list holds.
    int tilesWithEntity = 0;
    for (std::size_t i = 0; i < tiles->size(); ++i) {
        const NrbfClass* entity = tiles->ClassAt(i)->GetClass("entity");
        if (entity == nullptr) continue;
        ++tilesWithEntity;
        EXPECT_TRUE(entity == first || entity == second) << "tile " << i;
    }
    // Without this count the loop would also pass if the reader had lost the references and left
    // each tile's entity null. Two of the 100 tiles carry one; the other 98 are skipped.
    EXPECT_EQ(tilesWithEntity, 2);
}

// ---- the writer rebuilds the platform's bytes from graphs built by hand

TEST(NrbfWriterMatchesThePlatform, EntityWithAnEmptyString) {
    // The graph comes first because the builder creates its object in it. Members are written in
    // the order in which they are added, so the calls must follow the order entityName, level, xp
    // checked in the reader test.
    NrbfGraph graph;
    graph.SetRoot(NrbfClassBuilder(graph, "TestData.Entity", std::string(kProgramLibrary))
                      .String("entityName", "")
                      .Int32("level", 1)
                      .UInt64("xp", 2)
                      .Build());
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_tvarney_empty_string.dat")));
}

TEST(NrbfWriterMatchesThePlatform, ArrayOfAClass) {
    NrbfGraph graph;
    const std::string point = "System.Runtime.Serialization.Formatters.Tests.Point";
    const std::string library(kTestsLibrary);
    // Two separate builders with the same name, library and members. In the sample the second
    // point borrows the first one's metadata, so the bytes match only if the two are recognised as
    // one class on the way out.
    const NrbfClass* a = NrbfClassBuilder(graph, point, library).Int32("X", 1).Int32("Y", 2).Build();
    const NrbfClass* b = NrbfClassBuilder(graph, point, library).Int32("X", 3).Int32("Y", 4).Build();
    // The item type is given explicitly because the array record stores it apart from the items.
    graph.SetRoot(graph.NewArray(NrbfTypeInfo::Class(point, library), {a, b}));
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_dotnetruntime_PointArray.bin")));
}

TEST(NrbfWriterMatchesThePlatform, StringArrayWithNullRunsAndRepeats) {
    NrbfGraph graph;
    const NrbfString* hello = graph.NewString("Hello World");
    const NrbfString* test = graph.NewString("This is a test string");
    const NrbfString* empty = graph.NewString("");
    // hello and empty are passed twice as the same pointers, which is what makes them repeats
    // rather than equal strings. The nulls form runs of 1 and 3, and the format has different
    // records for a single null and for a counted run.
    graph.SetRoot(
        graph.NewArray(NrbfTypeInfo::String(), {hello, test, nullptr, empty, nullptr, nullptr, nullptr, hello, empty}));
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_tvarney_string_array.dat")));
}

TEST(NrbfWriterMatchesThePlatform, ArrayOfASystemEnumeration) {
    NrbfGraph graph;
    std::vector<NrbfValue> days;
    // Builds five enumeration objects with the values 1 to 5, in the order the reader test finds
    // them.
    for (std::int32_t day = 1; day <= 5; ++day) days.emplace_back(graph.NewEnum("System.DayOfWeek", "", day));
    graph.SetRoot(graph.NewArray(NrbfTypeInfo::SystemClass("System.DayOfWeek"), std::move(days)));
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_dotnetruntime_DayOfWeekArray.bin")));
}

TEST(NrbfWriterMatchesThePlatform, StructRootWithASystemEnumerationMember) {
    NrbfGraph graph;
    // Created before the builder chain, which takes the finished object by reference.
    const NrbfClass* sunday = graph.NewEnum("System.DayOfWeek", "", 0);
    // The library name must stay exactly as it is: Culture=Neutral has a capital N here, unlike
    // the constants above, and the comparison is byte for byte. The members repeat the values and
    // order of the sample, and the root is built as a value type.
    graph.SetRoot(NrbfClassBuilder(graph, "System.TimeZoneInfo+TransitionTime",
                                   "System.Core, Version=3.5.0.0, Culture=Neutral, PublicKeyToken=b77a5c561934e089")
                      .Primitive("TimeOfDay", NrbfDateTime::FromTicks(72000000000, NrbfDateTime::Kind::Unspecified))
                      .Byte("Month", 3)
                      .Byte("Week", 1)
                      .Byte("Day", 15)
                      .Class("DayOfWeek", *sunday)
                      .Boolean("IsFixedDateRule", true)
                      .Build(/*valueType=*/true));
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_dotnetruntime_TransitionTime.bin")));
}

TEST(NrbfWriterMatchesThePlatform, ClassWithALibraryEnumerationAndASharedString) {
    NrbfGraph graph;
    const std::string library(kSystemLibrary);
    const NrbfString* empty = graph.NewString("");  // String.Empty: one instance wherever it is used
    const auto unspecified = NrbfDateTime::Kind::Unspecified;
    // The 21 members must follow the sample's order. Null members still name their type, as with
    // m_commentUri and m_port_list, because the class record describes members whether or not they
    // hold a value. The enumeration is given no library of its own; the sample has it in the same
    // library as the cookie. SharedString takes an existing object, so its three uses stay one
    // string.
    graph.SetRoot(NrbfClassBuilder(graph, "System.Net.Cookie", library)
                      .SharedString("m_comment", empty)
                      .NullClass("m_commentUri", "System.Uri", library)
                      .Enum("m_cookieVariant", "System.Net.CookieVariant", 1)
                      .Boolean("m_discard", false)
                      .String("m_domain", "127.0.0.1")
                      .Boolean("m_domain_implicit", false)
                      .Primitive("m_expires", NrbfDateTime::FromTicks(0, unspecified))
                      .String("m_name", "name1")
                      .String("m_path", "/path")
                      .Boolean("m_path_implicit", false)
                      .SharedString("m_port", empty)
                      .Boolean("m_port_implicit", true)
                      .Member("m_port_list", NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Int32), nullptr)
                      .Boolean("m_secure", false)
                      .Boolean("m_httpOnly", false)
                      .Primitive("m_timeStamp", NrbfDateTime::FromTicks(627616686290000000, unspecified))
                      .String("m_value", "value")
                      .Int32("m_version", 0)
                      .SharedString("m_domainKey", empty)
                      .Boolean("IsQuotedVersion", false)
                      .Boolean("IsQuotedDomain", false)
                      .Build());
    EXPECT_TRUE(SameBytes(WriteOrEmpty(graph), LoadSample("netfx_dotnetruntime_Cookie.bin")));
}

}  // namespace
}  // namespace bw
