#include "game/persistence/PersistenData.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Color.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/MessageFeed.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/localization/Language.h"
#include "game/persistence/LoadingIndicator.h"
#include "game/persistence/SaveFormat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace bw {

namespace {

const bool g_reset = StaticReset::Register("PersistenData", [] { PersistenData::ResetStatics(); });

std::string Folder(std::string_view name) {
    std::string path = Paths::Combine(Paths::persistentDataPath(), std::string(name));
    if (!FileSystem::DirectoryExists(path)) FileSystem::CreateDirectory(path);
    return path;
}

bool SameContent(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// A file the game could not accept is copied beside itself before the next save replaces it, so
// one bad read never destroys the player's data. Earlier copies are kept; a copy already made of
// the same bytes is not made again. When no copy can be made (a full disk) the file itself is moved
// aside: the game then reads defaults without it, as it does already.
void KeepAside(const std::string& path) {
    constexpr int kMaxCopies = 100;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::string copy = path + ".rejected" + (n == 1 ? std::string() : "." + std::to_string(n));
        if (FileSystem::Exists(copy)) {
            if (SameContent(path, copy)) return;
            continue;
        }
        std::error_code ec;
        std::filesystem::copy_file(path, copy, ec);
        if (!ec) {
            Debug::LogWarningf("{} was kept aside as {}", path, copy);
        } else if (FileSystem::Rename(path, copy)) {
            Debug::LogWarningf("{} could not be copied ({}) and was moved aside as {}", path, ec.message(), copy);
        } else {
            Debug::LogErrorf("{} could not be kept aside as {}: {}", path, copy, ec.message());
        }
        return;
    }
    Debug::LogErrorf("{} was not kept aside: {} rejected copies are there already", path, kMaxCopies);
}

// What char.IsWhiteSpace calls white space.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters that Linux, macOS or Windows refuse in a file name (the backslash is judged on its own).
bool IsForbiddenInFileName(char32_t c) {
    switch (c) {
        case U'"':
        case U'*':
        case U'/':
        case U':':
        case U'<':
        case U'>':
        case U'?':
        case U'|':
            return true;
        default:
            return c < 0x20;
    }
}

}  // namespace

PersistenData* PersistenData::instance() {
    (void)g_reset;
    if (_instance) return _instance.get();
    _instance = World::TryCurrent() ? FindObjectOfType<PersistenData>() : nullptr;
    if (!_instance) Debug::LogError("PersistenData script not added to scene!");
    return _instance.get();
}

void PersistenData::Awake() {
    // The first service lives on with its data; one that arrives with a later scene is a duplicate.
    if (_instance && _instance.get() != this) {
        Destroy(this);
        return;
    }
    _instance = this;
}

void PersistenData::ResetStatics() {
    _instance = nullptr;
    gameData.reset();
    settings.reset();
    myAnimals.clear();
    onlineUsername.clear();
    ID = 0;
    savePending = false;
    saveFailure.clear();
}

// ---- paths and names

std::string PersistenData::DataFolder(std::string_view name) { return Folder(name); }
std::string PersistenData::persistentPath() { return Folder("saves"); }
std::string PersistenData::sandboxPath() { return Folder("custom_levels"); }
std::string PersistenData::settingFilename() { return "settings_" + removeSpecialChar(onlineUsername) + ".vkp"; }
std::string PersistenData::gamedataFilename() { return "gamedata_" + removeSpecialChar(onlineUsername) + ".vkp"; }

std::string PersistenData::removeSpecialChar(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (std::string_view("/\\\n\t*|\"<>").find(c) == std::string_view::npos) out += c;
    }
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

// ---- the records

SavedSettings PersistenData::ReadSavedSettings() {
    const std::string name = settingFilename();
    Debug::Log(name);
    const std::string path = Paths::Combine(persistentPath(), name);
    if (!FileSystem::Exists(path)) {
        Debug::Log(name + "不存在");
        return SavedSettings{};
    }
    Debug::Log(name + "已存在");
    auto read = SaveFormat::ReadRecord<SavedSettings>(path);
    if (read) return std::move(read).value();
    Debug::LogWarningf("{} cannot be read ({}); default settings are used", path, read.error());
    KeepAside(path);
    return SavedSettings{};
}

GameData PersistenData::ReadGameData() {
    const std::string path = Paths::Combine(persistentPath(), gamedataFilename());
    if (!FileSystem::Exists(path)) return GameData{};
    auto read = ReadProgressFile(path);
    if (read) {
        GameData data = std::move(read).value();
        for (const std::string& change : data.ClampToRanges()) {
            Debug::LogWarningf("{} holds a value outside the game's range, corrected ({})", path, change);
        }
        return data;
    }
    Debug::LogWarningf("{} is rejected: {}", path, read.error());
    KeepAside(path);
    MessageFeed::AddLasting(Language::CorruptedFileMessage(), Color::red);
    return GameData{};
}

Result<GameData> PersistenData::ReadProgressFile(const std::string& path) {
    auto read = SaveFormat::ReadRecord<GameData>(path);
    if (!read) return read;
    if (read->isValidationSTR()) {
        return Fail("its digest " + read->validationSTR + " is not the digest of its owned animals, " +
                    read->calculatedValidationSTR());
    }
    if (auto animals = read->GetMyAnimals(); !animals)
        return Fail("its owned animals cannot be unpacked: " + animals.error());
    return read;
}

bool PersistenData::SaveData() {
    PrepareGameData();
    const Status settingsSaved = WriteSettings();
    const Status progressSaved = WriteGameData();
    return SavePointDone(!settingsSaved ? settingsSaved : progressSaved);
}

void PersistenData::PrepareGameData() {
    if (gameData) gameData->SetSteamAchievement();
}

bool PersistenData::SaveSettings() {
    // Only a full save brings back the progress an earlier save point could not write.
    if (savePending) return SaveData();
    return SavePointDone(WriteSettings());
}

bool PersistenData::SaveGameData() {
    if (savePending) return SaveData();
    return SavePointDone(WriteGameData());
}

Status PersistenData::WriteSettings() {
    if (!settings) {
        Debug::LogError("The settings are not loaded; there is nothing to save");
        return Fail("the settings are not loaded");
    }
    const Status saved = SaveFormat::WriteFile(Paths::Combine(persistentPath(), settingFilename()), settings->ToNrbf());
    return saved ? saved : Fail(settingFilename() + ": " + saved.error());
}

Status PersistenData::WriteGameData() {
    if (!gameData) {
        Debug::LogError("The progress is not loaded; there is nothing to save");
        return Fail("the progress is not loaded");
    }
    gameData->SetSteamAchievement();
    const Status saved =
        SaveFormat::WriteFile(Paths::Combine(persistentPath(), gamedataFilename()), gameData->ToNrbf());
    return saved ? saved : Fail(gamedataFilename() + ": " + saved.error());
}

bool PersistenData::SavePointDone(const Status& saved) {
    if (saved) {
        savePending = false;
        saveFailure.clear();
        return true;
    }
    savePending = true;
    saveFailure = saved.error();
    // Once on screen is enough: save points can come close together (a scene change, the pause menu).
    const std::string message = Language::SaveFailedMessage();
    const std::vector<ColorMess>& feed = MessageFeed::messages();
    const bool shown =
        std::any_of(feed.begin(), feed.end(), [&](const ColorMess& m) { return m.mess == message && !m.IsOver(); });
    if (!shown) MessageFeed::Add(message, Color::red);
    return false;
}

// ---- routines

Routine PersistenData::LoadAll() {
    settings = ReadSavedSettings();
    co_await LoadGameData();
}

Routine PersistenData::LoadGameData() {
    gameData = ReadGameData();
    auto animals = gameData->GetMyAnimals();  // a rejected list never gets here: the read checked it
    myAnimals = animals ? std::move(animals).value() : std::vector<AnimalInfoData>{};
    // Settings and progress are two files, so a save cut short between them can leave a deployment
    // of animals the progress does not own; only those places go, the rest of the army stays.
    if (settings && settings->DropUnownedUnits())
        Debug::LogWarning("The saved army deployed animals that are not owned; they were taken out of it");
    if (gameData->isNewPlayer) gameData->isNewPlayer = false;
    EventManager::InvokByMethodName("MoneyUpdated");
    co_return;
}

Routine PersistenData::SaveWithLoading(bool showLoading, std::vector<std::string> /*texts*/) {
    // The indicator is looked up again after each wait: the scene that provided it may have gone.
    if (showLoading) {
        while (LoadingIndicator* indicator = GameService<LoadingIndicator>()) {
            if (!indicator->IsLoading()) break;
            co_await NextFrame();
        }
        if (LoadingIndicator* indicator = GameService<LoadingIndicator>()) indicator->StartLoading();
    }
    SaveData();
    if (showLoading) {
        if (LoadingIndicator* indicator = GameService<LoadingIndicator>()) indicator->LoadingFinish();
    }
}

// ---- the SP balance

void PersistenData::AddSPMoneyCount(int32_t count) {
    if (!gameData) {
        Debug::LogWarningf("The SP cannot change by {}: the progress is not loaded", count);
        return;
    }
    // Widened so that a large gain cannot wrap a balance round to a negative one.
    const int64_t balance = static_cast<int64_t>(gameData->SP) + count;
    gameData->SP = static_cast<int32_t>(std::clamp<int64_t>(balance, 0, std::numeric_limits<int32_t>::max()));
    EventManager::InvokByMethodName("MoneyUpdated");
}

// ---- owned animals

bool PersistenData::AddAnimalData(int32_t bodyID, int32_t headID) {
    const auto it = std::find_if(myAnimals.begin(), myAnimals.end(),
                                 [&](const AnimalInfoData& a) { return a.bodyID() == bodyID && a.headID() == headID; });
    if (it != myAnimals.end()) {
        ++it->_count;
    } else {
        myAnimals.emplace_back(bodyID, headID, 1);
    }
    return true;
}

bool PersistenData::RemoveAnimalData(int32_t bodyID, int32_t headID) {
    const auto it = std::find_if(myAnimals.begin(), myAnimals.end(),
                                 [&](const AnimalInfoData& a) { return a.bodyID() == bodyID && a.headID() == headID; });
    if (it == myAnimals.end()) return false;
    if (--it->_count <= 0) myAnimals.erase(it);
    return true;
}

int32_t PersistenData::CountOwned(animalName body, animalName head) {
    return CountOwned(static_cast<int32_t>(body), static_cast<int32_t>(head));
}

int32_t PersistenData::CountOwned(int32_t bodyID, int32_t headID) {
    int64_t count = 0;
    for (const AnimalInfoData& a : myAnimals) {
        if (a.bodyID() == bodyID && a.headID() == headID) count += a._count;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

// ---- custom level files

bool PersistenData::IsOneFileName(std::string_view fileName) {
    // One path component on every system: no separator of any of them, nothing that names a folder.
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> PersistenData::LevelFilePath(std::string_view fileName) {
    if (!IsOneFileName(fileName)) {
        Debug::LogErrorf("The level file name \"{}\" would not stay in the custom_levels folder; refused", fileName);
        return std::nullopt;
    }
    return Paths::Combine(sandboxPath(), std::string(fileName));
}

bool PersistenData::SaveLevelFile(const SandboxLevelData& level) {
    // A level made here must be a file that can be copied to any system.
    const std::string fileName = level.fileName();
    if (!IsValidLevelName(level.levelName) || !IsValidLevelName(fileName)) {
        Debug::LogErrorf("\"{}\" is not a valid level file name; the level is not saved", fileName);
        return false;
    }
    // Nothing is written that the game would refuse to read back.
    if (auto problem = level.SizeProblem()) {
        Debug::LogErrorf("The level \"{}\" is not saved: {}", level.levelName, *problem);
        return false;
    }
    const auto path = LevelFilePath(fileName);
    return path && SaveFormat::WriteFile(*path, level.ToNrbf());
}

std::optional<SandboxLevelData> PersistenData::ReadLevelFile(const std::string& path) {
    if (!FileSystem::Exists(path)) {
        Debug::Log("File " + path + " doesn't exist!");
        return std::nullopt;
    }
    auto level = ReadLevelRecord(path);
    if (!level) {
        Debug::LogWarningf("The level file {} cannot be read: {}", path, level.error());
        return std::nullopt;
    }
    return std::move(level).value();
}

Result<SandboxLevelData> PersistenData::ReadLevelRecord(const std::string& path) {
    if (!FileSystem::Exists(path)) return Fail("there is no such file");
    return SaveFormat::ReadRecord<SandboxLevelData>(path);
}

bool PersistenData::DeleteLevelFile(std::string_view fileName) {
    const auto path = LevelFilePath(fileName);
    return path && FileSystem::Exists(*path) && FileSystem::Delete(*path);
}

std::vector<SandboxLevelData> PersistenData::ReadAllLevels() {
    const std::string folder = sandboxPath();
    std::vector<SandboxLevelData> levels;
    for (const std::string& name : FileSystem::ListFiles(folder, "*.bwc")) {
        if (auto level = ReadLevelFile(Paths::Combine(folder, name))) levels.push_back(std::move(*level));
    }
    return levels;
}

bool PersistenData::IsValidLevelName(std::string_view text) {
    std::u32string name = DecodeUtf8(text);
    if (std::all_of(name.begin(), name.end(), IsWhiteSpace)) return false;  // also the empty text
    if (name.size() > 1 && name[1] == U':') {
        const char32_t drive = name[0] | 0x20;
        if (name.size() < 4 || drive < U'a' || drive > U'z' || name[2] != U'\\') return false;
        name.erase(0, 3);
    }
    if (name.starts_with(U"\\\\")) name.erase(0, 1);
    if (name.empty() || name.back() == U'\\' || IsWhiteSpace(name.front()) || IsWhiteSpace(name.back()) ||
        name.find(U"\\\\") != std::u32string::npos) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), IsForbiddenInFileName);
}

}  // namespace bw
