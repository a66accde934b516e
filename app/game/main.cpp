// Brawlwood Club: the game executable.
#include "content/ContentRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/GameVersion.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Brawlwood Club - a 3D battle game of composite animals"};
    std::string dataDir;
    uint32_t seed = 0;
    bool seeded = false;
    int frames = 0;
    bool version = false;
    cli.add_option("--data-dir", dataDir, "Folder for saves, custom levels and settings (default: $XDG_DATA_HOME/brawlwood)");
    cli.add_option("--seed", seed, "Seed for the random source, to replay a run")->each([&](const std::string&) { seeded = true; });
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    cli.add_flag("--version", version, "Print the version and exit");
    CLI11_PARSE(cli, argc, argv);

    if (version) {
        std::printf("Brawlwood Club %s\n", bw::GameVersion());
        return 0;
    }
    if (!dataDir.empty()) bw::Paths::SetPersistentDataPath(dataDir);
    const std::string data = bw::Paths::persistentDataPath();
    if (bw::FileSystem::CreateDirectory(data)) bw::Debug::SetLogFile(bw::Paths::Combine(data, "brawlwood.log"));

    bw::RegisterAllContent();
    bw::WorldOptions options;
    options.seed = seeded ? seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    options.headless = true;
    bw::World world(options);

    // There is no game window yet: the engine runs headless until it is closed (Ctrl+C).
    std::printf("Brawlwood Club %s: no game window yet, running the engine headless (Ctrl+C stops it).\n",
                bw::GameVersion());
    std::printf("Data folder: %s\n", data.c_str());
    std::fflush(stdout);
    bw::RunOptions run;
    run.maxFrames = frames;
    const int ran = bw::Application::Run(world, run);
    std::printf("Stopped after %d frames.\n", ran);
    return 0;
}
