// The storage service through the real frame loop: first run, save and load, rejected progress
// files, interrupted and failed saves, the owned-animal operations and the load and save routines.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/localization/Language.h"
#include "game/persistence/LoadingIndicator.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveTestWorld.h"
#include "support/UnwritableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

// The tests share the static records of PersistenData. They call ResetStatics between saving and
// loading so that what they compare has come from the files.
class Storage : public test::SaveTestWorld {
protected:
    // A player with something in every member of both records.
    static void MakeSeasonedPlayer() {
        // Comes first, because the two records are optionals and are dereferenced right below.
        StartFresh();
        GameData& data = *PersistenData::gameData;
        data.SP = 4321;
        data._cmpPrgs = 17;
        data.offlGamesPlayed = 40;
        data.offlGamesWon = 25;
        data.onlGamesPlayed = 3;
        data.onlGamesWon = 1;
        data.Kills = 512;
        data.isNewPlayer = false;
        // The list order is part of what is saved. It is packed as "21.8.2/0.0.1/34.2.7", the text
        // that later tests search for or extend.
        PersistenData::myAnimals = {AnimalInfoData(21, 8, 2), AnimalInfoData(0, 0, 1), AnimalInfoData(34, 2, 7)};
        SavedSettings& s = *PersistenData::settings;
        s.graphicQuality = 2;
        s.audioVolume = 0.75f;
        // Letters outside ASCII check that text comes back unharmed by the encoding.
        s.onlinePassworld = "pässwörd";
        s.currentArmySlot = 3;
        // Both units are of owned pairs, since loading drops deployed animals that the progress
        // does not own. The coordinates are exact binary fractions, so comparing for equality is
        // sound.
        s.deployedArmy = {DeployedUnit(21, 8, 1.5f, 0.0f, -2.25f), DeployedUnit(34, 2, -7.0f, 0.0f, 9.5f)};
        s.musicVolume = 0.125f;
        s.menuTutorialDone = true;
        s.ratedOnSteam = true;
    }

    // Matches both text and colour. The text is fetched in the current language, so a message
    // added under another language would not be counted.
    static std::size_t CountCorruptionMessages() {
        return static_cast<std::size_t>(std::count_if(
            CTools::ColorMessList().begin(), CTools::ColorMessList().end(),
            [](const ColorMess& m) { return m.mess == Language::CorruptedFileMessage() && m.color == Color::red; }));
    }

    // Loads the way the headquarters does: the LoadAll routine on the live service.
    PersistenData* LoadThroughTheService() {
        // One step of the frame loop is enough for the routine to finish, so callers read the
        // records straight after this returns.
        auto* service = world.Spawn("PersistenData")->AddComponent<PersistenData>();
        service->StartCoroutine(service->LoadAll());
        world.Step();
        return service;
    }
};

TEST_F(Storage, AFirstRunStartsFromDefaultsAndMakesTheSaveFolder) {
    LoadThroughTheService();
    ASSERT_TRUE(PersistenData::gameData && PersistenData::settings);
    EXPECT_EQ(PersistenData::gameData->SP, 100);
    EXPECT_EQ(PersistenData::gameData->CampaignProgresses(), 1);
    EXPECT_FALSE(PersistenData::gameData->isNewPlayer) << "cleared by the load";
    EXPECT_TRUE(PersistenData::myAnimals.empty());
    EXPECT_FLOAT_EQ(PersistenData::settings->musicVolume, 0.4f);
    EXPECT_TRUE(PersistenData::settings->deployedArmy.empty());
    EXPECT_TRUE(std::filesystem::is_directory(SavesDir()));
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "settings_.vkp不存在"));
    // A missing file is a normal first run and must not be shown as a corrupted one.
    EXPECT_EQ(CountCorruptionMessages(), 0u);
}

TEST_F(Storage, ASaveFollowedByALoadRestoresEveryMemberAndTheOwnedListInOrder) {
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    // Copied after the save, because saving itself changes the record: its save counter and its
    // packed list.
    const GameData savedProgress = *PersistenData::gameData;
    const SavedSettings savedSettings = *PersistenData::settings;
    const std::vector<AnimalInfoData> savedAnimals = PersistenData::myAnimals;
    // The counter stands at 2 after this first SaveData call, so it does not go up by one per
    // call.
    EXPECT_EQ(savedProgress.savesPerformeds, 2);

    // Forgets the records in memory. Without this the comparisons below could succeed even if
    // nothing were read.
    PersistenData::ResetStatics();
    LoadThroughTheService();
    ASSERT_TRUE(PersistenData::gameData && PersistenData::settings);
    EXPECT_EQ(*PersistenData::gameData, savedProgress);
    EXPECT_EQ(*PersistenData::settings, savedSettings);
    EXPECT_EQ(PersistenData::myAnimals, savedAnimals);
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "settings_.vkp已存在"));
    EXPECT_EQ(CountCorruptionMessages(), 0u);
}

TEST_F(Storage, ValuesOutsideTheGamesRangesAreCorrectedWhenTheProgressIsLoaded) {
    // The digest covers only the owned animals: the other members of a file may hold anything.
    struct RangeCase {
        const char* member;
        // A pointer to member lets one loop change and check a different field in each row.
        int32_t GameData::*field;
        int32_t stored;
        int32_t loaded;
    };
    // The largest campaign value that is kept: one past the number of missions.
    const int32_t afterTheLastDay = GameData::campaignMissionNumber + 1;
    // Campaign progress is held between 1 and that upper bound, so -7 becomes 1. Money and the
    // counters have a floor of 0. Two rows, the bound itself and the largest SP, are in range and
    // must come back unchanged.
    const RangeCase cases[] = {
        {"_cmpPrgs", &GameData::_cmpPrgs, 32767, afterTheLastDay},
        {"_cmpPrgs", &GameData::_cmpPrgs, afterTheLastDay + 1, afterTheLastDay},
        {"_cmpPrgs", &GameData::_cmpPrgs, afterTheLastDay, afterTheLastDay},
        {"_cmpPrgs", &GameData::_cmpPrgs, -7, 1},
        {"_cmpPrgs", &GameData::_cmpPrgs, INT32_MIN, 1},
        {"SP", &GameData::SP, -250, 0},
        {"SP", &GameData::SP, INT32_MAX, INT32_MAX},
        {"offlGamesPlayed", &GameData::offlGamesPlayed, -1, 0},
        {"offlGamesWon", &GameData::offlGamesWon, -3, 0},
        {"onlGamesPlayed", &GameData::onlGamesPlayed, INT32_MIN, 0},
        {"onlGamesWon", &GameData::onlGamesWon, -1, 0},
        {"Kills", &GameData::Kills, -100, 0},
        {"savesPerformeds", &GameData::savesPerformeds, -50, 0},
    };
    for (const RangeCase& c : cases) {
        const std::string what = std::string(c.member) + " stored as " + std::to_string(c.stored);
        // Each row starts from a full record again, so a value corrected in one row does not carry
        // over into the next.
        MakeSeasonedPlayer();
        (*PersistenData::gameData).*c.field = c.stored;
        ASSERT_TRUE(PersistenData::SaveData()) << what;
        // Taken after saving so that the save counter matches the file. Just the tested member is
        // then replaced by its corrected value.
        GameData expected = *PersistenData::gameData;
        const int32_t written = expected.*c.field;  // saving counts itself in savesPerformeds
        expected.*c.field = c.loaded;

        PersistenData::ResetStatics();
        LoadThroughTheService();
        ASSERT_TRUE(PersistenData::gameData) << what;
        EXPECT_EQ(*PersistenData::gameData, expected) << what << ": only that member changes";
        const std::string note = std::string(c.member) + ": " + std::to_string(written) + " -> ";
        // A warning is required when the value was changed and must be absent when it was not. The
        // written value is part of the note, which tells the rows apart in a log that is not
        // cleared.
        EXPECT_EQ(world.log().Contains(LogLevel::Warning, note), written != c.loaded) << what;
        EXPECT_EQ(CountCorruptionMessages(), 0u) << what << ": the file is not rejected";
    }
}

TEST_F(Storage, CountersStayAtTheirLargestValue) {
    StartFresh();
    GameData& data = *PersistenData::gameData;
    // One below the maximum: the first kill reaches it and the second must not overflow, which
    // would be undefined behaviour for a signed integer.
    data.Kills = INT32_MAX - 1;
    data.AddKill();
    data.AddKill();
    EXPECT_EQ(data.Kills, INT32_MAX);
    data.savesPerformeds = INT32_MAX;
    // This call also counts up savesPerformeds, so that counter needs the same stop at its
    // maximum.
    data.SetSteamAchievement();
    EXPECT_EQ(data.savesPerformeds, INT32_MAX);
}

TEST_F(Storage, AChangedPackedListIsRejectedWithTheMessageAndKeptAside) {
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    std::vector<uint8_t> bytes = ReadBytes(ProgressPath());
    // "21.8.2/..." becomes "21.9.2/...": same length, digest left as it was.
    const std::string packed = PersistenData::gameData->packedAnimalList;
    // The packed list lies in the file as plain text, so it can be found byte by byte. The assert
    // guards the write through the iterator below.
    const auto at = std::search(bytes.begin(), bytes.end(), packed.begin(), packed.end());
    ASSERT_NE(at, bytes.end());
    // Index 3 of "21.8.2" is the 8. Replacing one digit by another keeps the stream decodable, so
    // the digest is what has to notice the change.
    at[3] = '9';
    WriteBytes(ProgressPath(), bytes);

    PersistenData::ResetStatics();
    LoadThroughTheService();
    EXPECT_EQ(CountCorruptionMessages(), 1u);
    EXPECT_EQ(PersistenData::gameData->SP, 100);
    EXPECT_TRUE(PersistenData::myAnimals.empty());
    EXPECT_FLOAT_EQ(PersistenData::settings->musicVolume, 0.125f) << "the settings file was fine";
    // The rejected copy is byte for byte what was on disk, so nothing of the player's file is lost
    // when defaults take its place.
    EXPECT_EQ(ReadBytes(ProgressPath() + ".rejected"), bytes);

    // The next save replaces the progress file with the fresh record; the player's file stays aside.
    ASSERT_TRUE(PersistenData::SaveData());
    // Saving must not touch the set-aside copy, although the progress file itself is now a new
    // one.
    EXPECT_NE(ReadBytes(ProgressPath()), bytes);
    EXPECT_EQ(ReadBytes(ProgressPath() + ".rejected"), bytes);
}

TEST_F(Storage, AListWithAMatchingDigestThatCannotBeUnpackedIsRejectedToo) {
    StartFresh();
    // The second entry has an x where a number belongs. The digest is computed from this same
    // text, so that check passes and the unpacking is what fails.
    PersistenData::gameData->packedAnimalList = "3.3.1/7.x.2";
    PersistenData::gameData->validationSTR = GameData::Digest("3.3.1/7.x.2");
    // Written directly, because SaveData would pack the owned animals again and replace the bad
    // list.
    ASSERT_TRUE(SaveFormat::WriteFile(ProgressPath(), PersistenData::gameData->ToNrbf()));
    const GameData read = PersistenData::ReadGameData();
    EXPECT_EQ(read.packedAnimalList, "");
    EXPECT_EQ(CountCorruptionMessages(), 1u);
    EXPECT_TRUE(FileExists(ProgressPath() + ".rejected"));
}

TEST_F(Storage, FilesThatCannotBeDecodedReadAsDefaultsAndAreKeptAside) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A real save supplies the raw material: half of its progress file, and its settings file as a
    // valid stream of the wrong record.
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    const std::vector<uint8_t> progress = ReadBytes(ProgressPath());
    const std::vector<uint8_t> settings = ReadBytes(SettingsPath());
    const Case cases[] = {
        {"empty", {}},
        {"not a stream", {'h', 'e', 'l', 'l', 'o'}},
        {"cut short",
         std::vector<uint8_t>(progress.begin(), progress.begin() + static_cast<long>(progress.size() / 2))},
        {"the other record", settings},
    };
    for (const Case& c : cases) {
        // With the earlier copy gone, each case is kept under the plain ".rejected" name.
        // Otherwise a different bad file would get a numbered one.
        std::filesystem::remove(ProgressPath() + ".rejected");
        // Cleared so that the count of one belongs to the current case.
        CTools::ColorMessList().clear();
        WriteBytes(ProgressPath(), c.bytes);
        const GameData read = PersistenData::ReadGameData();
        EXPECT_EQ(read.SP, 100) << c.what;
        // Still true because the file is read directly here. The flag is cleared by the load
        // routine, not by ReadGameData.
        EXPECT_TRUE(read.isNewPlayer) << c.what;
        EXPECT_EQ(CountCorruptionMessages(), 1u) << c.what;
        EXPECT_EQ(ReadBytes(ProgressPath() + ".rejected"), c.bytes) << c.what;
    }

    WriteBytes(SettingsPath(), {0x00, 0x01});
    const SavedSettings read = PersistenData::ReadSavedSettings();
    EXPECT_EQ(read, SavedSettings{});
    EXPECT_EQ(ReadBytes(SettingsPath() + ".rejected"), (std::vector<uint8_t>{0x00, 0x01}));
}

TEST_F(Storage, EveryDifferentRejectedFileIsKeptOnlyOnce) {
    StartFresh();
    WriteBytes(ProgressPath(), {1, 2, 3});
    (void)PersistenData::ReadGameData();
    (void)PersistenData::ReadGameData();  // the same bad file read again: no second copy
    WriteBytes(ProgressPath(), {4, 5, 6});
    (void)PersistenData::ReadGameData();
    // The first bad file takes the plain suffix and the next different one gets ".2". There is no
    // ".3", because the repeated read recognised its file as already kept.
    EXPECT_EQ(ReadBytes(ProgressPath() + ".rejected"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(ProgressPath() + ".rejected.2"), (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_FALSE(FileExists(ProgressPath() + ".rejected.3"));
}

TEST_F(Storage, ASaveKilledMidWriteLeavesThePreviousFilesReadable) {
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    const GameData before = *PersistenData::gameData;

    // The next save dies while writing: what it leaves is half a stream in the temporary file.
    PersistenData::gameData->SP = 1;
    PersistenData::myAnimals.emplace_back(9, 9, 9);
    // Builds the bytes of the next save from a copy, so the live record is not counted up. The two
    // calls match the counter value of 2 after a first save. An encoding failure gives an empty
    // vector, caught by the assert below.
    const std::vector<uint8_t> next = [] {
        GameData copy = *PersistenData::gameData;
        copy.SetSteamAchievement();
        copy.SetSteamAchievement();
        auto bytes = NrbfWriter::Write(copy.ToNrbf());
        return bytes.ok() ? *bytes : std::vector<uint8_t>{};
    }();
    ASSERT_FALSE(next.empty());
    // Half the stream under the temporary name stands for a write that was cut off before it could
    // replace the progress file.
    WriteBytes(ProgressPath() + ".tmp",
               std::vector<uint8_t>(next.begin(), next.begin() + static_cast<long>(next.size() / 2)));

    PersistenData::ResetStatics();
    LoadThroughTheService();
    // The load has to take the untouched progress file and pay no attention to the temporary one.
    EXPECT_EQ(*PersistenData::gameData, before);
    EXPECT_EQ(CountCorruptionMessages(), 0u);

    // And the save after that goes through over the leftover.
    PersistenData::gameData->SP = 2;
    // A leftover temporary file must not block later saves.
    ASSERT_TRUE(PersistenData::SaveData());
    EXPECT_EQ(PersistenData::ReadGameData().SP, 2);
}

TEST_F(Storage, ASaveThatCannotBeWrittenLeavesThePreviousFileAsItWas) {
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    const std::vector<uint8_t> before = ReadBytes(ProgressPath());
    // Makes writing fail from here on. It is lifted before the files are read back, so the checks
    // run in a normal folder.
    test::UnwritableFolder unwritable(SavesDir());
    PersistenData::gameData->SP = 1;
    EXPECT_FALSE(PersistenData::SaveData());
    unwritable.Lift();
    EXPECT_EQ(ReadBytes(ProgressPath()), before);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "gamedata_.vkp"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, unwritable.reason()));
    // The reason is kept in saveFailure as well as logged, so it can be had without searching the
    // log.
    EXPECT_NE(PersistenData::saveFailure.find(unwritable.reason()), std::string::npos) << PersistenData::saveFailure;
    EXPECT_EQ(PersistenData::ReadGameData().SP, 4321);
}

TEST_F(Storage, AFailedSaveIsShownInThePlayersLanguageAndTheNextSavePointWritesEverything) {
    MakeSeasonedPlayer();
    ASSERT_TRUE(PersistenData::SaveData());
    Language::languageType = LanguageType::italian;
    // Notices on screen now.
    const auto failureNotices = [] {
        // Expired notices are left out by IsOver, so this counts what the player can see and not
        // everything that was ever added.
        return std::count_if(CTools::ColorMessList().begin(), CTools::ColorMessList().end(), [](const ColorMess& m) {
            return m.mess == Language::SaveFailedMessage() && m.color == Color::red && !m.IsOver();
        });
    };
    ASSERT_EQ(failureNotices(), 0);

    // A battle's end: the routine saves and nobody looks at the answer.
    auto* service = world.Spawn("PersistenData")->AddComponent<PersistenData>();
    // Held in an optional so that the folder can be made writable again in the middle of the test.
    std::optional<test::UnwritableFolder> unwritable(SavesDir());
    PersistenData::gameData->SP = 5000;
    PersistenData::AddAnimalData(5, 5);
    service->StartCoroutine(service->SaveWithLoading(false));
    // No frame has been stepped: without the loading indicator the routine saves, and fails,
    // inside StartCoroutine.
    EXPECT_EQ(failureNotices(), 1);
    EXPECT_EQ(Language::SaveFailedMessage(),
              "Impossibile salvare i progressi! Il gioco riproverà al prossimo salvataggio.");
    // Remembers that a save is owed. The later settings save depends on this to write the progress
    // too.
    EXPECT_TRUE(PersistenData::savePending);

    // More save points while the notice is on screen: each tries, one notice stays.
    EXPECT_FALSE(PersistenData::SaveSettings());
    EXPECT_FALSE(PersistenData::SaveData());
    EXPECT_EQ(failureNotices(), 1);
    // Longer than the notice stays on screen, so the next failure finds none showing and adds a
    // new one.
    world.StepSeconds(8.0f);
    EXPECT_FALSE(PersistenData::SaveData());
    EXPECT_EQ(failureNotices(), 1) << "the first notice has expired, so the failure is told again";

    // Space again: the next save point, even one of the settings alone, writes both records.
    unwritable.reset();
    PersistenData::settings->musicVolume = 0.25f;
    EXPECT_TRUE(PersistenData::SaveSettings());
    EXPECT_FALSE(PersistenData::savePending);
    EXPECT_TRUE(PersistenData::saveFailure.empty());
    // Cleared of the failure notices, so the check after the read starts from an empty list.
    CTools::ColorMessList().clear();
    const GameData progress = PersistenData::ReadGameData();
    EXPECT_EQ(CountCorruptionMessages(), 0u) << "the retried progress carries a matching digest";
    EXPECT_EQ(progress.SP, 5000);
    // The animal added while saving was failing is at the end of the list, so the retry packed the
    // current state and not that of the first attempt.
    EXPECT_EQ(progress.packedAnimalList, "21.8.2/0.0.1/34.2.7/5.5.1");
    EXPECT_FLOAT_EQ(PersistenData::ReadSavedSettings().musicVolume, 0.25f);

    // And a good save point after that is a settings save again, as it always was.
    const std::vector<uint8_t> progressBytes = ReadBytes(ProgressPath());
    PersistenData::settings->musicVolume = 0.5f;
    EXPECT_TRUE(PersistenData::SaveSettings());
    // With nothing pending, a settings save leaves the progress file alone, down to its save
    // counter.
    EXPECT_EQ(ReadBytes(ProgressPath()), progressBytes);
}

TEST_F(Storage, ALinkPlantedAtATemporaryNameIsNotFollowedByAnySave) {
    struct Case {
        const char* what;
        std::string path;
        // Each record has its own save call. Keeping it as a function lets one loop put the link
        // in place, save and check.
        std::function<bool()> save;
    };
    MakeSeasonedPlayer();
    const SandboxLevelData level("", 0, "Link Trap", "01/02/2027", PlacerStateType::island, -1, {});
    // Dereferenced without a check because "Link Trap" is a valid name; an invalid one would give
    // an empty optional.
    const std::string levelPath = *PersistenData::LevelFilePath(level.fileName());
    const std::string outside = world.dataDir() + "/outside.txt";
    WriteBytes(outside, {'m', 'i', 'n', 'e'});
    const Case cases[] = {
        {"settings", SettingsPath(), [] { return PersistenData::SaveSettings(); }},
        {"progress", ProgressPath(), [] { return PersistenData::SaveData(); }},
        {"level", levelPath, [&] { return PersistenData::SaveLevelFile(level); }},
    };
    for (const Case& c : cases) {
        // The link has the temporary name next to the target. A save that opened it for writing
        // would overwrite the outside file.
        std::filesystem::create_symlink(outside, c.path + ".tmp");
        ASSERT_TRUE(c.save()) << c.what;
        EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{'m', 'i', 'n', 'e'})) << c.what;
        // Had the link itself been renamed into place, the save file would now point outside. The
        // result must be a regular file.
        EXPECT_FALSE(std::filesystem::is_symlink(c.path)) << c.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(c.path)) << c.what;
    }
    EXPECT_TRUE(PersistenData::ReadLevelFile(levelPath).has_value());
    EXPECT_EQ(PersistenData::ReadGameData().SP, 4321);
}

TEST_F(Storage, ADeploymentOfAnimalsTheProgressDoesNotOwnKeepsTheOwnedOnesInOrder) {
    struct Case {
        const char* what;
        bool progressSaved;  // whether the progress file was ever written
        std::vector<DeployedUnit> left;
    };
    // The coordinates number the units 1 to 5, so copies of the same pair can be told apart after
    // loading.
    const DeployedUnit a1(21, 8, 1, 0, 1), bought(5, 5, 2, 0, 2), b(34, 2, 3, 0, 3), a2(21, 8, 4, 0, 4),
        a3(21, 8, 5, 0, 5);
    // The saved progress owns the pair 21,8 twice, while a1, a2 and a3 deploy it three times. The
    // surplus is taken from the front, so a1 goes and a2 and a3 stay. Without a progress file
    // nothing is owned and the whole deployment is dropped.
    const Case cases[] = {
        // A purchase cut short: the settings deploy the new animal (and a third copy of one owned
        // twice); the progress is the one before.
        {"a purchase", true, {b, a2, a3}},
        // A first save cut short: the settings are there, the progress never was.
        {"a first save", false, {}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(SavesDir());
        PersistenData::ResetStatics();
        // Cleared for each case, or the warning from the first would also satisfy the check in the
        // second.
        world.log().Clear();
        MakeSeasonedPlayer();
        if (c.progressSaved) {
            ASSERT_TRUE(PersistenData::SaveData()) << c.what;
        }
        PersistenData::AddAnimalData(5, 5);
        PersistenData::settings->deployedArmy = {a1, bought, b, a2, a3};
        ASSERT_TRUE(PersistenData::SaveSettings()) << c.what;  // the kill comes before the progress is written

        PersistenData::ResetStatics();
        LoadThroughTheService();
        ASSERT_TRUE(PersistenData::settings) << c.what;
        EXPECT_EQ(PersistenData::settings->deployedArmy, c.left) << c.what;
        EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "not owned")) << c.what;
    }
}

TEST_F(Storage, SavingBeforeLoadingIsRefused) {
    EXPECT_FALSE(PersistenData::SaveData());
    EXPECT_FALSE(FileExists(ProgressPath()));
    EXPECT_FALSE(FileExists(SettingsPath()));
    // One refused call logs two errors and leaves neither file behind.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
}

TEST_F(Storage, LoadingRaisesMoneyUpdated) {
    // Has to exist before the listener is added and the load raises its event.
    world.Spawn("EventManager")->AddComponent<EventManager>();
    int raised = 0;
    const EventListener listener = MakeEventListener([&] {
        // Counted as well as checked: the listener's own expectation would pass unnoticed if the
        // event were never raised.
        ++raised;
        EXPECT_TRUE(PersistenData::gameData.has_value()) << "raised after the records are in";
    });
    EventManager::addEvent("MoneyUpdated", listener);
    LoadThroughTheService();
    EXPECT_EQ(raised, 1);
}

TEST_F(Storage, SaveWithLoadingWaitsForTheIndicatorOnScreenThenShowsItsOwn) {
    StartFresh();
    struct Indicator final : LoadingIndicator {
        // Stands for a loading screen that someone else has open. The test counts it down by hand,
        // one per frame.
        int framesLoading = 3;
        std::vector<std::string> calls;
        std::string progressPath;
        bool IsLoading() override { return framesLoading > 0; }
        // Each call notes whether the progress file exists at that moment, which shows on which
        // side of the save the indicator started and finished.
        void StartLoading() override { calls.push_back(FileExists(progressPath) ? "start after save" : "start"); }
        void LoadingFinish() override { calls.push_back(FileExists(progressPath) ? "finish after save" : "finish"); }
    };
    auto* indicator = world.world().Provide<LoadingIndicator, Indicator>();
    // Set before the routine starts, since the recorded calls look for the file at this path.
    indicator->progressPath = ProgressPath();
    int& framesLoading = indicator->framesLoading;
    std::vector<std::string>& calls = indicator->calls;
    auto* service = world.Spawn("PersistenData")->AddComponent<PersistenData>();
    Coroutine save = service->StartCoroutine(service->SaveWithLoading(true));
    // The checks run before each countdown, so the routine is seen waiting at 3, 2 and 1. The
    // third step finds 0 and completes the start, the save and the finish in that one frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(calls.empty()) << "frame " << frame;
        EXPECT_TRUE(save.IsRunning());
        --framesLoading;
        world.Step();
    }
    EXPECT_FALSE(save.IsRunning());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish after save"}));
}

TEST_F(Storage, SaveWithoutLoadingSavesAtOnceAndLeavesTheIndicatorAlone) {
    StartFresh();
    struct Indicator final : LoadingIndicator {
        bool touched = false;
        // Reports a loading screen that never ends. A routine that waited for it would still be
        // running at the check below.
        bool IsLoading() override { return true; }
        void StartLoading() override { touched = true; }
        void LoadingFinish() override { touched = true; }
    };
    const bool& touched = world.world().Provide<LoadingIndicator, Indicator>()->touched;
    auto* service = world.Spawn("PersistenData")->AddComponent<PersistenData>();
    Coroutine save = service->StartCoroutine(service->SaveWithLoading(false));
    // Finished without a single world step, so a caller that passes false has its files written
    // when StartCoroutine returns.
    EXPECT_FALSE(save.IsRunning());
    EXPECT_FALSE(touched);
    EXPECT_TRUE(FileExists(ProgressPath()));
}

// A pair has one entry with a count. Adding an owned pair raises the count in place, and removing
// the last one erases the entry.
TEST_F(Storage, OwnedAnimalsAreCountedPerPair) {
    EXPECT_TRUE(PersistenData::AddAnimalData(4, 9));
    EXPECT_TRUE(PersistenData::AddAnimal(1, 1));
    EXPECT_TRUE(PersistenData::AddAnimalData(4, 9));
    EXPECT_EQ(PersistenData::myAnimals, (std::vector<AnimalInfoData>{{4, 9, 2}, {1, 1, 1}}));
    EXPECT_EQ(PersistenData::CountOwned(4, 9), 2);
    // The overload taking animal names addresses the same pair as 4 and 9.
    EXPECT_EQ(PersistenData::CountOwned(animalName::fox, animalName::panther), 2);
    // The order within a pair matters: 9,4 is a different animal from 4,9.
    EXPECT_EQ(PersistenData::CountOwned(9, 4), 0);

    EXPECT_TRUE(PersistenData::RemoveAnimalData(4, 9));
    EXPECT_EQ(PersistenData::CountOwned(4, 9), 1);
    EXPECT_TRUE(PersistenData::RemoveAnimalData(4, 9));
    EXPECT_EQ(PersistenData::myAnimals, (std::vector<AnimalInfoData>{{1, 1, 1}})) << "the others keep their place";
    // Nothing of this pair is left, so the removal reports failure and the list stays as it is.
    EXPECT_FALSE(PersistenData::RemoveAnimalData(4, 9));
}

TEST_F(Storage, CountOwnedSumsEveryEntryOfThePair) {
    // The same pair appears twice here, which adding through the service would not produce. The
    // count must be 2 + 4 and not stop at the first match.
    PersistenData::myAnimals = {AnimalInfoData(2, 3, 2), AnimalInfoData(5, 5, 1), AnimalInfoData(2, 3, 4)};
    EXPECT_EQ(PersistenData::CountOwned(2, 3), 6);
}

TEST_F(Storage, FileNamesCarryTheSanitizedUserName) {
    // With no user name the file names keep their underscore and have nothing between it and the
    // extension.
    EXPECT_EQ(PersistenData::settingFilename(), "settings_.vkp");
    EXPECT_EQ(PersistenData::gamedataFilename(), "gamedata_.vkp");
    // The slash, the star and the final dot are dropped, so "a/b*c." contributes "abc".
    PersistenData::onlineUsername = "a/b*c.";
    EXPECT_EQ(PersistenData::gamedataFilename(), "gamedata_abc.vkp");
}

TEST_F(Storage, RemoveSpecialCharDropsTheNineCharactersAndOneTrailingDot) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Newline and tab are among the dropped characters, while a space stays. Just one dot is cut
    // from the end, so "name.." keeps its first and "." becomes empty.
    const Case cases[] = {
        {"a/b*c.", "abc"},   {"", ""},  {"x\\y\nz\tw", "xyzw"}, {"<\"|>", ""},
        {"name..", "name."}, {".", ""}, {"ok name", "ok name"},
    };
    for (const Case& c : cases) EXPECT_EQ(PersistenData::removeSpecialChar(c.in), c.out) << c.in;
}

TEST_F(Storage, TheFirstServiceStaysAndALaterOneRemovesItself) {
    auto* first = world.Spawn("PersistenData")->AddComponent<PersistenData>();
    GameObject* laterObject = world.Spawn("PersistenData (scene copy)");
    laterObject->AddComponent<PersistenData>();
    // The later component is looked for after a frame has passed. Its game object stays, and just
    // the component is removed from it.
    world.Step();
    EXPECT_EQ(PersistenData::instance(), first);
    EXPECT_EQ(laterObject->GetComponent<PersistenData>(), nullptr);
}

TEST_F(Storage, TheInstanceIsFoundInTheSceneOrReportedMissing) {
    // With no service in the scene the call returns null and logs an error, so callers have to be
    // ready for null.
    EXPECT_EQ(PersistenData::instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "PersistenData"));
    auto* service = world.Spawn("PersistenData")->AddComponent<PersistenData>();
    // Found right after it was added, although the earlier lookup failed: a miss is not
    // remembered.
    EXPECT_EQ(PersistenData::instance(), service);
    Object::Destroy(service->gameObject());
    // Destruction takes effect in the frame step. After it the instance must be null again and not
    // a pointer to the destroyed service.
    world.Step();
    EXPECT_EQ(PersistenData::instance(), nullptr);
}

}  // namespace
}  // namespace bw
