// brawlwood-sim run as a program: what it prints for a real battle of each mode, what it refuses,
// and that it leaves nothing behind without a data folder.
#include "game/catalogue/Animal.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"
#include "support/HeadlessWorld.h"
#include "tests/content/JsonReader.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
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

// The simulator started with `arguments` (its temporary files going to `tmp`), its output and its
// log read line by line while it runs.
class RunningSim {
public:
    RunningSim(const std::vector<std::string>& arguments, const fs::path& tmp) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::setenv("TMPDIR", tmp.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(BW_SIM_PATH)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(BW_SIM_PATH, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    ~RunningSim() {
        if (out_) std::fclose(out_);
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0 && out_; }
    // The next line it prints; empty once it has closed its output.
    std::string NextLine() {
        char buffer[8192];
        if (!out_ || !std::fgets(buffer, sizeof buffer, out_)) return {};
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // The exit code, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool waited_ = false;
};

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
    EXPECT_TRUE(Field(r, "saved", K::Bool).boolean) << r["save_error"].text;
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

TEST(Simulator, ASaveThatCannotBeWrittenIsReportedAndFailsTheRun) {
    const Scratch tmp("unsaved");
    const fs::path data = tmp.path() / "save";
    fs::create_directories(data);
    std::ofstream(data / "saves") << "a file where the save folder should be";
    const std::string arguments = "--mission 1 --army starter --seed 3 --data-dir '" + data.string() + "'";

    const SimRun json = Sim(arguments + " --json", tmp.path());
    EXPECT_EQ(json.exitCode, 1) << json.out;
    ASSERT_EQ(json.lines.size(), 1u) << json.out;
    const auto r = JsonReader::Parse(json.lines[0]);
    ASSERT_TRUE(r.has_value()) << json.lines[0];
    EXPECT_FALSE((*r)["saved"].boolean);
    EXPECT_NE((*r)["save_error"].text.find(std::strerror(ENOTDIR)), std::string::npos) << (*r)["save_error"].text;
    EXPECT_FALSE(r->Has("error")) << "the battle itself was played";

    const SimRun text = Sim(arguments, tmp.path());
    EXPECT_EQ(text.exitCode, 1) << text.out;
    ASSERT_EQ(text.lines.size(), 1u) << text.out;
    EXPECT_NE(text.lines[0].find("NOT SAVED"), std::string::npos) << text.lines[0];
}

TEST(Simulator, ASignalStopsTheBattleUnderWayAndReportsWhatItHad) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const Scratch tmp("signal");
        RunningSim sim({"--mission", "1", "--army", "starter", "--runs", "3", "--seed", "1", "--json", "--verbose"},
                       tmp.path());
        ASSERT_TRUE(sim.started());
        // The game logs the battle scene as it loads it: from there on a battle is under way.
        std::vector<std::string> results;
        std::string line = sim.NextLine();
        for (; !line.empty() && line.find("-field-") == std::string::npos; line = sim.NextLine())
            if (line.starts_with("{")) results.push_back(line);
        ASSERT_FALSE(line.empty()) << "the battle scene was never loaded";
        sim.Signal(signal);
        for (line = sim.NextLine(); !line.empty(); line = sim.NextLine())
            if (line.starts_with("{")) results.push_back(line);
        EXPECT_EQ(sim.Wait(), 128 + signal);
        ASSERT_EQ(results.size(), 1u) << "the series goes no further than the battle under way";
        const auto r = JsonReader::Parse(results[0]);
        ASSERT_TRUE(r.has_value()) << results[0];
        EXPECT_EQ((*r)["result"].text, "interrupted") << results[0];
        EXPECT_FALSE(r->Has("error")) << results[0];
        EXPECT_EQ((*r)["allies"].Int(), 5) << "what the battle had when it stopped";
        EXPECT_TRUE(tmp.empty()) << "the temporary save was left behind";
    }
}

TEST(Simulator, ThreadsSharingThePhysicsStepLeaveEveryBattleAsItWas) {
    const Scratch tmp("threads");
    // Sixty units a side on a real map: enough contacts for the step to be spread over the threads.
    std::string army;
    for (int i = 0; i < 60; ++i)
        army += (i ? "," : "") + std::to_string(i % 35) + "." + std::to_string((i * 7 + 3) % 35);
    const std::string battle = "--mission 20 --army " + army + " --real-maps --seed 404 --time-limit 25 --json";
    const std::regex wallTime("\"wall_s\":[0-9.]+");
    std::string one;
    for (const char* threads : {"1", "4", "0"}) {
        SCOPED_TRACE(threads);
        const SimRun run = Sim(battle + " --threads " + threads, tmp.path());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        ASSERT_EQ(run.lines.size(), 1u) << run.out;
        const std::string result = std::regex_replace(run.lines[0], wallTime, "\"wall_s\":_");
        if (one.empty()) one = result;
        EXPECT_EQ(result, one);
    }
    EXPECT_NE(one.find("\"kills\""), std::string::npos) << one;
    EXPECT_TRUE(tmp.empty());
}

TEST(Simulator, RefusesWhatItCannotPlayWithAMessageAndAFailingExit) {
    const Scratch tmp("refuse");
    for (const char* arguments : {"--mission 1 --army 21.99", "--mission 1 --army seagull", "--mission 1 --army ''",
                                  "--mission 0 --army starter", "--mission 32 --army starter", "--army starter",
                                  "--mission 1 --random --army starter", "--random --progress 0 --army starter",
                                  "--mission 1 --army starter --runs 0", "--level /nonexistent/x.bwc --army starter",
                                  "--mission 1 --army starter --threads -1"}) {
        const SimRun run = Sim(arguments, tmp.path());
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.lines.empty()) << arguments << " printed a result:\n" << run.out;
    }
    // A data folder that cannot be made is refused with the reason.
    std::ofstream(tmp.path() / "a-file") << "x";
    RunningSim folder({"--mission", "1", "--army", "starter", "--data-dir", (tmp.path() / "a-file/save").string()},
                      tmp.path());
    ASSERT_TRUE(folder.started());
    const std::string refusal = folder.NextLine();
    EXPECT_EQ(folder.Wait(), 2);
    EXPECT_NE(refusal.find(std::strerror(ENOTDIR)), std::string::npos) << refusal;
    fs::remove(tmp.path() / "a-file");

    // Without an army, a fresh save has nothing deployed: reported as a battle that was not played.
    const SimRun armyless = Sim("--mission 1 --json", tmp.path());
    EXPECT_EQ(armyless.exitCode, 1);
    ASSERT_EQ(armyless.lines.size(), 1u) << armyless.out;
    const auto r = JsonReader::Parse(armyless.lines[0]);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->Has("error"));
    EXPECT_TRUE(tmp.empty());
}

TEST(Simulator, ALevelTooBigToPlayIsRefusedWithTheReason) {
    const Scratch tmp("oversized");
    const std::string levelPath = (tmp.path() / "crowd.bwc").string();
    {
        test::HeadlessWorld world;
        Ondata wave;
        wave.enemyAnimals.assign(static_cast<size_t>(SandboxLevelData::maxEnemiesPerWave) + 1, Animal{1, 1});
        wave.enemyDeployment = ArmyPlaceType::circle;
        const SandboxLevelData level("", 0, "Crowd", "01/02/2027", PlacerStateType::island, -1, {wave});
        ASSERT_TRUE(SaveFormat::WriteFile(levelPath, level.ToNrbf()));
    }
    const SimRun run = Sim("--level '" + levelPath + "' --army starter --seed 3 --json", tmp.path());
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u) << run.out;
    const auto r = JsonReader::Parse(run.lines[0]);
    ASSERT_TRUE(r.has_value()) << run.lines[0];
    ASSERT_TRUE(r->Has("error"));
    EXPECT_NE((*r)["error"].text.find("a wave may have at most 5000"), std::string::npos) << (*r)["error"].text;
}

}  // namespace
}  // namespace bw
