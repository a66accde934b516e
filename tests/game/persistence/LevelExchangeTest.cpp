// Custom levels leaving and entering a data folder as files: a share writes the level into
// exported_levels, the import folder's level files are taken into custom_levels, and every file that
// comes in is checked as a level file is.
#include "engine/platform/Paths.h"
#include "game/persistence/LevelExchange.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace bw {
namespace {

using LevelExchanges = test::SaveTestWorld;

// Wave w holds the pairs {w, w+1} and {w+2, w+2}: wave 0 is {0,1},{2,2} and wave 1 is {1,2},{3,3}.
// No two waves are equal, so comparing levels also notices lost or swapped waves.
SandboxLevelData Level(std::string author, std::string name, int waves) {
    std::vector<Ondata> list;
    for (int w = 0; w < waves; ++w) list.push_back(Ondata{{{w, w + 1}, {w + 2, w + 2}}, ArmyPlaceType::rows_2});
    return SandboxLevelData(std::move(author), 0, std::move(name), "03/07/2025", PlacerStateType::island, 1, list);
}

// Gives the bare names, sorted because a directory iterator promises no order. A folder that does
// not exist counts as empty, so callers need not create it first.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(LevelExchanges, AnExportedLevelIsAFileOfItsOwnNameInTheExportFolderHoldingTheWholeLevel) {
    const SandboxLevelData level = Level("", "Forest Fight", 3);
    const auto path = LevelExchange::ExportLevel(level);
    ASSERT_TRUE(path) << path.error();
    // With an empty author the file name starts with the underscore that separates author and
    // level name.
    EXPECT_EQ(*path, world.dataDir() + "/exported_levels/_Forest Fight.bwc");
    const auto read = PersistenData::ReadLevelRecord(*path);
    ASSERT_TRUE(read) << read.error();
    // Compares the complete record read back from disk, not just its name or number of waves.
    EXPECT_EQ(*read, level);
    EXPECT_TRUE(FilesIn(LevelsDir()).empty()) << "exporting stores nothing among the levels";
}

TEST_F(LevelExchanges, ALevelWhoseFileNameWouldNotBeOneFileOrIsTooBigIsNotExported) {
    struct Case {
        const char* author;
        const char* name;
        int waves;
        // A part of the error text to look for, so a refusal for some other reason does not pass.
        const char* reason;
    };
    // The first four rows fail on the file name and have an acceptable size. The last has a usable
    // name and one wave more than the limit of 1000.
    const Case cases[] = {
        {"", "a\\b", 1, "not a valid level file name"},      // a level name, but no file name
        {"../saves", "x", 1, "not a valid level file name"},  // an author leaving the folder
        {"", "What?", 1, "not a valid level file name"},
        {"", " ", 1, "not a valid level file name"},
        {"", "Crowd", SandboxLevelData::maxWaves + 1, "1001 waves"},
    };
    for (const Case& c : cases) {
        const auto path = LevelExchange::ExportLevel(Level(c.author, c.name, c.waves));
        ASSERT_FALSE(path) << c.author << "/" << c.name;
        EXPECT_NE(path.error().find(c.reason), std::string::npos) << path.error();
    }
    // Holds whether or not the folder was made, because FilesIn gives an empty list for a missing
    // one.
    EXPECT_TRUE(FilesIn(LevelExchange::exportPath()).empty());
    EXPECT_TRUE(FilesIn(SavesDir()).empty()) << "nothing written beside the export folder";
}

// One import run meets good, refused and unrelated files together, so a refused file must not stop
// the others from being taken in.
TEST_F(LevelExchanges, ImportingTakesInEveryGoodFileAndLeavesEveryRefusedOneWhereItWas) {
    const std::string in = LevelExchange::importPath();
    // Good files under any name: they are stored under the level's own name.
    ASSERT_TRUE(SaveFormat::WriteFile(in + "/from a friend.bwc", Level("", "Hill", 2).ToNrbf()));
    // The stored level of this name is identical, so the file counts as imported and is not a
    // clash.
    ASSERT_TRUE(SaveFormat::WriteFile(in + "/_Same.bwc", Level("", "Same", 1).ToNrbf()));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Same", 1)));  // already here, the very same level
    // Refused ones.
    WriteBytes(in + "/broken.bwc", {0x00, 0x01, 0x02});
    // Written through SaveFormat because SaveLevelFile would refuse the name. The file decodes
    // properly, and its level name alone is what gets it refused.
    ASSERT_TRUE(SaveFormat::WriteFile(in + "/bad name.bwc", Level("", "What?", 1).ToNrbf()));
    // Four waves here against one in the stored level of the same name. The differing wave count
    // shows afterwards which of the two survived.
    ASSERT_TRUE(SaveFormat::WriteFile(in + "/clash.bwc", Level("", "Mine", 4).ToNrbf()));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Mine", 1)));  // a different level of that name
    // Without the level extension a file is neither imported nor reported as failed. It stays in
    // the folder and appears in neither list.
    WriteBytes(in + "/notes.txt", {'h', 'i'});

    const LevelExchange::ImportReport report = LevelExchange::ImportAll();
    std::vector<std::string> imported;
    for (const SandboxLevelData& level : report.imported) imported.push_back(level.levelName);
    // Sorted because the test does not depend on the order in which the folder's files are
    // visited.
    std::sort(imported.begin(), imported.end());
    EXPECT_EQ(imported, (std::vector<std::string>{"Hill", "Same"}));
    std::vector<std::string> failed;
    for (const LevelExchange::Failed& f : report.failed) failed.push_back(f.file);
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"bad name.bwc", "broken.bwc", "clash.bwc"}));
    // A refusal is both returned in the report and logged as a warning that names the file.
    for (const LevelExchange::Failed& f : report.failed) EXPECT_TRUE(world.log().Contains(LogLevel::Warning, f.file)) << f.file;

    // Taken-in files are gone from the import folder, and the three refused ones are still there
    // to be tried again.
    EXPECT_EQ(FilesIn(in), (std::vector<std::string>{"bad name.bwc", "broken.bwc", "clash.bwc", "notes.txt"}));
    EXPECT_EQ(FilesIn(LevelsDir()), (std::vector<std::string>{"_Hill.bwc", "_Mine.bwc", "_Same.bwc"}));
    const auto mine = PersistenData::ReadLevelFile(LevelsDir() + "/_Mine.bwc");
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->ondate.size(), 1u) << "the level made here is kept";
    const auto hill = PersistenData::ReadLevelFile(LevelsDir() + "/_Hill.bwc");
    ASSERT_TRUE(hill.has_value());
    EXPECT_EQ(*hill, Level("", "Hill", 2));

    EXPECT_TRUE(LevelExchange::ImportAll().imported.empty()) << "taken-in files are not taken in twice";
}

TEST_F(LevelExchanges, AStoredLevelIsFoundByItsFileNameOrItsLevelName) {
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Hill", 2)));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("Bob", "Dune", 1)));
    // The plain level name and the full file name, leading underscore included, lead to the same
    // stored level.
    for (const char* name : {"Hill", "_Hill.bwc"}) {
        const auto found = LevelExchange::FindStoredLevel(name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->levelName, "Hill");
    }
    ASSERT_TRUE(LevelExchange::FindStoredLevel("Bob_Dune.bwc"));
    const auto missing = LevelExchange::FindStoredLevel("Nowhere");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("no stored level"), std::string::npos);
    // A name with path parts gives a failure like an unknown name does, not a file from another
    // folder.
    EXPECT_FALSE(LevelExchange::FindStoredLevel("../saves/x"));
}

// Another player's data folder takes the exported file in: what the import said and what is stored.
struct Elsewhere {
    // Both members are held by value, so they remain usable after the data path has been switched
    // back.
    LevelExchange::ImportReport report;
    std::vector<SandboxLevelData> levels;
};
// Switches the global data path for the length of the import and restores it before returning.
// Callers find their own data folder in place again, but must pass it in as dataDir.
Elsewhere ImportElsewhere(const std::string& dataDir, const std::string& exported, const std::string& fileName) {
    Paths::SetPersistentDataPath(dataDir + "/another machine");
    std::filesystem::copy_file(exported, LevelExchange::importPath() + "/" + fileName);
    // Braced initialisers are evaluated from left to right, so the import has finished before the
    // levels are listed. Swapping the members would read the list too early.
    Elsewhere there{LevelExchange::ImportAll(), PersistenData::ReadAllLevels()};
    Paths::SetPersistentDataPath(dataDir);
    return there;
}

TEST_F(LevelExchanges, ALevelExportedFromOneDataFolderIsImportedIntoAnother) {
    const SandboxLevelData level = Level("", "Travels", 3);
    const auto exported = LevelExchange::ExportLevel(level);
    ASSERT_TRUE(exported);
    const std::string other = world.dataDir() + "/another machine";
    const auto [report, levels] = ImportElsewhere(world.dataDir(), *exported, "_Travels.bwc");
    EXPECT_TRUE(report.failed.empty());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0], level);
    EXPECT_TRUE(FilesIn(other + "/import").empty());
}

TEST_F(LevelExchanges, AnImportedLevelArrivesUnsharedAndTheSharersOwnCopyKeepsItsMark) {
    // The level is stored with its mark before it is exported, so the sharer's folder has a marked
    // copy for the second half of the test.
    SandboxLevelData shared = Level("", "Starred", 2);
    shared.uploaded = true;
    ASSERT_TRUE(PersistenData::SaveLevelFile(shared));
    const auto exported = LevelExchange::ExportLevel(shared);
    ASSERT_TRUE(exported);

    // Another player takes it in: not shared by them.
    const auto [theirs, theirLevels] = ImportElsewhere(world.dataDir(), *exported, "_Starred.bwc");
    ASSERT_EQ(theirLevels.size(), 1u);
    EXPECT_FALSE(theirLevels[0].uploaded) << "stored without the sharer's mark";
    ASSERT_EQ(theirs.imported.size(), 1u);
    EXPECT_FALSE(theirs.imported[0].uploaded);
    // The expected level is the shared one with just the mark cleared. Any other difference after
    // the trip makes the comparison fail.
    SandboxLevelData unmarked = shared;
    unmarked.uploaded = false;
    EXPECT_EQ(theirLevels[0], unmarked) << "the level itself is the same";

    // The sharer takes their own file back in: the same level, still marked.
    std::filesystem::copy_file(*exported, LevelExchange::importPath() + "/_Starred.bwc");
    // The stored copy is marked and an import arrives unmarked, yet this must not count as a
    // clash. One level remains, and its mark is not overwritten.
    const auto own = LevelExchange::ImportAll();
    EXPECT_TRUE(own.failed.empty());
    const auto ownLevels = PersistenData::ReadAllLevels();
    ASSERT_EQ(ownLevels.size(), 1u);
    EXPECT_TRUE(ownLevels[0].uploaded);
}

}  // namespace
}  // namespace bw
