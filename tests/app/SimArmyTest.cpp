// The simulator's army option and its result records, without running a battle.
#include "app/sim/BattleResult.h"
#include "app/sim/SimArmy.h"
#include "tests/content/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::sim {
namespace {

// The dot separates two numbers and is no decimal point: "21.8" is body 21 with head 8. Spaces
// around entries are accepted but not written back.
TEST(SimArmy, ReadsBodyHeadPairsInOrderAndFormatsThemBack) {
    std::string error;
    const std::vector<Animal> army = SimArmy::Parse(" 21.21, 21.8,1.1 ,34.0", error);
    EXPECT_TRUE(error.empty()) << error;
    const std::vector<Animal> expected = {{21, 21}, {21, 8}, {1, 1}, {34, 0}};
    EXPECT_EQ(army, expected);
    EXPECT_EQ(SimArmy::Format(army), "21.21,21.8,1.1,34.0");
    EXPECT_EQ(SimArmy::Parse("starter", error), SimArmy::Starter());
    EXPECT_EQ(SimArmy::Format(SimArmy::Starter()), "21.21,21.8,1.1,17.11,18.18");
}

// One bad entry voids the whole army, as in "21.21,,1.1", where both pairs are good. 34 passes in
// the test above and 35 fails here, which marks the edge of the catalogue.
TEST(SimArmy, RefusesTextThatIsNotAnArmyOfCatalogueSpecies) {
    for (const char* text : {"", "  ", "21", "21.", ".21", "21.35", "-1.2", "21.21,,1.1", "21.21,", "a.b", "21.2x",
                             "21..21", "1.1.1", "99999999999.1"}) {
        // Fresh for each text, so an earlier message cannot pass for this one's.
        std::string error;
        EXPECT_TRUE(SimArmy::Parse(text, error).empty()) << '"' << text << '"';
        EXPECT_FALSE(error.empty()) << '"' << text << '"';
    }
}

TEST(BattleResult, JsonIsOneObjectWithTypedFieldsAndEscapedTexts) {
    BattleResult r;
    r.mode = SimMode::random;
    // Above 2147483647, so a seed written as a signed 32-bit number would show up.
    r.seed = 4000000000u;
    r.won = true;
    r.durationSeconds = 12.345f;
    r.map = "a \"map\"\\";
    r.error = "line\nbreak";
    const auto value = test::JsonReader::Parse(r.ToJson());
    ASSERT_TRUE(value.has_value()) << r.ToJson();
    EXPECT_EQ((*value)["mode"].text, "random");
    EXPECT_EQ((*value)["seed"].number, 4000000000.0);
    EXPECT_EQ((*value)["won"].kind, test::JsonValue::Kind::Bool);
    // The tolerance takes 12.35 or an unrounded 12.345, but not 12.34.
    EXPECT_NEAR((*value)["duration_s"].number, 12.35, 0.006);
    EXPECT_EQ((*value)["map"].text, "a \"map\"\\");
    EXPECT_EQ((*value)["error"].text, "line\nbreak");
    // An error text outranks the win set above.
    EXPECT_EQ((*value)["result"].text, "error");
}

}  // namespace
}  // namespace bw::sim
