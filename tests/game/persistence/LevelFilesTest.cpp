// Custom level files in the custom_levels folder: saving, listing, reading, deleting, and the
// level-name test that keeps every name a file name on Linux, macOS and Windows alike.
#include "engine/core/Debug.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bw {
namespace {

using LevelFiles = test::SaveTestWorld;

// Wave w holds the single pair {w, w+1}, so the waves differ from one another and a whole-level
// comparison notices a lost or reordered one.
SandboxLevelData Level(std::string author, std::string name, int waves) {
    std::vector<Ondata> list;
    for (int w = 0; w < waves; ++w) list.push_back(Ondata{{{w, w + 1}}, ArmyPlaceType::spear});
    return SandboxLevelData(std::move(author), 0, std::move(name), "03/07/2025", PlacerStateType::castle, 2, list);
}

TEST_F(LevelFiles, ALevelFromTheEditorIsStoredUnderItsNameAndReadBackWhole) {
    const SandboxLevelData level = Level("", "Forest Fight", 3);
    ASSERT_TRUE(PersistenData::SaveLevelFile(level));
    // An empty author leaves just the separating underscore in front of the level name.
    const std::string path = LevelsDir() + "/_Forest Fight.bwc";
    ASSERT_TRUE(FileExists(path));
    const auto read = PersistenData::ReadLevelFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, level);
}

// Both levels map to the file "_Twins.bwc". The wave counts, 1 and then 4, tell which of them is
// on disk.
TEST_F(LevelFiles, ASecondLevelOfTheSameAuthorAndNameReplacesTheFirst) {
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Twins", 1)));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Twins", 4)));
    const auto levels = PersistenData::ReadAllLevels();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].ondate.size(), 4u);
}

// The decoys are full copies of a good level, so they would be listed if the choice went by
// content. They differ in extension or in lying one folder deeper.
TEST_F(LevelFiles, OnlyLevelFilesOfTheFolderItselfAreListedAndBrokenOnesAreSkipped) {
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "One", 1)));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Two", 2)));
    const std::string folder = LevelsDir();
    std::filesystem::copy_file(folder + "/_One.bwc", folder + "/_One.bwc.bak");
    std::filesystem::copy_file(folder + "/_One.bwc", folder + "/notes.txt");
    std::filesystem::create_directories(folder + "/sub");
    std::filesystem::copy_file(folder + "/_One.bwc", folder + "/sub/_Three.bwc");
    // This one has the right extension and place, so it is opened. Its failure costs a warning and
    // must not stop the remaining files from being listed.
    WriteBytes(folder + "/_Broken.bwc", {0x00, 0x01, 0x02});

    std::vector<std::string> names;
    for (const SandboxLevelData& level : PersistenData::ReadAllLevels()) names.push_back(level.levelName);
    // Listing order follows the folder, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "_Broken.bwc"));
}

// Absence is an empty result plus a log line with the full path. The caller gets no exception and
// no default level.
TEST_F(LevelFiles, AMissingFileIsReportedAndReadsAsNothing) {
    const std::string path = LevelsDir() + "/_Nowhere.bwc";
    EXPECT_FALSE(PersistenData::ReadLevelFile(path).has_value());
    EXPECT_TRUE(world.log().Contains("File " + path + " doesn't exist!"));
}

TEST_F(LevelFiles, DeletingRemovesTheNamedFileOnly) {
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Gone", 1)));
    ASSERT_TRUE(PersistenData::SaveLevelFile(Level("", "Kept", 1)));
    EXPECT_TRUE(PersistenData::DeleteLevelFile("_Gone.bwc"));
    EXPECT_FALSE(FileExists(LevelsDir() + "/_Gone.bwc"));
    EXPECT_TRUE(FileExists(LevelsDir() + "/_Kept.bwc"));
    // The return value tells whether a file was removed, so deleting the same name twice gives
    // true and then false.
    EXPECT_FALSE(PersistenData::DeleteLevelFile("_Gone.bwc")) << "nothing left to delete";

    // A shared level may carry a name this system allows but others do not; it can still be removed.
    WriteBytes(LevelsDir() + "/Bob_What?.bwc", {1});
    // Deleting applies a looser test than saving: the name has to stay inside the folder but need
    // not be portable. The content, a single byte here, does not have to be a level either.
    EXPECT_TRUE(PersistenData::DeleteLevelFile("Bob_What?.bwc"));
    EXPECT_FALSE(FileExists(LevelsDir() + "/Bob_What?.bwc"));
}

TEST_F(LevelFiles, ALevelAskingForMoreUnitsThanTheLimitsIsRefusedWithTheReason) {
    struct SizeCase {
        int waves;
        int perWave;
        const char* refusal;  // empty: the level is read
    };
    // The first two rows sit exactly on the limits: 1000 waves of 10 make 10000 enemies, and one
    // wave has 5000. Each later row breaks a single limit; 3 waves of 4000 stay under 5000 per
    // wave but total 12000.
    const SizeCase cases[] = {
        {SandboxLevelData::maxWaves, SandboxLevelData::maxEnemies / SandboxLevelData::maxWaves, ""},
        {1, SandboxLevelData::maxEnemiesPerWave, ""},
        {SandboxLevelData::maxWaves + 1, 1, "1001 waves; a level may have at most 1000"},
        {1, SandboxLevelData::maxEnemiesPerWave + 1, "wave 1 has 5001 enemies; a wave may have at most 5000"},
        {3, 4000, "12000 enemies in all; a level may have at most 10000"},
    };
    for (const SizeCase& c : cases) {
        SandboxLevelData level("", 0, "Crowd", "03/07/2025", PlacerStateType::desert, -1,
                               std::vector<Ondata>(static_cast<size_t>(c.waves),
                                                   Ondata{std::vector<Animal>(static_cast<size_t>(c.perWave), {1, 1}),
                                                          ArmyPlaceType::circle}));
        const std::string what = std::to_string(c.waves) + " waves of " + std::to_string(c.perWave);
        // The path a save of this level would use, so the SaveLevelFile calls below write to the
        // same file.
        const std::string path = PersistenData::sandboxPath() + "/_Crowd.bwc";
        // Written as a file from elsewhere would be: the game itself refuses to save it.
        ASSERT_TRUE(SaveFormat::WriteFile(path, level.ToNrbf())) << what;
        const auto read = PersistenData::ReadLevelFile(path);
        if (std::string(c.refusal).empty()) {
            ASSERT_TRUE(read.has_value()) << what;
            EXPECT_EQ(read->ondate.size(), static_cast<size_t>(c.waves)) << what;
            // A level that may be read may also be saved: both directions apply the same limits.
            EXPECT_TRUE(PersistenData::SaveLevelFile(level)) << what;
            continue;
        }
        EXPECT_FALSE(read.has_value()) << what;
        // The log is not cleared between cases. The refusal texts differ from case to case, so an
        // earlier line cannot satisfy a later check.
        EXPECT_TRUE(world.log().Contains(LogLevel::Warning, c.refusal)) << what;
        // Removed first so that the last check of the loop can tell whether the refused save wrote
        // anything.
        ASSERT_TRUE(PersistenData::DeleteLevelFile("_Crowd.bwc"));
        EXPECT_FALSE(PersistenData::SaveLevelFile(level)) << what;
        // The same reason is an error when saving and a warning when reading.
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.refusal)) << what;
        EXPECT_FALSE(FileExists(path)) << what;
    }
}

TEST_F(LevelFiles, NamesThatWouldLeaveTheLevelsFolderAreRefused) {
    // A file the level folder's parent holds, that a crafted author or name would reach.
    const std::string outside = world.dataDir() + "/saves/settings_.vkp";
    std::filesystem::create_directories(world.dataDir() + "/saves");
    WriteBytes(outside, {1, 2, 3});
    // The author is the front part of the file name, so path parts in it would lead out of the
    // folder just as those in a level name would. Backslashes and a drive prefix are refused on
    // each system, not just on Windows.
    for (const char* author : {"../saves/settings", "..\\saves\\x", "a/b", "C:\\x"}) {
        EXPECT_FALSE(PersistenData::SaveLevelFile(Level(author, "Name", 1))) << author;
    }
    for (const char* name : {"../../saves/settings_.vkp", "..", "sub/x.bwc", "x\\y.bwc", "C:\\temp\\x.bwc", ""}) {
        EXPECT_FALSE(PersistenData::DeleteLevelFile(name)) << name;
        // The path lookup refuses the same names as the deletion, including the empty one, and
        // gives no path at all.
        EXPECT_FALSE(PersistenData::LevelFilePath(name).has_value()) << name;
    }
    EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "would not stay in the custom_levels folder"));
    std::vector<std::string> listed;
    // Walks the whole data folder, because a stray file could land outside custom_levels.
    // Directories are left out, since creating one is not counted as writing a file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world.dataDir())) {
        if (entry.is_regular_file()) listed.push_back(entry.path().lexically_relative(world.dataDir()).string());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"saves/settings_.vkp"})) << "nothing was written anywhere";
}

// The level name is tested by itself. Joined to its empty author, " Leading" would give "_
// Leading.bwc", where the space no longer leads, so testing the file name alone would let it
// through.
TEST_F(LevelFiles, ALevelWhoseNameFailsTheTestIsNotSaved) {
    EXPECT_FALSE(PersistenData::SaveLevelFile(Level("", " Leading", 1)));
    EXPECT_FALSE(PersistenData::SaveLevelFile(Level("", "What?", 1)));
    EXPECT_TRUE(PersistenData::ReadAllLevels().empty());
}

TEST_F(LevelFiles, TheLevelNameTestAcceptsPortableNamesOnly) {
    struct Case {
        const char* name;
        bool valid;
    };
    // Backslashes are doubled by C++ escaping: "C:\\levels" is C:\levels, and "a\\b" has one
    // backslash. The control-character rows are split into two literals because a hex escape would
    // otherwise take the following b as another digit.
    const Case cases[] = {
        {"Forest Fight", true},
        {"x", true},
        {"Dragons' Den #2 (hard)", true},
        {"Битва", true},
        {"森の戦い", true},
        {"C:\\levels", true},  // a drive prefix is allowed and dropped
        {"\\\\server", true},  // so is a leading double backslash, to one
        {"a\\b", true},
        {"", false},
        {"   ", false},
        {"\t\n", false},
        {"\u3000", false},  // ideographic space is white space too
        {" Leading", false},
        {"Trailing ", false},
        {"Ends with\\", false},
        {"a\\\\b", false},
        {"1:\\x", false},  // not a drive letter
        {"C:x", false},
        {"C:\\", false},    // too short
        {"C:\\ x", false},  // white space after the prefix
        {"a/b", false},
        {"a:b", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\x01"
         "b",
         false},
        {"a\x1f"
         "b",
         false},
    };
    // The failing name is printed in quotes, which makes leading and trailing white space visible
    // in the message.
    for (const Case& c : cases) EXPECT_EQ(PersistenData::IsValidLevelName(c.name), c.valid) << '"' << c.name << '"';
}

}  // namespace
}  // namespace bw
