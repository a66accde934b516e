/*
 * Looks for the progress file in a folder, has PersistenData read it and prints one line with the
 * verdict. A missing file is reported on the error stream, while a rejected one is a proper answer
 * and goes to standard output. Both leave by an exception that carries the exit code.
 */
#include "app/tool/CheckCommand.h"

#include "app/tool/DumpCommand.h"
#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/persistence/PersistenData.h"

#include <iostream>
#include <memory>
#include <string>

namespace bw::tool {

namespace {

struct CheckOptions {
    std::string folder;
};

// The save folder itself, or the data folder that holds it.
std::string ProgressFileIn(const std::string& folder) {
    // The folder itself is tried first, so a progress file lying there wins over one in its
    // "saves" subfolder. An empty string means that neither place has one.
    const std::string name = PersistenData::gamedataFilename();
    std::string direct = Paths::Combine(folder, name);
    if (FileSystem::Exists(direct)) return direct;
    const std::string below = Paths::Combine(Paths::Combine(folder, "saves"), name);
    return FileSystem::Exists(below) ? below : std::string();
}

void RunCheck(const CheckOptions& options) {
    // Log lines would otherwise mix with the verdict on the console.
    Debug::SetConsoleEnabled(false);
    const std::string path = ProgressFileIn(options.folder);
    if (path.empty()) {
        std::cerr << "brawlwood-tool check: " << OneLine(options.folder) << " holds no progress file ("
                  << PersistenData::gamedataFilename() << ")\n";
        throw CLI::RuntimeError(2);
    }
    auto progress = PersistenData::ReadProgressFile(path);
    if (!progress) {
        std::cout << OneLine(path)
                  << ": REJECTED, the game will start from a fresh record: " << OneLine(progress.error()) << "\n";
        throw CLI::RuntimeError(1);
    }
    const auto animals = progress->GetMyAnimals();
    std::cout << OneLine(path) << ": passes its digest (" << progress->SP << " SP, campaign progress "
              << progress->_cmpPrgs << ", " << animals->size() << " owned entries, " << progress->savesPerformeds
              << " saves)\n";
}

}  // namespace

void AddCheckCommand(CLI::App& tool) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* check = tool.add_subcommand(
        "check",
        "Tell whether a save folder's progress file passes its digest (exit 0), is rejected (1) or is missing (2)");
    check->add_option("DIR", options->folder, "The save folder (\"saves\"), or the data folder above it")->required();
    // The callback runs after this function has returned; its copy of the pointer keeps the
    // options alive until then.
    check->callback([options] { RunCheck(*options); });
}

}  // namespace bw::tool
