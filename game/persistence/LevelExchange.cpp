#include "game/persistence/LevelExchange.h"

#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"

#include <utility>

namespace bw {

namespace {

// The checks a level passes before the game writes it anywhere: its name is a level name and its
// file name one file name on every system; it is no bigger than the game plays.
Status Writable(const SandboxLevelData& level) {
    const std::string fileName = level.fileName();
    if (!PersistenData::IsValidLevelName(level.levelName) || !PersistenData::IsValidLevelName(fileName) ||
        !PersistenData::IsOneFileName(fileName)) {
        return Fail("\"" + fileName + "\" is not a valid level file name");
    }
    if (auto problem = level.SizeProblem()) return Fail(*problem);
    return Ok();
}

}  // namespace

std::string LevelExchange::exportPath() { return PersistenData::DataFolder("exported_levels"); }
std::string LevelExchange::importPath() { return PersistenData::DataFolder("import"); }

Result<std::string> LevelExchange::ExportLevel(const SandboxLevelData& level, const std::string& folder) {
    if (Status ok = Writable(level); !ok) return Fail(ok.error());
    if (!FileSystem::DirectoryExists(folder) && !FileSystem::CreateDirectory(folder))
        return Fail("the folder " + folder + " cannot be made");
    const std::string path = Paths::Combine(folder, level.fileName());
    if (Status written = SaveFormat::WriteFile(path, level.ToNrbf()); !written) return Fail(written.error());
    return path;
}

Result<SandboxLevelData> LevelExchange::ImportFile(const std::string& path) {
    auto level = PersistenData::ReadLevelRecord(path);
    if (!level) return Fail(level.error());
    // The sharer's mark stays with the sharer: here it is a level this player has not shared.
    level->uploaded = false;
    if (Status ok = Writable(*level); !ok) return Fail(ok.error());
    const auto stored = PersistenData::LevelFilePath(level->fileName());
    if (!stored) return Fail("\"" + level->fileName() + "\" is not a valid level file name");
    if (FileSystem::Exists(*stored)) {
        auto present = PersistenData::ReadLevelRecord(*stored);
        if (present) {
            // The same level back again (one this player shared, perhaps): the stored one stays as it is.
            SandboxLevelData unmarked = *present;
            unmarked.uploaded = false;
            if (unmarked == *level) return std::move(present).value();
        }
        return Fail("a different level is already stored as " + level->fileName() + "; delete or rename it first");
    }
    if (!PersistenData::SaveLevelFile(*level)) return Fail("it cannot be written to the custom_levels folder");
    return std::move(level).value();
}

LevelExchange::ImportReport LevelExchange::ImportAll() {
    ImportReport report;
    const std::string folder = importPath();
    for (const std::string& name : FileSystem::ListFiles(folder, "*.bwc")) {
        const std::string path = Paths::Combine(folder, name);
        auto level = ImportFile(path);
        if (!level) {
            Debug::LogWarningf("The level file {} is not imported: {}", path, level.error());
            report.failed.push_back({name, level.error()});
            continue;
        }
        // Taken in: it would only be imported again next time.
        if (!FileSystem::Delete(path)) Debug::LogWarningf("The imported level file {} could not be removed", path);
        Debug::Logf("Imported the level \"{}\" from {}", level->levelName, path);
        report.imported.push_back(std::move(level).value());
    }
    return report;
}

Result<SandboxLevelData> LevelExchange::FindStoredLevel(std::string_view name) {
    if (PersistenData::IsOneFileName(name)) {
        const std::string path = Paths::Combine(PersistenData::sandboxPath(), std::string(name));
        if (FileSystem::Exists(path)) return PersistenData::ReadLevelRecord(path);
    }
    const std::string folder = PersistenData::sandboxPath();
    for (const std::string& file : FileSystem::ListFiles(folder, "*.bwc")) {
        auto level = PersistenData::ReadLevelRecord(Paths::Combine(folder, file));
        if (level && level->levelName == name) return level;
    }
    return Fail("no stored level is named \"" + std::string(name) + "\"");
}

}  // namespace bw
