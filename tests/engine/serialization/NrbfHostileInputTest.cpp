// The reader against damaged and malicious streams: each must be refused with a reason, never crash or hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrbfTestStreams.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace bw {
namespace {

using test::LoadSample;
using test::StreamBytes;

// Declared as id 2 wherever it is used here, which is why so many type infos and class records
// below end in I32(2).
constexpr const char* kLib = "Brawlwood";

// A class "C" in library 2 with one member of the given binary type (extra info supplied by the caller).
StreamBytes ClassWithOneMember(std::uint8_t binaryType, std::int32_t id = 1) {
    StreamBytes s;
    // The record is left open after the binary type byte. The caller still has to add the type's
    // extra info if it has any, the library id, the member's value and End(), in that order. For
    // binary type 0x02, which has no extra info, that is .I32(2), then the value, then End().
    s.Header().Library(2, kLib).U8(0x05).I32(id).Str("C").I32(1).Str("m").U8(binaryType);
    return s;
}

// A chain of `depth` inline value types, each the only member of the one before.
std::vector<std::uint8_t> NestedStructs(int depth) {
    StreamBytes s;
    s.Header().Library(2, kLib);
    // Inline value types carry negative ids, while the outermost struct is the root with id 1: the
    // ids run 1, -3, -4 and so on. Each record's member type names the next struct, so the reader
    // has to go one level down for every turn of the loop before any record is complete.
    for (int i = 0; i < depth; ++i) {
        s.U8(0x05)
            .I32(i == 0 ? 1 : -(i + 2))
            .Str("S" + std::to_string(i))
            .I32(1)
            .Str("inner")
            .U8(0x04)
            .Str("S" + std::to_string(i + 1))
            .I32(2)
            .I32(2);
    }
    // The last member is null, so S(depth) is named as a type but has no record: depth 100 gives
    // S0 to S99.
    s.U8(0x0A).End();
    return s.bytes();
}

// A linked list of `length` objects, each referring to the next one.
std::vector<std::uint8_t> ReferenceChain(int length) {
    StreamBytes s;
    s.Header().Library(2, kLib);
    // The first node alone spells out its metadata and points to id 3, because id 2 is the
    // library. That fixed link means length has to be at least 2, or object 3 would be missing.
    s.U8(0x05).I32(1).Str("Node").I32(1).Str("next").U8(0x04).Str("Node").I32(2).I32(2).U8(0x09).I32(3);
    for (int i = 1; i < length; ++i) {
        // Later nodes reuse the metadata of object 1. For length 3, i = 1 writes node 3 pointing
        // to 4, and i = 2 writes node 4, whose next is null.
        s.U8(0x01).I32(i + 2).I32(1);
        if (i + 1 < length)
            s.U8(0x09).I32(i + 3);
        else
            s.U8(0x0A);
    }
    s.End();
    return s.bytes();
}

struct Hostile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Part of the error text, not the whole message, so the wording around it may change.
    const char* reason;
    // Stays at the defaults in rows that don't list it, so it has to remain the last field.
    NrbfReadOptions options{};
};

std::vector<Hostile> HostileStreams() {
    // Static, so the names outlive this function: the options go back to the caller inside a row.
    static constexpr std::string_view kOnlyPoints[] = {"Point"};
    NrbfReadOptions onlyPoints;
    onlyPoints.allowedClasses = kOnlyPoints;
    NrbfReadOptions tiny;
    // Set below the size of the sample in the last row, so the size limit is what refuses that
    // otherwise readable stream.
    tiny.maxStreamBytes = 64;

    // The reason pins down which check has to fire, since some streams would fail a later one too:
    // a header followed by an unknown record also never defines its root. String lengths come in
    // 7-bit groups, low group first, so FF FF FF FF 07 is 0x7FFFFFFF and FF FF FF FF 0F is 2^32 -
    // 1. The rectangular array asks for 0x10000 * 0x10000 = 2^32 items. The huge object array
    // covers its 0x7FFFFFFF items with one null run of five bytes, so running out of bytes can't
    // be what stops it.
    return {
        {"empty input", {}, "ends inside the stream header"},
        {"no stream header", StreamBytes().U8(0x01).I32(1).I32(-1).I32(1).I32(0).End().bytes(),
         "not a serialization stream"},
        {"version 2.0", StreamBytes().U8(0x00).I32(1).I32(-1).I32(2).I32(0).End().bytes(), "is not 1.0"},
        {"no end record", StreamBytes().Header().U8(0x06).I32(1).Str("s").bytes(), "before the stream's end record"},
        {"undefined record type 0x12", StreamBytes().Header().U8(0x12).End().bytes(), "unknown record type 0x12"},
        {"undefined record type 0xFF", StreamBytes().Header().U8(0xFF).End().bytes(), "unknown record type 0xFF"},
        {"remoting record", StreamBytes().Header().U8(0x15).End().bytes(), "remoting"},
        {"class without member types", StreamBytes().Header().U8(0x03).I32(1).Str("C").I32(0).End().bytes(),
         "not supported"},
        {"reference outside any object", StreamBytes().Header().U8(0x09).I32(1).End().bytes(), "cannot stand"},
        {"second header", StreamBytes().Header().Header().End().bytes(), "cannot stand"},
        {"string length past the end",
         StreamBytes().Header().U8(0x06).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End().bytes(), "runs past the end"},
        {"string length over 2^31",
         StreamBytes().Header().U8(0x06).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).End().bytes(),
         "does not fit an Int32"},
        {"huge primitive array", StreamBytes().Header().U8(0x0F).I32(1).I32(0x7FFFFFFF).U8(0x08).End().bytes(),
         "runs past the end"},
        {"huge object array",
         StreamBytes().Header().U8(0x10).I32(1).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).End().bytes(), "more than"},
        {"rectangular array past 2^31 items",
         StreamBytes().Header().U8(0x07).I32(1).U8(0x02).I32(2).I32(0x10000).I32(0x10000).U8(0x02).End().bytes(),
         "past 2^31"},
        {"negative array length", StreamBytes().Header().U8(0x11).I32(1).I32(-1).End().bytes(), "negative"},
        {"rank 0 array", StreamBytes().Header().U8(0x07).I32(1).U8(0x02).I32(0).U8(0x02).End().bytes(), "rank 0"},
        {"single array of rank 2",
         StreamBytes().Header().U8(0x07).I32(1).U8(0x00).I32(2).I32(1).I32(1).U8(0x02).End().bytes(), "rank 2"},
        {"undefined array kind", StreamBytes().Header().U8(0x07).I32(1).U8(0x09).I32(1).I32(1).U8(0x02).End().bytes(),
         "array kind 9"},
        {"huge member count",
         StreamBytes().Header().Library(2, kLib).U8(0x05).I32(1).Str("C").I32(0x7FFFFFFF).End().bytes(),
         "more than the data can hold"},
        {"negative member count",
         StreamBytes().Header().Library(2, kLib).U8(0x05).I32(1).Str("C").I32(-5).End().bytes(), "negative"},
        {"undefined binary type", ClassWithOneMember(0x08).End().bytes(), "binary type 8"},
        {"primitive type 4", ClassWithOneMember(0x00).U8(0x04).I32(2).U8(0).End().bytes(), "no primitive value type"},
        {"primitive type Null", ClassWithOneMember(0x00).U8(0x11).I32(2).U8(0).End().bytes(),
         "no primitive value type"},
        {"class type of an undeclared library", ClassWithOneMember(0x04).Str("T").I32(9).I32(2).U8(0x0A).End().bytes(),
         "library id 9 is not declared"},
        {"class record of an undeclared library",
         StreamBytes().Header().U8(0x05).I32(1).Str("C").I32(0).I32(7).End().bytes(), "library id 7"},
        {"duplicate member names",
         StreamBytes()
             .Header()
             .Library(2, kLib)
             .U8(0x05)
             .I32(1)
             .Str("C")
             .I32(2)
             .Str("m")
             .Str("m")
             .Raw({0, 0, 8, 8})
             .I32(2)
             .I32(1)
             .I32(2)
             .End()
             .bytes(),
         "two members named \"m\""},
        {"reference to an undefined object", ClassWithOneMember(0x02).I32(2).U8(0x09).I32(42).End().bytes(),
         "object 42, which the stream never defines"},
        {"reference to id 0", ClassWithOneMember(0x02).I32(2).U8(0x09).I32(0).End().bytes(), "id 0"},
        {"root never defined", StreamBytes().Header(5).U8(0x06).I32(1).Str("s").End().bytes(), "root object 5"},
        {"object defined twice", StreamBytes().Header().U8(0x06).I32(1).Str("a").U8(0x06).I32(1).Str("b").End().bytes(),
         "defined twice"},
        {"library declared twice", StreamBytes().Header().Library(2, "A").Library(2, "B").End().bytes(),
         "declared twice"},
        {"library without a name", StreamBytes().Header().Library(2, "").End().bytes(), "empty"},
        {"ClassWithId of unknown metadata", StreamBytes().Header().U8(0x01).I32(1).I32(99).End().bytes(),
         "no earlier class record"},
        {"null run longer than its array", StreamBytes().Header().U8(0x10).I32(1).I32(3).U8(0x0D).U8(4).End().bytes(),
         "longer than the 3 items"},
        {"empty null run", StreamBytes().Header().U8(0x11).I32(1).I32(3).U8(0x0E).I32(0).End().bytes(), "empty"},
        {"null run for a class member", ClassWithOneMember(0x01).I32(2).U8(0x0D).U8(2).End().bytes(), "class member"},
        {"boolean array cut short", StreamBytes().Header().U8(0x0F).I32(1).I32(4).U8(0x01).Raw({1, 0}).bytes(),
         "runs past the end"},
        {"char that is not UTF-8", StreamBytes().Header().U8(0x0F).I32(1).I32(1).U8(0x03).U8(0xFF).End().bytes(),
         "UTF-8"},
        {"char of half a surrogate pair",
         StreamBytes().Header().U8(0x0F).I32(1).I32(1).U8(0x03).Raw({0xED, 0xA0, 0x80}).End().bytes(), "surrogate"},
        {"decimal that is no number", StreamBytes().Header().U8(0x0F).I32(1).I32(1).U8(0x05).Str("12e3").End().bytes(),
         "not a decimal number"},
        {"boxed primitive of type String",
         StreamBytes().Header().U8(0x10).I32(1).I32(1).U8(0x08).U8(0x12).End().bytes(), "no primitive value type"},
        {"structs nested 100 deep", NestedStructs(100), "nest deeper than 64"},
        {"reference chain 300 long", ReferenceChain(300), "chain deeper than 256"},
        {"reference to an inline value type",
         StreamBytes()
             .Header()
             .Library(2, kLib)
             .U8(0x05)
             .I32(1)
             .Str("R")
             .I32(2)
             .Str("a")
             .Str("b")
             .Raw({0x04, 0x04})
             .Str("V")
             .I32(2)
             .Str("V")
             .I32(2)
             .I32(2)
             .U8(0x05)
             .I32(-3)
             .Str("V")
             .I32(1)
             .Str("value__")
             .Raw({0x00, 0x08})
             .I32(2)
             .I32(7)
             .U8(0x09)
             .I32(-3)
             .End()
             .bytes(),
         "a value written inline"},
        {"reference cycle", ClassWithOneMember(0x02).I32(2).U8(0x09).I32(1).End().bytes(), "reference cycle"},
        {"class not on the allow-list", LoadSample("netfx_tvarney_empty_string.dat"), "\"TestData.Entity\" is not one",
         onlyPoints},
        {"stream longer than allowed", LoadSample("netfx_tvarney_empty_string.dat"), "only the first 64 bytes", tiny},
    };
}

TEST(NrbfHostileInput, MalformedStreamsAreRefusedWithTheirReason) {
    for (const auto& c : HostileStreams()) {
        SCOPED_TRACE(c.name);
        const auto result = NrbfReader::Read(c.bytes, c.options);
        ASSERT_FALSE(result.ok());
        // A mismatch is only recorded, so the remaining rows still run; the full message is
        // printed to show what the reader said instead.
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
}

TEST(NrbfHostileInput, LimitsCanBeRaisedForStreamsThatNeedThem) {
    NrbfReadOptions deep;
    // 100 nested structs break the limit of 64 in the table above and fit within 200; likewise,
    // 300 links exceed 256 but not 400.
    deep.maxNestingDepth = 200;
    EXPECT_TRUE(NrbfReader::Read(NestedStructs(100), deep).ok());
    NrbfReadOptions longChains;
    longChains.maxGraphDepth = 400;
    EXPECT_TRUE(NrbfReader::Read(ReferenceChain(300), longChains).ok());
    EXPECT_TRUE(NrbfReader::Read(ReferenceChain(250)).ok());
}

TEST(NrbfHostileInput, EveryTruncationOfEverySampleIsRefused) {
    for (const auto name : test::kSampleFiles) {
        SCOPED_TRACE(std::string(name));
        const auto bytes = LoadSample(name);
        // An empty sample would skip the loop below and let the test pass without a single read.
        ASSERT_FALSE(bytes.empty());
        // Runs from the empty stream up to one byte short of the sample, so the last cut takes
        // away only the final byte.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const auto result = NrbfReader::Read(std::span(bytes).first(length));
            ASSERT_FALSE(result.ok()) << "cut at " << length;
            ASSERT_FALSE(result.error().empty());
        }
    }
}

TEST(NrbfHostileInput, EverySingleByteCorruptionIsReadOrRefusedWithAReason) {
    for (const auto name : test::kSampleFiles) {
        SCOPED_TRACE(std::string(name));
        const auto original = LoadSample(name);
        for (std::size_t at = 0; at < original.size(); ++at) {
            // 0x01 flips the lowest bit and 0xFF inverts all of them: 0x05 becomes 0x04 and 0xFA.
            // The braces keep the list's element type std::uint8_t instead of int.
            for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0xFF}}) {
                auto bytes = original;
                bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ flip);
                const auto result = NrbfReader::Read(bytes);
                // A changed byte may still give a valid stream, for instance another letter in a
                // string, so success is no failure here.
                if (!result.ok()) {
                    ASSERT_FALSE(result.error().empty());
                    continue;
                }
                // Whatever was accepted is a whole graph the writer can lay out again.
                ASSERT_NE(result->root(), nullptr);
                const auto again = NrbfWriter::Write(*result);
                // The writer may refuse a graph the reader took; the test asks only that whatever
                // it does write can be read again. The result isn't compared with the sample, as
                // the changed byte may have altered a value.
                if (again.ok()) {
                    ASSERT_TRUE(NrbfReader::Read(*again).ok()) << "byte " << at;
                }
            }
        }
    }
}

TEST(NrbfHostileInput, BytesAfterTheEndRecordAreIgnored) {
    auto bytes = LoadSample("netfx_tvarney_empty_string.dat");
    // Bytes that would be refused if read as records: 0x00 starts a second header and 0xFF is no
    // record type.
    bytes.insert(bytes.end(), {0x00, 0xFF, 0x12, 0x06, 0x01});
    const auto result = NrbfReader::Read(bytes);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_NE(result->rootClass(), nullptr);
    EXPECT_EQ(result->rootClass()->GetInt32("level", 0), 1);
}

TEST(NrbfHostileInput, TheAllowListAdmitsTheClassesItNames) {
    // Holds one entry, the full name with its namespace. System.DayOfWeek is not in it, which is
    // what the second read relies on.
    static constexpr std::string_view kEnumAndPoint[] = {"System.Runtime.Serialization.Formatters.Tests.Point"};
    NrbfReadOptions options;
    options.allowedClasses = kEnumAndPoint;
    EXPECT_TRUE(NrbfReader::Read(LoadSample("netfx_dotnetruntime_PointArray.bin"), options).ok());
    const auto refused = NrbfReader::Read(LoadSample("netfx_dotnetruntime_DayOfWeekArray.bin"), options);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("System.DayOfWeek"), std::string::npos) << refused.error();
}

}  // namespace
}  // namespace bw
