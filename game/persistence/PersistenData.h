// The storage service: owner of the loaded progress and settings records and of the owned-animal
// list; reads and writes the save files, rejects a progress file whose digest does not match, and
// stores, lists, reads and deletes custom level files. Its data is class-wide and outlives scenes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/serialization/Result.h"
#include "game/catalogue/animalName.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SavedSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class PersistenData : public Component {
public:
    // The live service; searched for in the loaded scenes when none is known (null, logged, if absent).
    static PersistenData* instance();

    // Empty until LoadAll has run.
    static inline std::optional<GameData> gameData;
    static inline std::optional<SavedSettings> settings;
    // One entry per body/head pair, in the order they were acquired.
    static inline std::vector<AnimalInfoData> myAnimals;
    // The local player has no online identity; both still take part in file names and level records.
    static inline std::string onlineUsername;
    static inline uint64_t ID = 0;

    // The "saves" and "custom_levels" folders below the persistent data folder, created when asked for.
    static std::string persistentPath();
    // A folder below the persistent data folder, created when asked for.
    static std::string DataFolder(std::string_view name);
    static std::string sandboxPath();
    static std::string settingFilename();
    static std::string gamedataFilename();
    // Removes / \ line feed, tab, * | " < >, then one trailing '.'.
    static std::string removeSpecialChar(std::string_view text);

    // A missing or undecodable file reads as defaults; a rejected progress file (wrong digest,
    // undecodable, damaged packed list) is kept aside and the player is told. A default progress
    // record empties myAnimals.
    static SavedSettings ReadSavedSettings();
    static GameData ReadGameData();
    // The record of a progress file when the game accepts it (it decodes, its digest matches and its
    // owned list unpacks); otherwise why not.
    static Result<GameData> ReadProgressFile(const std::string& path);

    // The full save: the progress is readied, then both files are written. False (logged) if a
    // record is not loaded or a file cannot be written; the previous file then stays as it was,
    // the player is told in red, and the save stays pending.
    static bool SaveData();
    static void PrepareGameData();
    // While a save is pending, each of these is a full save: every save point tries again.
    static bool SaveSettings();
    static bool SaveGameData();
    // Set when a save point could not write both records; cleared by the next one that does.
    static inline bool savePending = false;
    // Why the latest save point failed; empty once one has gone through.
    static inline std::string saveFailure;

    // settings, then LoadGameData, waited for.
    Routine LoadAll();
    // gameData and myAnimals from the progress file in one step, then "MoneyUpdated". A loaded
    // deployment keeps only the animals the progress owns.
    Routine LoadGameData();
    // The full save, shown with the loading indicator when asked (after any one already shown).
    Routine SaveWithLoading(bool showLoading, std::vector<std::string> texts = {});

    // Adds `count` (negative to spend) to the SP balance, kept within 0 and the largest 32-bit value,
    // then raises "MoneyUpdated"; nothing is saved.
    static void AddSPMoneyCount(int32_t count);

    // Owned animals; none of these saves.
    static bool AddAnimalData(int32_t bodyID, int32_t headID);
    static bool AddAnimal(int32_t bodyID, int32_t headID) { return AddAnimalData(bodyID, headID); }
    // False when the animal is not owned; the entry goes when its last copy does.
    static bool RemoveAnimalData(int32_t bodyID, int32_t headID);
    static int32_t CountOwned(animalName body, animalName head);
    static int32_t CountOwned(int32_t bodyID, int32_t headID);

    // Custom level files. Names that would leave the levels folder are refused and logged; a level
    // is saved only under a name that passes the level-name test.
    static bool SaveLevelFile(const SandboxLevelData& level);
    // A level file the game cannot read or play (too big, see SandboxLevelData) is logged and read as none.
    static std::optional<SandboxLevelData> ReadLevelFile(const std::string& path);
    // The same, with the reason when there is no level.
    static Result<SandboxLevelData> ReadLevelRecord(const std::string& path);
    static bool DeleteLevelFile(std::string_view fileName);
    // Every readable "*.bwc" file of the levels folder, in listing order.
    static std::vector<SandboxLevelData> ReadAllLevels();
    // Whether a typed level name can be a file name on Linux, macOS and Windows alike.
    static bool IsValidLevelName(std::string_view text);
    // Whether a file name stays in the folder it is put in on every system.
    static bool IsOneFileName(std::string_view fileName);
    // The path of a level file, or nothing (logged) when the name would not stay in the levels folder.
    static std::optional<std::string> LevelFilePath(std::string_view fileName);

    static void ResetStatics();

protected:
    void Awake() override;

private:
    static Status WriteSettings();
    static Status WriteGameData();
    // Settles a save point: clears the pending save, or keeps it and tells the player.
    static bool SavePointDone(const Status& saved);

    static inline Ref<PersistenData> _instance;
};

}  // namespace bw
