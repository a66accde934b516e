#include "engine/platform/FileSystem.h"
#include "engine/platform/LocalDate.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "support/HeadlessWorld.h"
#include "support/UnwritableFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

namespace bw {
namespace {

using test::WorldTest;

// The bytes are copied one for one with no terminator added, so what lands on disk is exactly as
// long as the text.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

// Names in `dir` that a write to `name` left behind.
std::vector<std::string> Leftovers(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        // A prefix test, so for "save.bin" it catches both "save.bin.tmp" and "save.bin.tmp.12.0"
        // but not "save.bin" itself. The directory is walked in no fixed order, which is why
        // callers only ask whether the result is empty.
        if (file.starts_with(name + ".tmp")) found.push_back(file);
    }
    return found;
}

TEST(FilePatterns, MatchLikeAShell) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The whole name has to match, so "level.bwc.tmp" fails "*.bwc". A star may stand for nothing,
    // as in ".bwc" and "settings_.vkp", while a question mark takes exactly one character, so "ac"
    // fails "a?c". Case counts, and an empty pattern does not match "x".
    const Case cases[] = {{"level.bwc", "*.bwc", true},   {"level.bwc.tmp", "*.bwc", false}, {".bwc", "*.bwc", true},
                          {"a.BWC", "*.bwc", false},      {"abc", "a?c", true},             {"ac", "a?c", false},
                          {"anything", "*", true},        {"x", "", false},                 {"aXbXc", "a*b*c", true},
                          {"settings_.vkp", "settings_*.vkp", true}};
    for (const Case& c : cases) EXPECT_EQ(FileSystem::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST_F(WorldTest, FilesAreListedByPatternWithoutSubfolders) {
    const std::string dir = Paths::Combine(world.dataDir(), "custom_levels");
    ASSERT_TRUE(FileSystem::CreateDirectory(dir));
    // The folder's own name fits "*.bwc", so only a check of the entry's type can keep it out of
    // the listing.
    ASSERT_TRUE(FileSystem::CreateDirectory(Paths::Combine(dir, "nested.bwc")));
    // "b.bwc" is created before "a.bwc", and ElementsAre compares positions, so the listing has to
    // be in name order and not in order of creation.
    for (const char* name : {"b.bwc", "a.bwc", "notes.txt"})
        ASSERT_TRUE(FileSystem::WriteAtomic(Paths::Combine(dir, name), Bytes("x")));
    ASSERT_TRUE(FileSystem::WriteAtomic(Paths::Combine(dir, "nested.bwc/c.bwc"), Bytes("x")));
    EXPECT_THAT(FileSystem::ListFiles(dir, "*.bwc"), ::testing::ElementsAre("a.bwc", "b.bwc"));
    EXPECT_TRUE(FileSystem::ListFiles(Paths::Combine(dir, "missing"), "*").empty());
}

TEST_F(WorldTest, WritingInPlaceKeepsAnOlderLongerTailWhileAtomicWritesReplaceTheFile) {
    const std::string path = Paths::Combine(world.dataDir(), "save.bin");
    ASSERT_TRUE(FileSystem::WriteInPlace(path, Bytes("0123456789")));
    // Three bytes go over the first three of ten and the file is not cut, so "abc" is followed by
    // the old "3456789".
    ASSERT_TRUE(FileSystem::WriteInPlace(path, Bytes("abc")));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "abc3456789");

    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("xyz")));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "xyz");
    EXPECT_TRUE(Leftovers(world.dataDir(), "save.bin").empty());

    EXPECT_TRUE(FileSystem::Delete(path));
    EXPECT_FALSE(FileSystem::Exists(path));
    // A missing file reads as no value, which keeps it distinct from a file that is there but
    // empty.
    EXPECT_FALSE(FileSystem::ReadAllBytes(path).has_value());
}

TEST_F(WorldTest, AnAtomicWriteThatCannotFinishLeavesTheOldFileAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string& dir)> spoil;  // the reason the write will give
    };
    const std::string dir = Paths::Combine(world.dataDir(), "saves");
    const std::string path = Paths::Combine(dir, "gamedata_.vkp");
    // Declared outside the lambda that fills it, so the folder stays unwritable until the write
    // has been tried. The loop resets it before it reads the folder again.
    std::optional<test::UnwritableFolder> unwritable;
    FileSystem::TemporaryNames names = &FileSystem::TemporaryName;
    const Case cases[] = {
        {"the folder cannot be written",
         [&](const std::string& folder) {
             unwritable.emplace(folder);
             return std::string(unwritable->reason());
         }},
        {"every temporary name is taken",
         [&](const std::string& folder) {
             // A folder already sits at the one name handed out, so each attempt to create a new
             // file there meets EEXIST. The name does not start with "gamedata_.vkp.tmp", so
             // Leftovers does not count it.
             const std::string taken = Paths::Combine(folder, "taken");
             std::filesystem::create_directory(taken);
             // The name is captured by value because the function outlives this lambda's local
             // string.
             names = [taken](const std::string&, int) { return taken; };
             return std::string(std::strerror(EEXIST));
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(FileSystem::CreateDirectory(dir));
        // The old save has to be in place before spoil runs, since afterwards the folder may
        // refuse any write.
        ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("old save")));
        const std::string reason = c.spoil(dir);
        const Status written = FileSystem::WriteAtomic(path, Bytes("new save"), names);
        unwritable.reset();
        names = &FileSystem::TemporaryName;
        EXPECT_FALSE(written) << c.what;
        EXPECT_NE(written.error().find(reason), std::string::npos) << c.what << ": " << written.error();
        EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "old save") << c.what;
        EXPECT_TRUE(Leftovers(dir, "gamedata_.vkp").empty()) << c.what;
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "gamedata_.vkp")) << c.what;
    }

    // A folder where the file should go: the rename fails, and the folder keeps what it holds.
    const std::string occupied = Paths::Combine(dir, "settings_.vkp");
    ASSERT_TRUE(FileSystem::CreateDirectory(occupied));
    ASSERT_TRUE(FileSystem::WriteAtomic(Paths::Combine(occupied, "inside"), Bytes("kept")));
    // A plain file cannot be renamed over a folder, which gives EISDIR. By then the temporary file
    // has been written, so the check on leftovers below shows that it is removed again.
    const Status written = FileSystem::WriteAtomic(occupied, Bytes("new settings"));
    EXPECT_FALSE(written);
    EXPECT_NE(written.error().find(std::strerror(EISDIR)), std::string::npos) << written.error();
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(Paths::Combine(occupied, "inside"))), "kept");
    EXPECT_TRUE(Leftovers(dir, "settings_.vkp").empty());
}

TEST_F(WorldTest, AnAtomicWriteNeverGoesThroughALinkPlantedAtATemporaryName) {
    const std::string dir = world.dataDir();
    const std::string path = Paths::Combine(dir, "gamedata_.vkp");
    // The links all point at this file, so a write that followed one of them would show up as
    // changed text here.
    const std::string outside = Paths::Combine(dir, "outside.txt");
    ASSERT_TRUE(FileSystem::WriteAtomic(outside, Bytes("not the game's")));
    // The name older versions used, and names a planter could guess from the process id.
    std::vector<std::string> planted = {path + ".tmp"};
    for (int n = 0; n < 4; ++n)
        planted.push_back(path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n));
    for (const std::string& link : planted) std::filesystem::create_symlink(outside, link);

    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("new save")));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "new save");
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(outside)), "not the game's");

    // Even under a name that is known in advance, a link there is passed over, not written through.
    const FileSystem::TemporaryNames guessable = [&](const std::string& target, int attempt) {
        // Attempts 0 to 4 land on the five planted links and attempt 5 is the first to give a free
        // name, so the write must keep trying at least that far.
        return attempt < static_cast<int>(planted.size()) ? planted[static_cast<size_t>(attempt)] : target + ".free";
    };
    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("newer save"), guessable));
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(path)), "newer save");
    EXPECT_EQ(Text(*FileSystem::ReadAllBytes(outside)), "not the game's");
    // The links are still there, so the write skipped them and did not delete them to make room.
    for (const std::string& link : planted) EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;

    // The names made for a file sit beside it and never repeat.
    const std::string first = FileSystem::TemporaryName(path, 0);
    EXPECT_TRUE(first.starts_with(path + ".tmp.")) << first;
    // The same target and the same attempt number still give another name, so uniqueness cannot
    // rest on the attempt number.
    EXPECT_NE(FileSystem::TemporaryName(path, 0), first);
}

TEST_F(WorldTest, TemporaryFilesOfAKilledSaveAreClearedByTheNextOne) {
    const std::string path = Paths::Combine(world.dataDir(), "gamedata_.vkp");
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it copied from the test process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child keeps its process id and would still seem to exist.
    // Only after this does the id in the name below belong to no process.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = path + ".tmp." + std::to_string(child) + ".0.0.0123456789abcdef";
    const std::string running = path + ".tmp.1.0.0.0123456789abcdef";  // another process that still runs
    const std::string other = Paths::Combine(world.dataDir(), "settings_.vkp.tmp." + std::to_string(child) + ".0.0.0");
    for (const std::string& leftover : {dead, running, other})
        ASSERT_TRUE(FileSystem::WriteInPlace(leftover, Bytes("half")));

    ASSERT_TRUE(FileSystem::WriteAtomic(path, Bytes("save")));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's leftovers wait for that file's next save";
}

TEST_F(WorldTest, AFolderThatCannotBeCreatedIsReportedWithTheReason) {
    const std::string file = Paths::Combine(world.dataDir(), "a-file");
    ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("x")));
    // A plain file stands where a parent folder is needed, so the system answers ENOTDIR.
    EXPECT_FALSE(FileSystem::CreateDirectory(Paths::Combine(file, "saves")));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, std::strerror(ENOTDIR)));
    // "Success" is the text for error number 0, and finding it would mean the reason was lost
    // before the message was built.
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, "Success"));
}

TEST_F(WorldTest, OnlyRegularFilesAreReadAndNothingElseIsWaitedOn) {
    const std::string dir = world.dataDir();
    const std::string pipe = Paths::Combine(dir, "gamedata_.vkp");
    // Opening a pipe to read normally blocks until someone opens it to write. Nobody does here, so
    // a reader that waited would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, dir}) {
        const auto read = FileSystem::ReadRegularFile(path, 1024);
        EXPECT_FALSE(read) << path;
        EXPECT_NE(read.error().find("not a regular file"), std::string::npos) << read.error();
        EXPECT_FALSE(FileSystem::ReadAllBytes(path).has_value()) << path;
    }
    const std::string file = Paths::Combine(dir, "level.bwc");
    ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("0123456789")));
    // The second argument caps the bytes read: a longer file gives its first four bytes and not an
    // error.
    EXPECT_EQ(Text(*FileSystem::ReadRegularFile(file, 4)), "0123");
    EXPECT_FALSE(FileSystem::ReadRegularFile(Paths::Combine(dir, "missing"), 4));
}

TEST_F(WorldTest, PreferencesSurviveAReload) {
    PlayerPrefs::SetInt("bgm_switch", 1);
    PlayerPrefs::SetFloat("bgm_volume", 0.75f);
    // Tab, newline and backslash in a key, and a tab and a non-ASCII letter in a value, must all
    // come back unchanged after the reload.
    PlayerPrefs::SetString("name\twith\nodd chars\\", "värde\t2");
    // Drops what is held in memory, so the values below have to come from storage.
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
        // No value means the variable was unset, which Put restores with unsetenv; an empty string
        // would be a different state.
        std::optional<std::string> xdg, dir;
        static std::optional<std::string> Get(const char* n) {
            const char* v = std::getenv(n);
            // Copied at once, because a later setenv may invalidate the pointer getenv returned.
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
            // Comes after both variables are back, because an empty path hands the choice of
            // folder to the environment again.
            Paths::SetPersistentDataPath({});
        }
    } restore;
    ::setenv("BRAWLWOOD_DATA_DIR", "/tmp/bw-env", 1);
    Paths::SetPersistentDataPath({});
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/bw-env");
    // The variable is still set here, so this shows that the explicit folder wins over it. The
    // trailing slash is dropped.
    Paths::SetPersistentDataPath("/tmp/bw-flag/");
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/bw-flag");
    ::unsetenv("BRAWLWOOD_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // Clears the explicit folder, which would otherwise still win over the environment.
    Paths::SetPersistentDataPath({});
    // The shared data home gets a subfolder of the game's own, while BRAWLWOOD_DATA_DIR above was
    // used as it stood.
    EXPECT_EQ(Paths::persistentDataPath(), "/tmp/xdg/brawlwood");
    EXPECT_EQ(Paths::Combine("/a/", "saves"), "/a/saves");
}

TEST_F(WorldTest, DateCanBeFixedAndTheDeviceHasAName) {
    LocalDate::SetOverride(LocalDate{2026, 12, 29, 10, 30, 0});
    EXPECT_EQ(LocalDate::Now().year, 2026);
    EXPECT_EQ(LocalDate::Now().day, 29);
    // Lifts the override so that the real clock is read again, here and in later tests of this
    // process.
    LocalDate::SetOverride(std::nullopt);
    const LocalDate now = LocalDate::Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_FALSE(SystemInfo::graphicsDeviceName().empty());
}

TEST(SystemInfoTest, ReadsThisProcesssMemoryFigures) {
    const long resident = SystemInfo::processStatusKb("VmRSS");
    const long peak = SystemInfo::processStatusKb("VmHWM");
    EXPECT_GT(resident, 0);
    EXPECT_GE(peak, resident) << "the peak is never below what is resident now";
    // Touching 64 MB more raises the peak by about that much.
    std::vector<char> block(64u << 20, 1);
    // The block is 65536 KB and the check asks for 61440, leaving 4096 KB of slack. Filling it
    // with ones writes to its pages, which makes them resident. The base is the earlier resident
    // size and not the earlier peak, since a higher old peak could absorb part of the growth.
    EXPECT_GE(SystemInfo::processStatusKb("VmHWM"), resident + (60 << 10));
    // Reading the block after the measurement keeps it in use, so the allocation cannot be dropped
    // as dead.
    EXPECT_EQ(block[block.size() / 2], 1);
    // "VmRS" and "Vm" are beginnings of real field names, so a lookup by prefix alone would
    // wrongly find a figure for them.
    for (const char* field : {"VmRS", "Vm", "", "NoSuchField"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(SystemInfo::processStatusKb(field), -1) << "only a whole field name matches";
    }
}

}  // namespace
}  // namespace bw
