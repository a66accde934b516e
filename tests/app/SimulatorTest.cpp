// brawlwood-sim run as a program: what it prints for a real battle of each mode, what it refuses,
// and that it leaves nothing behind without a data folder.
#include "game/catalogue/Animal.h"
#include "game/modes/Ondata.h"
#include "game/modes/SandboxLevelData.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"
#include "tests/content/JsonReader.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::JsonReader;
using test::JsonValue;
namespace fs = std::filesystem;

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> lines;
};

// The simulator with `arguments`, its temporary files going to `tmp`.
SimRun Sim(const std::string& arguments, const fs::path& tmp) {
    SimRun run;
    const std::string command =
        "TMPDIR='" + tmp.string() + "' '" + std::string(BW_SIM_PATH) + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.lines.push_back(line);
    return run;
}

// A folder of the test's own, made empty, and removed afterwards.
class Scratch {
public:
    explicit Scratch(const std::string& what)
        : path_(fs::temp_directory_path() / ("brawlwood-simtest-" + what + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    bool empty() const { return fs::is_empty(path_); }

private:
    fs::path path_;
};

const JsonValue& Field(const JsonValue& object, const char* key, JsonValue::Kind kind) {
    static const JsonValue none;
    EXPECT_TRUE(object.Has(key)) << "no \"" << key << "\"";
    if (!object.Has(key)) return none;
    EXPECT_EQ(object[key].kind, kind) << "\"" << key << "\" has the wrong type";
    return object[key];
}

// Every documented field with its type, and the relations a finished battle must keep.
void ExpectBattle(const JsonValue& r, const char* mode, int mission) {
    using K = JsonValue::Kind;
    ASSERT_EQ(r.kind, K::Object);
    EXPECT_EQ(Field(r, "mode", K::String).text, mode);
    EXPECT_EQ(Field(r, "mission", K::Number).Int(), mission);
    Field(r, "seed", K::Number);
    const bool won = Field(r, "won", K::Bool).boolean;
    EXPECT_GT(Field(r, "duration_s", K::Number).number, 0.0);
    const int waves = Field(r, "waves", K::Number).Int();
    const int reached = Field(r, "waves_reached", K::Number).Int();
    const int alliesLeft = Field(r, "allies_left", K::Number).Int();
    const int enemiesLeft = Field(r, "enemies_left", K::Number).Int();
    EXPECT_GE(Field(r, "kills", K::Number).Int(), 0);
    Field(r, "sp_paid", K::Number);
    Field(r, "progress_before", K::Number);
    Field(r, "progress_after", K::Number);
    EXPECT_FALSE(r.Has("error")) << r["error"].text;
    EXPECT_FALSE(Field(r, "timeout", K::Bool).boolean);
    EXPECT_GE(waves, 1);
    EXPECT_GE(reached, 1);
    EXPECT_LE(reached, waves);
    // A battle is won when no enemy stands at the end (even if the last ally fell while a wave was
    // on its way), and lost only when the player's side is gone.
    if (won) {
        EXPECT_EQ(enemiesLeft, 0);
    } else {
        EXPECT_EQ(alliesLeft, 0);
    }
    // The SP a battle pays is what the save gained.
    EXPECT_EQ(Field(r, "sp_after", K::Number).Int() - Field(r, "sp_before", K::Number).Int(), r["sp_paid"].Int());
}

TEST(Simulator, CampaignMissionOneWithTheStarterArmyPaysAndUnlocksAsTheGameDoes) {
    const Scratch tmp("campaign");
    const SimRun run = Sim("--mission 1 --army 21.21,21.8,1.1,17.11,18.18 --seed 11 --json", tmp.path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(run.lines.size(), 1u) << run.out;
    const auto r = JsonReader::Parse(run.lines[0]);
    ASSERT_TRUE(r.has_value()) << run.lines[0];
    ExpectBattle(*r, "campaign", 1);
    EXPECT_EQ((*r)["seed"].Int(), 11);
    EXPECT_EQ((*r)["progress_before"].Int(), 1);
    // Day 1 is the newest mission of a fresh save: 8 x 10 SP and day 2 unlocked for a victory,
    // 8 / 7 x 10 for a defeat.
    if ((*r)["won"].boolean) {
        EXPECT_EQ((*r)["sp_paid"].Int(), 80);
        EXPECT_EQ((*r)["progress_after"].Int(), 2);
        EXPECT_GT((*r)["kills"].Int(), 0);
    } else {
        EXPECT_EQ((*r)["sp_paid"].Int(), 10);
        EXPECT_EQ((*r)["progress_after"].Int(), 1);
    }
    EXPECT_TRUE(tmp.empty()) << "the temporary save was left behind";
}

TEST(Simulator, ALoneAllyFightsThoughTheBattleCameraFollowsIt) {
    // The only ally is the one the battle camera possesses: with nobody at the controls it must
    // still bite, or day 1's birds could never fall.
    const Scratch tmp("lone");
    const SimRun run = Sim("--mission 1 --army 24.24 --seed 1 --runs 3 --json", tmp.path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(run.lines.size(), 3u) << run.out;
    int kills = 0;
    for (const std::string& line : run.lines) {
        const auto r = JsonReader::Parse(line);
        ASSERT_TRUE(r.has_value()) << line;
        ExpectBattle(*r, "campaign", 1);
        kills += (*r)["kills"].Int();
    }
    EXPECT_GT(kills, 0) << "the possessed elephant stood still in all three battles";
}

TEST(Simulator, DataFolderKeepsTheSaveBetweenBattlesAndCustomLevelsPayNothing) {
    const Scratch tmp("data");
    const fs::path data = tmp.path() / "save";
    // A custom level of one crow, written where the game keeps custom levels.
    std::string levelPath;
    {
        test::HeadlessWorld world;
        Ondata wave;
        wave.enemyAnimals = {Animal{1, 1}};
        wave.enemyDeployment = ArmyPlaceType::standard;
        const SandboxLevelData level("", 0, "Sim Check", "01/02/2027", PlacerStateType::island, -1, {wave});
        ASSERT_TRUE(PersistenData::SaveLevelFile(level));
        const auto path = PersistenData::LevelFilePath(level.fileName());
        ASSERT_TRUE(path.has_value());
        fs::copy_file(*path, tmp.path() / "level.bwc");
        levelPath = (tmp.path() / "level.bwc").string();
    }
    const SimRun first = Sim(
        "--level '" + levelPath + "' --army starter --seed 3 --json --data-dir '" + data.string() + "'", tmp.path());
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(first.lines.size(), 1u) << first.out;
    const auto level = JsonReader::Parse(first.lines[0]);
    ASSERT_TRUE(level.has_value()) << first.lines[0];
    ExpectBattle(*level, "sandbox", -1);
    EXPECT_EQ((*level)["waves"].Int(), 1);
    EXPECT_EQ((*level)["sp_paid"].Int(), 0);
    EXPECT_EQ((*level)["progress_after"].Int(), (*level)["progress_before"].Int());
    EXPECT_TRUE(fs::is_directory(data / "saves")) << "the save was not written to the data folder";

    // The same folder again, now without --army: the deployment the first run saved is played,
    // on the SP the first run left.
    const SimRun second = Sim("--random --progress 3 --seed 4 --json --data-dir '" + data.string() + "'", tmp.path());
    ASSERT_EQ(second.exitCode, 0) << second.out;
    ASSERT_EQ(second.lines.size(), 1u) << second.out;
    const auto random = JsonReader::Parse(second.lines[0]);
    ASSERT_TRUE(random.has_value()) << second.lines[0];
    ExpectBattle(*random, "random", 0);
    EXPECT_EQ((*random)["sp_before"].Int(), (*level)["sp_after"].Int());
    EXPECT_EQ((*random)["progress_before"].Int(), 3);
    EXPECT_EQ((*random)["progress_after"].Int(), 3) << "a random mission never unlocks one";
    EXPECT_GE((*random)["waves"].Int(), 2);
    EXPECT_LE((*random)["waves"].Int(), 4);
}

TEST(Simulator, RefusesWhatItCannotPlayWithAMessageAndAFailingExit) {
    const Scratch tmp("refuse");
    for (const char* arguments : {"--mission 1 --army 21.99", "--mission 1 --army seagull", "--mission 1 --army ''",
                                  "--mission 0 --army starter", "--mission 32 --army starter", "--army starter",
                                  "--mission 1 --random --army starter", "--random --progress 0 --army starter",
                                  "--mission 1 --army starter --runs 0", "--level /nonexistent/x.bwc --army starter"}) {
        const SimRun run = Sim(arguments, tmp.path());
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.lines.empty()) << arguments << " printed a result:\n" << run.out;
    }
    // Without an army, a fresh save has nothing deployed: reported as a battle that was not played.
    const SimRun armyless = Sim("--mission 1 --json", tmp.path());
    EXPECT_EQ(armyless.exitCode, 1);
    ASSERT_EQ(armyless.lines.size(), 1u) << armyless.out;
    const auto r = JsonReader::Parse(armyless.lines[0]);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->Has("error"));
    EXPECT_TRUE(tmp.empty());
}

}  // namespace
}  // namespace bw
