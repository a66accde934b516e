// `brawlwood-tool catalogue` run as a program, its output read back and held against what the game
// itself derives for the same species in this test's world.
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/powerData.h"
#include "game/localization/Language.h"
#include "tests/content/JsonReader.h"
#include "tests/content/SpeciesFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <sstream>
#include <string>

namespace bw {
namespace {

using test::JsonReader;
using test::JsonValue;

// An exit code of -1 means the program could not be started or did not exit by itself, for
// instance because a signal ended it. A real exit status lies between 0 and 255, so the two cannot
// be confused.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};

ToolRun Tool(const std::string& arguments) {
    ToolRun run;
    // The single quotes keep a tool path with spaces in one piece, while the arguments stay
    // unquoted so that the shell splits them into words. Error output is dropped, so the captured
    // text is standard output alone.
    const std::string command = std::string("'") + BW_TOOL_PATH + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // pclose waits for the child and returns a wait status, not the exit code, which has to be
    // unpacked on the next line. The loop above has already read to the end of the output.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Uses EXPECT and not ASSERT because a fatal assertion can only stand in a function that returns
// void. After a failure the caller gets a Null value, and looking up a key in that throws
// std::out_of_range.
JsonValue ParseOrFail(const ToolRun& run) {
    EXPECT_EQ(run.exitCode, 0);
    auto value = JsonReader::Parse(run.out);
    EXPECT_TRUE(value.has_value()) << "not JSON:\n" << run.out.substr(0, 400);
    return value.value_or(JsonValue{});
}

// The count and the presence checks together demand exactly the listed keys, so a field added to
// the tool's output fails here too. A failed ASSERT leaves only this helper, not the test that
// called it.
void ExpectKeys(const JsonValue& object, std::initializer_list<const char*> keys, const std::string& what) {
    ASSERT_EQ(object.kind, JsonValue::Kind::Object) << what;
    EXPECT_EQ(object.size(), keys.size()) << what << " has other keys than documented";
    for (const char* key : keys) EXPECT_TRUE(object.Has(key)) << what << " lacks \"" << key << "\"";
}

// The array has no keys, so its order is the contract: fire, water, air, rock. The size is
// asserted first because the indexing below throws on a short array.
void ExpectPower(const JsonValue& array, const powerData& p, const std::string& what) {
    ASSERT_EQ(array.kind, JsonValue::Kind::Array) << what;
    ASSERT_EQ(array.size(), 4u) << what;
    EXPECT_EQ(array[0].Int(), p.fire) << what;
    EXPECT_EQ(array[1].Int(), p.water) << what;
    EXPECT_EQ(array[2].Int(), p.air) << what;
    EXPECT_EQ(array[3].Int(), p.rock) << what;
}

// The tool runs in its own process and does not see this fixture. The fixture sets up the
// catalogue on the test's side, from which the expected values are derived.
class CatalogueTool : public test::ShippedSpecies {};

TEST_F(CatalogueTool, JsonHoldsEverySpeciesWithItsTemplateStatistics) {
    const JsonValue root = ParseOrFail(Tool("catalogue --json"));
    ExpectKeys(root, {"species", "composites"}, "the document");
    const JsonValue& species = root["species"];
    // Fatal, because the loop below indexes up to this count.
    ASSERT_EQ(species.size(), static_cast<size_t>(animalNameCount));
    for (int i = 0; i < animalNameCount; ++i) {
        const JsonValue& s = species[static_cast<size_t>(i)];
        const std::string what = "species " + std::to_string(i);
        ExpectKeys(s, {"index", "name", "body", "head", "rarity", "price"}, what);
        ExpectKeys(s["body"], {"partlife", "mass", "scale", "moveSpeed", "rotateSpeed", "animalType"}, what);
        ExpectKeys(s["head"], {"partlife", "powerAgainst", "criticalHitProbability", "attackRadius"}, what);
        // The position in the array, the "index" field and the game's own species index must all
        // be the same i.
        const AnimalStruct& row = CTools::GetAnimalStructByIndex(i);
        const AnimalBody& body = *row.body;
        const AnimalHead& head = *row.head;
        EXPECT_EQ(s["index"].Int(), i);
        EXPECT_EQ(s["name"].text, Language::GetAnimalName(static_cast<animalName>(i)));
        EXPECT_EQ(s["body"]["partlife"].Int(), body.partlife) << what;
        EXPECT_EQ(s["body"]["mass"].Int(), body.mass) << what;
        // The reader keeps numbers as double. Narrowing to float first compares at the precision
        // of the game's field, and EXPECT_FLOAT_EQ allows for the last digits lost in printing.
        EXPECT_FLOAT_EQ(static_cast<float>(s["body"]["scale"].number), body.scale) << what;
        EXPECT_EQ(s["body"]["moveSpeed"].Int(), body.moveSpeed) << what;
        EXPECT_EQ(s["body"]["rotateSpeed"].Int(), body.rotateSpeed) << what;
        EXPECT_EQ(s["body"]["animalType"].Int(), static_cast<int>(body.animalType)) << what;
        EXPECT_EQ(s["head"]["partlife"].Int(), head.partlife) << what;
        ExpectPower(s["head"]["powerAgainst"], head.powerAgainst, what);
        EXPECT_EQ(s["head"]["criticalHitProbability"].Int(), head.criticalHitProbability) << what;
        EXPECT_FLOAT_EQ(static_cast<float>(s["head"]["attackRadius"].number), head.attackRadius) << what;
        EXPECT_EQ(s["rarity"].Int(), row.rarity) << what;
        EXPECT_EQ(s["price"].Int(), row.price) << what;
    }
}

TEST_F(CatalogueTool, JsonHoldsEveryCompositeAsTheGameDerivesIt) {
    const JsonValue root = ParseOrFail(Tool("catalogue --json"));
    const JsonValue& composites = root["composites"];
    ASSERT_EQ(composites.size(), static_cast<size_t>(animalNameCount * animalNameCount));
    for (int b = 0; b < animalNameCount; ++b) {
        for (int h = 0; h < animalNameCount; ++h) {
            // Composites are stored body by body, with the head running fastest. With 35 species,
            // body 1 with head 0 is entry 35, and body 0 with head 1 is entry 1.
            const JsonValue& c = composites[static_cast<size_t>(b * animalNameCount + h)];
            const std::string what = std::to_string(b) + "/" + std::to_string(h);
            ExpectKeys(c, {"body", "head", "name", "life", "mass", "rarity", "power"}, what);
            const AnimalBody* body = CTools::GetAnimalBody(b);
            const AnimalHead* head = CTools::GetAnimalHead(h);
            EXPECT_EQ(c["body"].Int(), b);
            EXPECT_EQ(c["head"].Int(), h);
            EXPECT_EQ(c["name"].text, CTools::GetNewName(static_cast<animalName>(b), static_cast<animalName>(h)))
                << what;
            EXPECT_EQ(c["life"].Int(), CTools::GetPartLife(body, head)) << what;
            EXPECT_EQ(c["mass"].Int(), CTools::GetMass(body, head)) << what;
            EXPECT_EQ(c["rarity"].Int(), CTools::Getrarity(b, h)) << what;
            // The chosen head's power is combined with that of the head belonging to the body's
            // species. The last argument marks a pure animal, whose body and head are of one
            // species.
            ExpectPower(c["power"], head->powerAgainst.GetpowerData(CTools::GetAnimalHead(b)->powerAgainst, b == h),
                        what);
        }
    }
    // Two worked by hand from the table: a pure shark halves its head's power, a deer with a crow's
    // head averages the two heads and is named by the vowel rules.
    const JsonValue& shark = composites[static_cast<size_t>(34 * animalNameCount + 34)];
    EXPECT_EQ(shark["name"].text, "Shark");
    ExpectPower(shark["power"], powerData(25, 16, 13, 18), "pure shark");
    // Integer division drops the half: 295 / 2 gives 147.
    EXPECT_EQ(shark["life"].Int(), (190 + 105) / 2);
    const JsonValue& deecrow = composites[1];
    EXPECT_EQ(deecrow["name"].text, "Deecrow");
    // The averages drop their halves as well: 19, 26, 16 and 13, where air is 33 / 2.
    ExpectPower(deecrow["power"], powerData((16 + 22) / 2, (22 + 30) / 2, (14 + 19) / 2, (11 + 15) / 2), "deer/crow");
    EXPECT_EQ(deecrow["rarity"].Int(), 2 + 1 + 1);
}

TEST_F(CatalogueTool, NamesFollowTheLanguageAsked) {
    const JsonValue root = ParseOrFail(Tool("catalogue --json --language chinese"));
    // The language is static state of this process, separate from the tool's, so it must be
    // switched here too before the expected names are asked for.
    Language::languageType = LanguageType::chinese;
    EXPECT_EQ(root["species"][20]["name"].text, Language::GetAnimalName(animalName::giraffe));
    EXPECT_EQ(root["composites"][1]["name"].text, CTools::GetNewName(animalName::deer, animalName::crow));
    // Without this check the test would also pass if both sides ignored the language and answered
    // in English.
    EXPECT_NE(root["composites"][1]["name"].text, "Deecrow");
    // The setting outlives the test, and other tests here expect English names such as "Deecrow".
    Language::languageType = LanguageType::english;
}

TEST_F(CatalogueTool, TextListsEverySpeciesAndEveryComposite) {
    const ToolRun run = Tool("catalogue");
    ASSERT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    std::string line;
    int speciesLines = 0, compositeLines = 0;
    bool inComposites = false;
    while (std::getline(lines, line)) {
        // rfind with position 0 is a test for how the line starts. The flag is never cleared, so
        // the lines after this heading count as composites.
        if (line.rfind("Composites", 0) == 0) inComposites = true;
        std::istringstream words(line);
        int first = -1, second = -1;
        if (!(words >> first)) continue;  // headers and blank lines
        // A composite row must start with two numbers, a species row with at least one. A line
        // below the heading with a single leading number is counted as neither.
        if (inComposites && (words >> second)) ++compositeLines;
        if (!inComposites) ++speciesLines;
    }
    EXPECT_EQ(speciesLines, animalNameCount);
    EXPECT_EQ(compositeLines, animalNameCount * animalNameCount);
    EXPECT_NE(run.out.find("Deecrow"), std::string::npos);
    EXPECT_NE(run.out.find("Tasmanian Devil"), std::string::npos);
}

TEST_F(CatalogueTool, AnUnknownLanguageIsRefusedAtTheCommandLine) {
    const ToolRun run = Tool("catalogue --language klingon");
    EXPECT_NE(run.exitCode, 0);
    // Only standard output is captured, so an error message on the error stream does not disturb
    // this check.
    EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
}

}  // namespace
}  // namespace bw
