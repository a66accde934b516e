// Custom levels going from one data folder to another as plain files: a shared level is written to
// the "exported_levels" folder, and level files put in the "import" folder are taken in by the
// sandbox menu. Every file that comes in is read as hostile, like any level file.
#pragma once

#include "engine/serialization/Result.h"
#include "game/persistence/SandboxLevelData.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class LevelExchange {
public:
    // Below the persistent data folder, created when asked for.
    static std::string exportPath();
    static std::string importPath();

    // Writes the level into `folder` under its own file name; the path written, or why not. A name
    // that is not a valid level name, or that would leave the folder, is refused.
    static Result<std::string> ExportLevel(const SandboxLevelData& level, const std::string& folder);
    static Result<std::string> ExportLevel(const SandboxLevelData& level) { return ExportLevel(level, exportPath()); }

    // Reads a level file and stores it among the custom levels; the level, or why not. A stored level
    // of the same file name is replaced only by the same level: a different one stays and the file
    // is refused, so an import never destroys a level made here.
    static Result<SandboxLevelData> ImportFile(const std::string& path);

    struct Failed {
        std::string file;  // the file's name in the import folder
        std::string reason;
    };
    struct ImportReport {
        std::vector<SandboxLevelData> imported;
        std::vector<Failed> failed;
    };
    // Every "*.bwc" file of the import folder: each one taken in is removed from there, each one
    // refused is logged and left where it was.
    static ImportReport ImportAll();

    // The stored level a shell names: its file name in the custom_levels folder, or its level name.
    static Result<SandboxLevelData> FindStoredLevel(std::string_view name);
};

}  // namespace bw
