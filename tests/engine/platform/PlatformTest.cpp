#include "engine/platform/FileSystem.h"
#include "engine/platform/LocalDate.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace bw {
namespace {

using test::WorldTest;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

TEST(FilePatterns, MatchLikeAShell) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {{"level.bwc", "*.bwc", true},   {"level.bwc.tmp", "*.bwc", false}, {".bwc", "*.bwc", true},
                          {"a.BWC", "*.bwc", false},      {"abc", "a?c", true},             {"ac", "a?c", false},
                          {"anything", "*", true},        {"x", "", false},                 {"aXbXc", "a*b*c", true},
                          {"settings_.vkp", "settings_*.vkp", true}};
    for (const Case& c : cases) EXPECT_EQ(FileSystem::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST_F(WorldTest, FilesAreListedByPatternWithoutSubfolders) {
    const std::string dir = Paths::Combine(world.dataDir(), "custom_levels");
    ASSERT_TRUE(FileSystem::CreateDirectory(dir));
    ASSERT_TRUE(FileSystem::CreateDirectory(Paths::Combine(dir, "nested.bwc")));
    for (const char* name : {"b.bwc", "a.bwc", "notes.txt"}) FileSystem::WriteAtomic(Paths::Combine(dir, name), Bytes("x"));
    FileSystem::WriteAtomic(Paths::Combine(dir, "nested.bwc/c.bwc"), Bytes("x"));
    EXPECT_THAT(FileSystem::ListFiles(dir, "*.bwc"), ::testing::ElementsAre("a.bwc", "b.bwc"));
    EXPECT_TRUE(FileSystem::ListFiles(Paths::Combine(dir, "missing"), "*").empty());
}

TEST_F(WorldTest, WritingInPlaceKeepsAnOlderLongerTailWhileAtomicWritesReplaceTheFile) {
    const std::string path = Paths::Combine(world.dataDir(), "save.bin");
    ASSERT_TRUE(FileSystem::WriteInPlace(path, Bytes("0123456789")));
    ASSERT_TRUE(FileSystem::WriteInPlace(path, Bytes("abc")));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "abc3456789");

    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("xyz")));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "xyz");
    EXPECT_FALSE(FileSystem::Exists(path + ".tmp"));

    EXPECT_TRUE(FileSystem::Delete(path));
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::ReadAllBytes(path).has_value());
}

TEST_F(WorldTest, AnAtomicWriteThatCannotFinishLeavesTheOldFile) {
    const std::string path = Paths::Combine(world.dataDir(), "gamedata_.vkp");
    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("old save")));
    // A folder where the temporary file should go makes the write fail before the rename.
    ASSERT_TRUE(FileSystem::CreateDirectory(path + ".tmp"));
    EXPECT_FALSE(FileSystem::WriteAtomic(path, Bytes("new save")));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "old save");
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "gamedata_.vkp"));
}

TEST_F(WorldTest, PreferencesSurviveAReload) {
    PlayerPrefs::SetInt("bgm_switch", 1);
    PlayerPrefs::SetFloat("bgm_volume", 0.75f);
    PlayerPrefs::SetString("name\twith\nodd chars\\", "värde\t2");
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("bgm_switch"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("bgm_volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name\twith\nodd chars\\"), "värde\t2");
    EXPECT_EQ(PlayerPrefs::GetInt("bgm_volume", -1), -1) << "a key of another type reads as missing";
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);

    PlayerPrefs::DeleteKey("bgm_switch");
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("bgm_switch"));
    EXPECT_TRUE(PlayerPrefs::HasKey("bgm_volume"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("bgm_volume"));
}

TEST(DataFolder, ExplicitFolderThenEnvironment) {
    // Put the environment back afterwards: other tests in this process read it.
    struct Restore {
        std::optional<std::string> xdg, dir;
        static std::optional<std::string> Get(const char* n) {
            const char* v = std::getenv(n);
            return v ? std::optional<std::string>(v) : std::nullopt;
        }
        static void Put(const char* n, const std::optional<std::string>& v) {
            if (v) ::setenv(n, v->c_str(), 1);
            else ::unsetenv(n);
        }
        Restore() : xdg(Get("XDG_DATA_HOME")), dir(Get("BRAWLWOOD_DATA_DIR")) {}
        ~Restore() {
            Put("XDG_DATA_HOME", xdg);
            Put("BRAWLWOOD_DATA_DIR", dir);
            Paths::SetPersistentDataPath({});
        }
    } restore;
    ::setenv("BRAWLWOOD_DATA_DIR", "/tmp/bw-env", 1);
    Paths::SetPersistentDataPath({});
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/bw-env");
    Paths::SetPersistentDataPath("/tmp/bw-flag/");
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/bw-flag");
    ::unsetenv("BRAWLWOOD_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    Paths::SetPersistentDataPath({});
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/xdg/brawlwood");
    EXPECT_EQ(Paths::Combine("/a/", "saves"), "/a/saves");
}

TEST_F(WorldTest, DateCanBeFixedAndTheDeviceHasAName) {
    LocalDate::SetOverride(LocalDate{2026, 12, 29, 10, 30, 0});
    EXPECT_EQ(LocalDate::Now().year, 2026);
    EXPECT_EQ(LocalDate::Now().day, 29);
    LocalDate::SetOverride(std::nullopt);
    const LocalDate now = LocalDate::Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_FALSE(SystemInfo::graphicsDeviceName().empty());
}

}  // namespace
}  // namespace bw
