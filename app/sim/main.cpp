// brawlwood-sim: battles played headless with the game's own logic, one result per battle, for
// balancing the campaign and for benchmarking battles.
#include "app/sim/BattleDriver.h"
#include "app/sim/SimArmy.h"
#include "app/sim/StopSignal.h"
#include "app/sim/TempDataDir.h"
#include "content/missions/CampaignMissions.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Running sums for the summary after a series. A run lands in exactly one of won, lost, timeouts
// or errors, while unsaved is counted on top of these.
struct Tally {
    int runs = 0;
    int won = 0;
    int lost = 0;
    int timeouts = 0;
    int errors = 0;
    int unsaved = 0;  // played, but the save they changed could not be written
    double duration = 0.0;
    double alliesLeft = 0.0;

    void Add(const bw::sim::BattleResult& r) {
        ++runs;
        if (!r.saveError.empty()) ++unsaved;
        // An interrupted battle counts as an error because its figures stop midway; leaving here
        // keeps it out of the sums behind the means.
        if (!r.error.empty() || r.interrupted) {
            ++errors;
            return;
        }
        if (r.timeout)
            ++timeouts;
        else if (r.won)
            ++won;
        else
            ++lost;
        duration += r.durationSeconds;
        alliesLeft += r.alliesLeft;
    }
    void Print() const {
        // The means and the win rate divide by the battles that reached a result: 10 runs with 2
        // errors give 8. The return below also keeps a series without any result from dividing by
        // zero.
        const int played = runs - errors;
        if (played <= 0) return;
        std::printf("%d battles: %d won (%.0f%%), %d lost, %d timed out; mean %.1f s, %.1f allies left\n", played, won,
                    100.0 * won / played, lost, timeouts, duration / played, alliesLeft / played);
        if (unsaved > 0) std::printf("%d battles could not save their results\n", unsaved);
    }
};

}  // namespace

// Parses the options, checks them into one BattleSetup, prepares the data folder and then plays
// the series. The exit code is 0 when all battles were played and saved, 1 when one failed or
// could not be saved, 2 for a refused option value, and 128 plus the signal number after a stop.
// Errors found by the parser itself leave with its own codes.
int main(int argc, char** argv) {
    CLI::App cli{"brawlwood-sim - Brawlwood Club battles played headless with the real game logic"};
    int mission = 0;
    bool random = false;
    std::string levelFile;
    std::string armyText;
    int progress = 0;
    int runs = 1;
    uint32_t seed = 0;
    std::string dataDir;
    bool json = false;
    bool realMaps = false;
    float timeLimit = 600.0f;
    bool verbose = false;
    // The option pointers are kept to declare exclusions and to ask count() later, which tells an
    // option that was left out from one given with its default value.
    auto* missionOption = cli.add_option("--mission", mission, "Play campaign mission (day) N");
    auto* randomOption = cli.add_flag("--random", random, "Play a random mission generated for the campaign progress");
    auto* levelOption = cli.add_option("--level", levelFile, "Play a custom level file (.bwc)");
    auto* armyOption =
        cli.add_option("--army", armyText,
                       "The player's army as body.head species pairs, e.g. \"21.21,21.8,1.1\", or \"starter\" "
                       "(default: the deployment saved in the data folder)");
    auto* progressOption = cli.add_option(
        "--progress", progress, "Campaign progress to play at (default: the saved one, raised to the mission's day)");
    cli.add_option("--runs", runs, "Number of battles to play")->capture_default_str();
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the first battle; battle i uses seed + i (default: from the clock)");
    cli.add_option("--data-dir", dataDir,
                   "Play on the save in this folder, changing it as the game would (default: a fresh temporary save, "
                   "removed at exit)");
    cli.add_flag("--json", json, "Print one JSON object per battle");
    cli.add_flag("--real-maps", realMaps,
                 "Fight on the mission's own battlefield where its scene exists (default: the flat field)");
    cli.add_option("--time-limit", timeLimit, "Game seconds of fighting before a battle is called a draw")
        ->capture_default_str();
    cli.add_flag("--verbose", verbose, "Show the game's log on the error stream");
    int threads = 1;
    cli.add_option("--threads", threads,
                   "Threads sharing each physics step (0: one per hardware thread); results come out the same")
        ->capture_default_str()
        ->check(CLI::Range(0, 256));
    bool autoplay = true;
    cli.add_flag("--autoplay", autoplay,
                 "The possessed ally fights on its own like the others (always so here: nobody plays it)");
    // These calls cover all three pairs, so at most one way of choosing the battle gets past the
    // parser and the order of the branches below settles no conflict.
    missionOption->excludes(randomOption)->excludes(levelOption);
    randomOption->excludes(levelOption);
    CLI11_PARSE(cli, argc, argv);
    bw::Physics::SetWorkerThreads(threads);

    // Returns the exit code as well as printing, so that each check can leave main in a single
    // statement.
    const auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "brawlwood-sim: %s\n", why.c_str());
        return 2;
    };
    bw::sim::BattleSetup setup;
    if (random) {
        setup.mode = bw::sim::SimMode::random;
    } else if (levelOption->count() > 0) {
        setup.mode = bw::sim::SimMode::sandbox;
        if (!std::filesystem::is_regular_file(levelFile)) return refuse("there is no level file " + levelFile);
        setup.levelFile = std::filesystem::absolute(levelFile).string();
    } else if (missionOption->count() > 0) {
        if (!bw::missions::FindCampaignMission(mission))
            return refuse("there is no campaign mission " + std::to_string(mission) + "; the campaign has days 1 to " +
                          std::to_string(bw::missions::campaignMissionNumber));
        setup.mission = mission;
    } else {
        return refuse("say what to play: --mission N, --random or --level FILE (see --help)");
    }
    if (armyOption->count() > 0) {
        std::string error;
        setup.army = bw::sim::SimArmy::Parse(armyText, error);
        // An empty army in the setup means the saved deployment, so a failed parse has to stop
        // here; otherwise a typing mistake would quietly play a different army.
        if (setup.army.empty()) return refuse("bad --army: " + error);
    }
    if (progressOption->count() > 0) {
        if (progress < 1) return refuse("--progress must be 1 or more");
        setup.progress = progress;
    }
    if (runs < 1) return refuse("--runs must be 1 or more");
    // Written as a negation so that NaN is refused too: every comparison with NaN is false, and a
    // plain "<= 0" test would let it through.
    if (!(timeLimit > 0.0f)) return refuse("--time-limit must be above 0");
    setup.timeLimit = timeLimit;
    setup.realMaps = realMaps;
    setup.autoplay = autoplay;

    // Declared at this level so that the folder lasts for the whole series; its destructor removes
    // it on each return from main below, including the one after a stop.
    std::optional<bw::sim::TempDataDir> temporary;
    if (dataDir.empty()) {
        temporary.emplace();
        if (temporary->path().empty()) return refuse("no temporary data folder could be made");
        setup.dataDir = temporary->path();
    } else {
        std::error_code made;
        std::filesystem::create_directories(dataDir, made);
        std::error_code checked;
        // This test alone decides, since the folder may well exist beforehand. The two error codes
        // only serve the message, with the failure to create it named first.
        if (!std::filesystem::is_directory(dataDir, checked))
            return refuse("the data folder " + dataDir + " cannot be made: " +
                          (made      ? made.message()
                           : checked ? checked.message()
                                     : "something else is there"));
        setup.dataDir = std::filesystem::absolute(dataDir).string();
    }
    if (seedOption->count() == 0)
        seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    // The game logs freely; the results are the simulator's output, so the log stays out of them.
    bw::Debug::SetConsoleEnabled(verbose);

    // Both steps come before the first battle: from here on a first signal only sets a flag, which
    // the loop reads between battles and the driver can read through this pointer.
    bw::sim::InstallStopSignals();
    bw::sim::BattleDriver::stopRequested = &bw::sim::StopRequested;

    Tally tally;
    for (int i = 0; i < runs && !bw::sim::StopRequested(); ++i) {
        // Without a data folder every battle starts from a fresh save; with one, each battle plays
        // on the save the one before left.
        if (temporary) temporary->Clear();
        // Unsigned addition wraps without harm: a first seed of 4294967295 is followed by 0.
        setup.seed = seed + static_cast<uint32_t>(i);
        const bw::sim::BattleResult result = bw::sim::BattleDriver::Run(setup);
        tally.Add(result);
        std::printf("%s\n", json ? result.ToJson().c_str() : result.ToText().c_str());
        // When the output goes to a pipe or a file it would otherwise sit in a buffer, and the
        // results so far would be lost if a second signal ended the process.
        std::fflush(stdout);
    }
    // The summary is left out of JSON mode so that the output holds nothing but one object per
    // line.
    if (!json && runs > 1) tally.Print();
    // Tested before the tally, because an interrupted battle also counts as an error and would
    // turn the code into 1. Following the shell convention, Ctrl+C (SIGINT, 2) gives 130.
    if (bw::sim::StopRequested()) return 128 + bw::sim::StopSignalNumber();
    return tally.errors > 0 || tally.unsaved > 0 ? 1 : 0;
}
