// The dump of a decoded stream: every object with its class, members, types and values, the game's
// records shown typed, and valid JSON whatever the stream holds.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTestStreams.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/RecordDump.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveTestWorld.h"
#include "game/persistence/SavedSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
namespace {

using test::StreamBytes;
using Dump = test::SaveTestWorld;

// A strict JSON checker (RFC 8259 grammar, UTF-8 text), so that tools can trust the dump.
class JsonChecker {
public:
    // Success needs one value and then nothing but white space up to the end, so text like "{} x"
    // is refused. On failure, where receives up to 40 bytes starting at the position the parser
    // had reached, which is a hint to the fault and not always its first byte.
    static bool Valid(std::string_view text, std::string* where) {
        JsonChecker c{text};
        c.Space();
        const bool ok = c.Value(0) && (c.Space(), c.at_ == text.size());
        if (!ok && where) *where = std::string(text.substr(c.at_, 40));
        return ok;
    }

private:
    explicit JsonChecker(std::string_view t) : text_(t) {}
    bool More() const { return at_ < text_.size(); }
    // The end of input reads as '\0', which matches no token, so callers can look ahead without a
    // bounds check of their own.
    char Peek() const { return More() ? text_[at_] : '\0'; }
    void Space() {
        while (More() && (Peek() == ' ' || Peek() == '\n' || Peek() == '\t' || Peek() == '\r')) ++at_;
    }
    // Skips white space before the token but none after it; callers that go on to read a string
    // must call Space() first.
    bool Eat(char c) {
        Space();
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    bool Word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    // Recursive descent: the first character picks the kind of value, and anything unrecognised
    // falls to Number(), which refuses it. That is also how an unquoted NaN or the end of input
    // fails.
    bool Value(int depth) {
        // Bounds the recursion: the outermost value has depth 0, so a value at depth 100 is still
        // read and one at depth 101 is refused.
        if (depth > 100) return false;
        Space();
        switch (Peek()) {
            case '{': {
                ++at_;
                // The empty object is taken here, before the loop, because the loop demands a
                // member after each comma. So {} passes while {"a":1,} fails at String(). Arrays
                // follow the same pattern.
                if (Eat('}')) return true;
                do {
                    Space();
                    if (!String() || !Eat(':') || !Value(depth + 1)) return false;
                } while (Eat(','));
                return Eat('}');
            }
            case '[': {
                ++at_;
                if (Eat(']')) return true;
                do {
                    if (!Value(depth + 1)) return false;
                } while (Eat(','));
                return Eat(']');
            }
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }
    bool Number() {
        const std::size_t start = at_;
        if (Peek() == '-') ++at_;
        // A leading zero ends the integer part. For "012" only the 0 is consumed, and the caller
        // then fails because "12" is neither a separator nor the end.
        if (Peek() == '0') {
            ++at_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') ++at_;
        } else {
            return false;
        }
        if (Peek() == '.') {
            ++at_;
            if (!(Peek() >= '0' && Peek() <= '9')) return false;
            while (Peek() >= '0' && Peek() <= '9') ++at_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!(Peek() >= '0' && Peek() <= '9')) return false;
            while (Peek() >= '0' && Peek() <= '9') ++at_;
        }
        return at_ > start;
    }
    // Expects to stand exactly on the opening quote and leaves at_ just past the closing one.
    // Running out of input before that quote is a failure.
    bool String() {
        if (Peek() != '"') return false;
        ++at_;
        while (More()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Control characters must arrive escaped, so a raw line break inside a name or value
            // makes the dump invalid.
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                const char e = Peek();
                if (e == 'u') {
                    // Here at_ stands on the 'u' and the digits are at at_ + 1 to at_ + 4, so the
                    // last of them must lie inside the text. Stepping by 5 then passes the 'u' and
                    // all four digits.
                    if (at_ + 4 >= text_.size()) return false;
                    for (std::size_t i = 1; i <= 4; ++i) {
                        if (!std::isxdigit(static_cast<unsigned char>(text_[at_ + i]))) return false;
                    }
                    at_ += 5;
                } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e != '\0') {
                    ++at_;
                } else {
                    return false;
                }
                continue;
            }
            // The lead byte gives the number of continuation bytes: 0xC3 >> 5 is 6, so one
            // follows. A stray continuation byte such as 0x80, or a byte such as 0xFF or 0xF8,
            // fits no pattern and yields -1.
            const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
            // This check must come before the loop, which indexes up to at_ + extra without
            // testing the bounds again.
            if (extra < 0 || at_ + static_cast<std::size_t>(extra) >= text_.size()) return false;
            for (int k = 1; k <= extra; ++k) {
                if ((static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
            }
            at_ += static_cast<std::size_t>(extra) + 1;
        }
        return false;
    }

    std::string_view text_;
    // Index of the next unread byte. It moves only forward and never passes text_.size(), which
    // the substr calls rely on, since they throw for a start beyond the end.
    std::size_t at_ = 0;
};

void ExpectValidJson(const std::string& json, const std::string& what) {
    std::string where;
    EXPECT_TRUE(JsonChecker::Valid(json, &where)) << what << ": invalid near \"" << where << "\"";
}

// A failed read is recorded as a test failure but does not stop the test: an empty graph is
// returned, so later expectations may fail as a consequence. Look at the first message. Cycles are
// allowed, so objects that refer back to each other can be read.
NrbfGraph Decoded(const std::vector<std::uint8_t>& bytes) {
    NrbfReadOptions options;
    options.allowCycles = true;
    auto graph = NrbfReader::Read(bytes, options);
    EXPECT_TRUE(graph.ok()) << graph.error();
    return graph.ok() ? std::move(graph).value() : NrbfGraph{};
}

std::vector<std::uint8_t> Encoded(const NrbfGraph& graph) {
    auto bytes = NrbfWriter::Write(graph);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

TEST_F(Dump, AnyStreamOfThePlatformDumpsAsTextAndValidJson) {
    // The file name goes into both messages because one test covers all the samples.
    for (std::string_view name : test::kSampleFiles) {
        const NrbfGraph graph = Decoded(test::LoadSample(name));
        const std::string text = RecordDump::Text(graph);
        EXPECT_NE(text.find("#1 "), std::string::npos) << name;
        ExpectValidJson(RecordDump::Json(graph), std::string(name));
    }
}

TEST_F(Dump, ObjectsShowTheirClassMembersTypesAndValues) {
    const std::string text = RecordDump::Text(Decoded(test::LoadSample("netfx_tvarney_empty_string.dat")));
    EXPECT_NE(text.find("#1 TestData.Entity [Program, Version=0.0.0.0"), std::string::npos) << text;
    // The leading spaces and the line break are part of the match, so the indentation is checked
    // and a longer value, such as 10 for level, would not pass for 1.
    EXPECT_NE(text.find("  entityName: String = \"\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  level: Int32 = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  xp: UInt64 = 2\n"), std::string::npos) << text;
}

TEST_F(Dump, ReferencedObjectsAreNumberedBreadthFirstAndValueTypesShownInline) {
    SandboxLevelData level;
    // One wave with one animal gives a chain of references: the level is #1, its array #2 and the
    // array's single element #3. The enums are written in place with their value__ instead of as a
    // # reference.
    level.ondate = {Ondata{{{1, 2}}, ArmyPlaceType::circle}};
    const std::string text = RecordDump::Text(Decoded(Encoded(level.ToNrbf())));
    EXPECT_NE(text.find("  map: PlacerStateType = PlacerStateType { value__: Int32 = 1 }"), std::string::npos) << text;
    EXPECT_NE(text.find("  ondate: Ondata[] = #2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#2 array of Ondata, Single [1]\n  [0] = #3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#3 Ondata ["), std::string::npos) << text;
    EXPECT_NE(text.find("enemyDeployment: ArmyPlaceType = ArmyPlaceType { value__: Int32 = 2 }"), std::string::npos)
        << text;
}

TEST_F(Dump, AProgressRecordIsShownTypedWithItsDigestChecked) {
    // This list is static and so shared beyond this test's own objects; the record's expected
    // content, 21.8.2, comes from it.
    PersistenData::myAnimals = {AnimalInfoData(21, 8, 2)};
    GameData data;
    PersistenData::myAnimals = {AnimalInfoData(21, 8, 2)};
    data.SetSteamAchievement();
    data.SetSteamAchievement();
    const std::string good = RecordDump::Text(Decoded(Encoded(data.ToNrbf())));
    EXPECT_NE(good.find("GameData record"), std::string::npos) << good;
    EXPECT_NE(good.find("owned animals: 1\n    21.8.2  Seagull body, Goose head, 2 owned"), std::string::npos) << good;
    EXPECT_NE(good.find("digest: matches"), std::string::npos) << good;

    // Changes the packed list directly after the digest was shown to match, so the stored digest
    // no longer fits: the count goes from 2 to 3. The JSON must report the mismatch and still show
    // the altered animal.
    data.packedAnimalList = "21.8.3";
    const NrbfGraph tampered = Decoded(Encoded(data.ToNrbf()));
    EXPECT_NE(RecordDump::Text(tampered).find("digest: DOES NOT MATCH"), std::string::npos);
    const std::string json = RecordDump::Json(tampered);
    ExpectValidJson(json, "tampered progress");
    EXPECT_NE(json.find("\"digestMatches\": false"), std::string::npos) << json;
    EXPECT_NE(json.find("\"myAnimals\": [{\"bodyID\": 21, \"headID\": 8, \"count\": 3}]"), std::string::npos) << json;
}

TEST_F(Dump, SettingsAndLevelsAreShownTyped) {
    SavedSettings settings;
    // Whole coordinates are expected without decimals, so 2.5, 0 and -1 print as (2.5, 0, -1).
    settings.deployedArmy = {DeployedUnit(0, 1, 2.5f, 0, -1)};
    const std::string s = RecordDump::Text(Decoded(Encoded(settings.ToNrbf())));
    EXPECT_NE(s.find("deployed army: 1\n    0.1  Deer body, Crow head at (2.5, 0, -1)"), std::string::npos) << s;
    ExpectValidJson(RecordDump::Json(Decoded(Encoded(settings.ToNrbf()))), "settings");

    // The single wave holds two animals in a row formation, whose number is 4, hence "wave 1: 2 in
    // formation 4". Waves are counted from 1 in the text.
    SandboxLevelData level("", 0, "Forest Fight", "03/07/2025", PlacerStateType::castle, -1,
                           {Ondata{{{3, 3}, {4, 5}}, ArmyPlaceType::row}});
    const NrbfGraph graph = Decoded(Encoded(level.ToNrbf()));
    const std::string l = RecordDump::Text(graph);
    EXPECT_NE(l.find("SandboxLevelData record (\"_Forest Fight.bwc\")"), std::string::npos) << l;
    EXPECT_NE(l.find("map 11 (castle)"), std::string::npos) << l;
    EXPECT_NE(l.find("wave 1: 2 in formation 4"), std::string::npos) << l;
    const std::string json = RecordDump::Json(graph);
    ExpectValidJson(json, "level");
    EXPECT_NE(json.find("\"mapName\": \"castle\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"ondate\": [{\"enemyDeployment\": 4, \"enemyAnimals\": [{\"bodyID\": 3, \"headID\": 3}, "
                        "{\"bodyID\": 4, \"headID\": 5}]}]"),
              std::string::npos)
        << json;
}

TEST_F(Dump, TextThatIsNotUtf8AndAwkwardValuesStillMakeValidJson) {
    StreamBytes s;
    // The library name ends in 0xFF and the class name holds a quote and a lone lead byte 0xC3.
    // Copied unchanged into the JSON, each of these would break a string.
    s.Header().Library(2, "Lib\xff").U8(0x05).I32(1).Str("Odd\"Class\xc3").I32(4);
    s.Str("text\n").Str("nan").Str("inf").Str("c");
    // Types for the four members in order: 1 for the string, 0 for the three primitives, whose
    // kinds 11, 6 and 3 belong to the Single, Double and Char written below. The values carry no
    // names, so they must keep this order.
    s.Raw({1, 0, 0, 0}).Raw({11, 6, 3}).I32(2);
    s.U8(0x06).I32(3).Str("\xed\xa0\x80 surrogate, \xf8\x88\x80\x80\x80 overlong, \x01 control");
    s.Raw({0x00, 0x00, 0xC0, 0x7F});                          // Single NaN
    s.Raw({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF});  // Double -Infinity
    s.U8(0x22);                                               // Char '"'
    s.End();
    const NrbfGraph graph = Decoded(s.bytes());
    ExpectValidJson(RecordDump::Json(graph), "awkward stream");
    const std::string text = RecordDump::Text(graph);
    // JSON has no number form for NaN or infinity, while the text dump spells them out.
    EXPECT_NE(text.find("nan: Single = NaN"), std::string::npos) << text;
    EXPECT_NE(text.find("inf: Double = -Infinity"), std::string::npos) << text;
}

}  // namespace
}  // namespace bw
