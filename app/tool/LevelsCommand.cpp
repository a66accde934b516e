/*
 * Lists custom level files as text or JSON, and copies single levels in and out of the game's data
 * folder. The two Add functions only declare options. CLI11 fills a shared options struct while
 * parsing, then runs a callback that hands the struct to the matching Run function. Failures go to
 * stderr and end in CLI::RuntimeError, whose number becomes the exit code through CLI11_PARSE in
 * main. A level file that cannot be read does not stop the listing: its error takes the place of
 * its details.
 */
#include "app/tool/LevelsCommand.h"

#include "app/tool/DumpCommand.h"
#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/persistence/LevelExchange.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/RecordDump.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"

#include <spdlog/fmt/fmt.h>

#include <iostream>
#include <memory>
#include <string>

namespace bw::tool {

namespace {

struct LevelsOptions {
    std::string folder;
    bool json = false;
};

// Sums over the waves, so waves of 4, 0 and 6 animals give 10, and a level without waves gives 0.
std::size_t EnemyCount(const SandboxLevelData& level) {
    std::size_t count = 0;
    for (const Ondata& wave : level.ondate) count += wave.enemyAnimals.size();
    return count;
}

// The failed result has to return first, since every later line dereferences level.
std::string TextLine(const std::string& file, const Result<SandboxLevelData>& level) {
    if (!level) return OneLine(file) + ": cannot be read: " + OneLine(level.error());
    // An empty name means the map value has none. The line then shows the bare number, so such a
    // level is still listed.
    const std::string_view map = PlacerStateTypeName(level->map);
    return fmt::format("{}: \"{}\" by \"{}\" ({}), map {}, {} waves, {} enemies, music {}{}{}", OneLine(file),
                       OneLine(level->levelName), OneLine(level->author), OneLine(level->date),
                       map.empty() ? std::to_string(static_cast<int32_t>(level->map)) : std::string(map),
                       level->ondate.size(), EnemyCount(*level), level->music_index,
                       level->uploaded ? ", uploaded" : "",
                       level->IsPlayable() ? "" : fmt::format(", needs game version {}", level->gameVersionNeeded));
}

// An entry holds either "error" or the level's fields, never both, so a reader of the JSON can
// tell them apart by that key. "file" is present in both.
std::string JsonEntry(const std::string& file, const Result<SandboxLevelData>& level) {
    std::string out = "{\"file\": " + RecordDump::JsonText(file);
    if (!level) return out + ", \"error\": " + RecordDump::JsonText(level.error()) + "}";
    const std::string_view map = PlacerStateTypeName(level->map);
    out += ", \"levelName\": " + RecordDump::JsonText(level->levelName) +
           ", \"author\": " + RecordDump::JsonText(level->author) + ", \"date\": " + RecordDump::JsonText(level->date);
    // The closing "}}}" is one placeholder followed by an escaped brace, which ends the object
    // opened in the first line of this function. The map number is written even when mapName is a
    // bare null.
    out += fmt::format(
        ", \"map\": {}, \"mapName\": {}, \"waves\": {}, \"enemies\": {}, \"music_index\": {}, "
        "\"uploaded\": {}, \"gameVersionNeeded\": {}, \"playable\": {}}}",
        static_cast<int32_t>(level->map), map.empty() ? "null" : RecordDump::JsonText(map), level->ondate.size(),
        EnemyCount(*level), level->music_index, level->uploaded, level->gameVersionNeeded, level->IsPlayable());
    return out;
}

void RunLevels(const LevelsOptions& options) {
    // Keeps the engine's log lines from mixing with the listing on the console.
    Debug::SetConsoleEnabled(false);
    std::string folder = options.folder;
    // A custom_levels folder below DIR wins, even if DIR holds *.bwc files itself. Without one,
    // DIR is taken to be the levels folder.
    if (const std::string below = Paths::Combine(folder, "custom_levels"); FileSystem::DirectoryExists(below)) {
        folder = below;
    }
    if (!FileSystem::DirectoryExists(folder)) {
        std::cerr << "brawlwood-tool levels: " << OneLine(options.folder) << " is not a folder\n";
        throw CLI::RuntimeError(2);
    }
    const auto names = FileSystem::ListFiles(folder, "*.bwc");
    if (options.json) std::cout << "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto level = SaveFormat::ReadRecord<SandboxLevelData>(Paths::Combine(folder, names[i]));
        if (options.json) {
            // The separator goes before each entry, so no comma trails the last one. With no files
            // the output is "[" and "]" on one line.
            std::cout << (i == 0 ? "\n  " : ",\n  ") << JsonEntry(names[i], level);
        } else {
            std::cout << TextLine(names[i], level) << "\n";
        }
    }
    if (options.json) std::cout << (names.empty() ? "]\n" : "\n]\n");
}

// Shared by both subcommands: export reads name and folder, import reads file, and dataDir serves
// either.
struct LevelOptions {
    std::string dataDir;
    std::string name;
    std::string folder;
    std::string file;
};

// Has to run before the first use of LevelExchange or PersistenData::sandboxPath, or the
// --data-dir choice would come too late for them. An empty dataDir leaves the path untouched.
void UseDataFolder(const LevelOptions& options) {
    Debug::SetConsoleEnabled(false);
    if (!options.dataDir.empty()) Paths::SetPersistentDataPath(options.dataDir);
}

// Exit code 2 means no stored level was found under that name; 1 means it was found but the export
// failed.
void RunExport(const LevelOptions& options) {
    UseDataFolder(options);
    const auto level = LevelExchange::FindStoredLevel(options.name);
    if (!level) {
        std::cerr << "brawlwood-tool level export: " << OneLine(level.error()) << " in "
                  << OneLine(PersistenData::sandboxPath()) << "\n";
        throw CLI::RuntimeError(2);
    }
    const auto path = LevelExchange::ExportLevel(*level, options.folder);
    if (!path) {
        std::cerr << "brawlwood-tool level export: " << OneLine(path.error()) << "\n";
        throw CLI::RuntimeError(1);
    }
    std::cout << "exported \"" << OneLine(level->levelName) << "\" to " << OneLine(*path) << "\n";
}

void RunImport(const LevelOptions& options) {
    UseDataFolder(options);
    const auto level = LevelExchange::ImportFile(options.file);
    if (!level) {
        std::cerr << "brawlwood-tool level import: " << OneLine(options.file) << " is not imported: " << OneLine(level.error())
                  << "\n";
        throw CLI::RuntimeError(1);
    }
    std::cout << "imported \"" << OneLine(level->levelName) << "\" as "
              << OneLine(Paths::Combine(PersistenData::sandboxPath(), level->fileName())) << "\n";
}

}  // namespace

void AddLevelCommand(CLI::App& tool) {
    // The callbacks run during parsing, after this function has returned. Each holds its own copy
    // of the shared_ptr, which keeps alive the fields that the options were bound to.
    auto options = std::make_shared<LevelOptions>();
    CLI::App* level = tool.add_subcommand("level", "Export a stored custom level to a folder, or import a level file");
    // Requires exactly one of export and import, so the two never fill the same struct in one run.
    level->require_subcommand(1);
    // Capturing the local pointer by reference is fine only because this helper is called before
    // the function returns. The callbacks below must copy it instead.
    const auto dataDir = [&options](CLI::App* command) {
        command->add_option("--data-dir", options->dataDir,
                            "The game's data folder (otherwise found as the game finds it)");
    };
    CLI::App* exporting = level->add_subcommand("export", "Write a stored level into a folder as a level file");
    exporting->add_option("NAME", options->name, "The level's name, or its file name in custom_levels")->required();
    exporting->add_option("DIR", options->folder, "The folder to write the file into (made if missing)")->required();
    dataDir(exporting);
    exporting->callback([options] { RunExport(*options); });
    CLI::App* importing = level->add_subcommand("import", "Check a level file and store it among the custom levels");
    importing->add_option("FILE", options->file, "The level file (.bwc)")->required();
    dataDir(importing);
    importing->callback([options] { RunImport(*options); });
}

void AddLevelsCommand(CLI::App& tool) {
    auto options = std::make_shared<LevelsOptions>();
    CLI::App* levels = tool.add_subcommand("levels", "List the custom level files (*.bwc) of a levels folder");
    levels->add_option("DIR", options->folder, "The custom_levels folder, or the data folder above it")->required();
    levels->add_flag("--json", options->json, "Print a JSON array, one object per file");
    levels->callback([options] { RunLevels(*options); });
}

}  // namespace bw::tool
