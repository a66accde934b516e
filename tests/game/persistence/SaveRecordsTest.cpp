// The progress and settings records: defaults, the packed owned list, the digest, the preparation
// for writing, trimming the deployment, and the sums over an army.
#include "engine/core/Debug.h"
#include "engine/serialization/Md5.h"
#include "game/battle/CTools.h"
#include "game/persistence/AnimalInfoData.h"
#include "game/persistence/DeployedAnimalInfo.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveTestWorld.h"
#include "game/persistence/SavedSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using Records = test::SaveTestWorld;

// Tests the progress and settings records together with the static state they share in
// PersistenData: myAnimals, settings and gameData. Constructing a GameData replaces the owned list
// and packing reads it, so a test that needs both fills the list after the constructor. Tests that
// go through PersistenData::settings call StartFresh first, because trimming, saving and slot
// lookup work on that shared record. Tests that need masses, lives or part templates install a
// small catalogue beforehand. Entries gives a braced list the vector type it needs inside
// EXPECT_EQ.
std::vector<AnimalInfoData> Entries(std::initializer_list<AnimalInfoData> entries) { return entries; }

TEST_F(Records, AFreshProgressRecordHasTheStartingValuesAndEmptiesTheOwnedList) {
    // Filled beforehand, so that the empty list at the end shows the constructor clearing it.
    PersistenData::myAnimals = Entries({{1, 1, 1}});
    GameData data;
    EXPECT_EQ(data.SP, 100);
    EXPECT_EQ(data.CampaignProgresses(), 1);
    EXPECT_EQ(data.offlGamesPlayed + data.offlGamesWon + data.onlGamesPlayed + data.onlGamesWon, 0);
    EXPECT_EQ(data.Kills, 0);
    EXPECT_EQ(data.savesPerformeds, 0);
    EXPECT_TRUE(data.isNewPlayer);
    EXPECT_EQ(data.packedAnimalList, "");
    EXPECT_EQ(data.validationSTR, GameData::validationPlaceholder());
    // The name reads the other way round: isValidationSTR returns true when the stored digest does
    // not fit the packed list, and false when it does.
    EXPECT_TRUE(data.isValidationSTR()) << "a record never prepared is not valid";
    EXPECT_TRUE(PersistenData::myAnimals.empty());
    EXPECT_EQ(GameData::campaignMissionNumber, 31);
}

TEST_F(Records, ThePlaceholderCanNeverBeADigest) {
    const std::string_view placeholder = GameData::validationPlaceholder();
    // A digest has 32 characters, all upper-case hex digits. The length of six and the character
    // outside that set each rule out a match on their own.
    EXPECT_EQ(placeholder.size(), 6u);
    EXPECT_NE(placeholder.find_first_not_of("0123456789ABCDEF"), std::string_view::npos);
}

TEST_F(Records, TheValueConstructorUnpacksTheListIntoTheOwnedAnimals) {
    // Arguments in order: SP, campaign progress, packed list, offline games played and won, online
    // games played and won, saves. The numbers all differ, so a swapped pair would show.
    GameData data(250, 4, "21.8.2/3.3.1", 10, 6, 2, 1, 8);
    EXPECT_FALSE(data.isNewPlayer);
    EXPECT_EQ(data.SP, 250);
    EXPECT_EQ(data._cmpPrgs, 4);
    EXPECT_EQ(data.offlGamesPlayed, 10);
    EXPECT_EQ(data.offlGamesWon, 6);
    EXPECT_EQ(data.onlGamesPlayed, 2);
    EXPECT_EQ(data.onlGamesWon, 1);
    EXPECT_EQ(data.savesPerformeds, 8);
    EXPECT_EQ(PersistenData::myAnimals, Entries({{21, 8, 2}, {3, 3, 1}}));
}

TEST_F(Records, CampaignProgressNeverReadsBelowOne) {
    GameData data;
    for (int stored : {0, -3}) {
        data._cmpPrgs = stored;
        // The read has to come before the check of the field, because the getter itself writes the
        // corrected value back.
        EXPECT_EQ(data.CampaignProgresses(), 1);
        EXPECT_EQ(data._cmpPrgs, 1) << "the stored value is corrected too";
    }
    data.CampaignProgresses(7);
    EXPECT_EQ(data.CampaignProgresses(), 7);
}

TEST_F(Records, ACompleteCampaignReadsAsOnePastTheLastMissionAndAHundredPercent) {
    GameData data;
    struct Case {
        int stored, reads, percent;
    };
    // The percentage is the progress over 31 missions, cut and not rounded: 30 of 31 is 96.77 and
    // gives 96, 10 of 31 is 32.26 and gives 32. Progress reads at most 32 and the percentage stops
    // at 100, so 31 already counts as 100 while still reading as 31.
    const Case cases[] = {
        {1, 1, 3}, {10, 10, 32}, {30, 30, 96}, {31, 31, 100}, {32, 32, 100}, {33, 32, 100}, {500, 32, 100},
    };
    for (const Case& c : cases) {
        data._cmpPrgs = c.stored;
        EXPECT_EQ(data.CampaignProgresses(), c.reads) << "stored " << c.stored;
        EXPECT_EQ(data.CampaignPercent(), c.percent) << "stored " << c.stored;
    }
    EXPECT_EQ(GameData::campaignComplete, GameData::campaignMissionNumber + 1);
}

TEST_F(Records, PackingJoinsEntriesInOrderAndUnpackingGivesThemBack) {
    const auto list = Entries({{21, 21, 1}, {21, 8, 1}, {1, 1, 1}});
    // Each entry is body, head and count joined by dots, with a slash between entries and none at
    // the end. The order is kept, so unpacking gives back an equal list.
    EXPECT_EQ(GameData::PackAnimalList(list), "21.21.1/21.8.1/1.1.1");
    auto back = GameData::UnpackAnimalList("21.21.1/21.8.1/1.1.1");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, list);
    EXPECT_EQ(GameData::PackAnimalList({}), "");
    EXPECT_EQ(Entries({{21, 8, 2}})[0].ToString(), "21.8.2");
}

TEST_F(Records, UnpackingFollowsThePieceRules) {
    struct Case {
        const char* packed;
        std::vector<AnimalInfoData> expected;
    };
    // The length rules come before the number rules: "1.1" is too short as a whole text and "ab"
    // too short as a piece, so both are passed over without an error. Species 0 and negative
    // numbers are accepted as they stand.
    const Case cases[] = {
        {"", {}},
        {"1.1", {}},  // under four characters: nothing
        {"0.0.1", {{0, 0, 1}}},
        {"3.3.1/3.3.2", {{3, 3, 1}, {3, 3, 2}}},      // no merging of equal pairs
        {"3.3.1//ab/4.5.6", {{3, 3, 1}, {4, 5, 6}}},  // pieces of two characters or fewer are skipped
        {"3.3.1/", {{3, 3, 1}}},
        {"12.7.3.99", {{12, 7, 3}}},  // parts after the third are ignored
        {"-1.2.3", {{-1, 2, 3}}},
    };
    for (const Case& c : cases) {
        auto unpacked = GameData::UnpackAnimalList(c.packed);
        ASSERT_TRUE(unpacked.ok()) << c.packed << ": " << unpacked.error();
        EXPECT_EQ(*unpacked, c.expected) << c.packed;
    }
}

TEST_F(Records, APieceThatIsNotThreeNumbersFailsTheUnpacking) {
    // One bad piece fails the whole text, even after a good one: in "3.3.1/1.1" the second piece
    // has three characters, too long to be skipped, but only two numbers. The others have a
    // letter, an empty part, a number too large for 32 bits, or a double sign.
    for (const char* packed : {"1.x.1", "3.3.1/1.1", "1..1", "1.1.99999999999", "1.1.1/abc", "1.1.+-1"}) {
        auto unpacked = GameData::UnpackAnimalList(packed);
        EXPECT_FALSE(unpacked.ok()) << packed;
        EXPECT_FALSE(unpacked.error().empty()) << packed;
    }
}

TEST_F(Records, TheDigestIsTheMd5OfTheKeyAndThePackedTextInUpperCaseHex) {
    const std::string digest = GameData::Digest("21.8.2");
    // The key is put in front of the packed text as decimal digits, and the joined text is hashed.
    // Saved files carry this digest, so a change to the key, the order or the letter case would
    // make existing ones fail the comparison.
    EXPECT_EQ(digest, Md5Hex(std::to_string(GameData::digestKey()) + "21.8.2", true));
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(digest, Md5Hex("21.8.2", true)) << "the key takes part";
    EXPECT_NE(digest, GameData::Digest("21.8.3"));
}

TEST_F(Records, PreparingTwiceMakesTheDigestMatchTheListWritten) {
    GameData data;
    // Set after the constructor, which would otherwise empty it.
    PersistenData::myAnimals = Entries({{21, 8, 2}, {4, 4, 1}});
    // One call counts a save, takes the digest of the text packed so far, and only then packs the
    // owned list. After the first call the digest belongs to the empty text while packedAnimalList
    // already holds two entries, so the record does not validate.
    data.SetSteamAchievement();
    EXPECT_EQ(data.savesPerformeds, 1);
    EXPECT_EQ(data.validationSTR, GameData::Digest("")) << "the first pass takes the digest before packing";
    EXPECT_TRUE(data.isValidationSTR());
    // The second call digests the text packed by the first and packs the same list again, so
    // digest and list agree. The owned list must not change between the two calls.
    data.SetSteamAchievement();
    EXPECT_EQ(data.savesPerformeds, 2);
    EXPECT_EQ(data.packedAnimalList, "21.8.2/4.4.1");
    EXPECT_EQ(data.validationSTR, GameData::Digest("21.8.2/4.4.1"));
    EXPECT_FALSE(data.isValidationSTR());
}

TEST_F(Records, KillsCountOneAtATime) {
    GameData data;
    data.AddKill();
    data.AddKill();
    EXPECT_EQ(data.Kills, 2);
}

TEST_F(Records, GetPackedAnimalListPacksTheCurrentOwnedList) {
    GameData data;
    PersistenData::myAnimals = Entries({{5, 6, 3}});
    // The call both returns the packed text and stores it in the record, as the next line checks.
    EXPECT_EQ(data.GetPackedAnimalList(), "5.6.3");
    EXPECT_EQ(data.packedAnimalList, "5.6.3");
}

TEST_F(Records, AFusionHasABodyAndAHeadOfDifferentSpecies) {
    EXPECT_FALSE(AnimalInfoData(3, 3, 1).GetIsMixAnimal());
    EXPECT_TRUE(AnimalInfoData(3, 7, 1).GetIsMixAnimal());
}

TEST_F(Records, FreshSettingsHaveTheirDefaults) {
    const SavedSettings settings;
    EXPECT_EQ(settings.graphicQuality, -1);
    EXPECT_FLOAT_EQ(settings.audioVolume, 1.0f);
    EXPECT_EQ(settings.onlinePassworld, "");
    EXPECT_EQ(settings.currentArmySlot, 0);
    EXPECT_TRUE(settings.deployedArmy.empty());
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.4f);
    EXPECT_FALSE(settings.menuTutorialDone);
    EXPECT_FALSE(settings.ratedOnSteam);
    // Read through a call; it is not among the members that the settings class declares in its
    // stream.
    EXPECT_EQ(settings.armyDeployment(), ArmyPlaceType::custom);
}

TEST_F(Records, SavingADeploymentDropsTheHeightAndWritesBothFiles) {
    StartFresh();
    // Three parallel lists: the same index in each describes one unit. Both heights are nonzero,
    // so the zeros expected below show that they were dropped.
    const int32_t bodies[] = {3, 7};
    const int32_t heads[] = {3, 8};
    const Vector3 positions[] = {{1.5f, 5.0f, -2.0f}, {-4.0f, 0.5f, 6.25f}};
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
    const auto& army = PersistenData::settings->deployedArmy;
    ASSERT_EQ(army.size(), 2u);
    EXPECT_EQ(army[0], DeployedUnit(3, 3, 1.5f, 0.0f, -2.0f));
    EXPECT_EQ(army[1], DeployedUnit(7, 8, -4.0f, 0.0f, 6.25f));
    EXPECT_TRUE(FileExists(SettingsPath()));
    EXPECT_TRUE(FileExists(ProgressPath()));
    // A single saving counts as two, because the progress record is prepared twice to bring its
    // digest in line with the list.
    EXPECT_EQ(PersistenData::gameData->savesPerformeds, 2);
}

TEST_F(Records, ADeploymentWithListsOfDifferentLengthsIsRefused) {
    StartFresh();
    // One unit is saved already, so the refusal can be seen to leave the old deployment in place.
    PersistenData::settings->deployedArmy = {DeployedUnit(1, 1, 0, 0, 0)};
    const int32_t bodies[] = {3, 7};
    // One head for two bodies and two positions. The mismatch is found before anything is changed
    // or written, so no settings file appears.
    const int32_t heads[] = {3};
    const Vector3 positions[] = {{}, {}};
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
    EXPECT_EQ(PersistenData::settings->deployedArmy.size(), 1u);
    EXPECT_FALSE(FileExists(SettingsPath()));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Cannot save a deployment"));
}

TEST_F(Records, TrimmingKeepsTheLatestPlacedCopiesOfWhatIsOwned) {
    // A = (2, 2), B = (5, 6); posX tells the copies apart.
    const std::vector<DeployedUnit> army = {DeployedUnit(2, 2, 0, 0, 0), DeployedUnit(5, 6, 1, 0, 0),
                                            DeployedUnit(2, 2, 2, 0, 0), DeployedUnit(2, 2, 3, 0, 0)};
    struct Case {
        int ownedA;
        std::vector<float> expectedPosX;
        bool trimmed;
    };
    // Copies of A stand at 0, 2 and 3. Owning one removes the two placed first and keeps 3; owning
    // two removes only 0; owning none leaves just B. The units that remain keep their order, and
    // with three owned nothing goes and the result is false.
    const Case cases[] = {{1, {1, 3}, true}, {0, {1}, true}, {2, {1, 2, 3}, true}, {3, {0, 1, 2, 3}, false}};
    for (const Case& c : cases) {
        StartFresh();
        // Assigned after StartFresh, since loading a progress record replaces the owned list.
        PersistenData::myAnimals = {AnimalInfoData(5, 6, 1)};
        // Owning none is shown by having no entry at all, not by an entry with a count of zero.
        if (c.ownedA > 0) PersistenData::myAnimals.emplace_back(2, 2, c.ownedA);
        PersistenData::settings->deployedArmy = army;
        EXPECT_EQ(PersistenData::settings->TrimDeployedArmy(), c.trimmed) << "owned A: " << c.ownedA;
        std::vector<float> posX;
        for (const DeployedUnit& unit : PersistenData::settings->deployedArmy) posX.push_back(unit.posX);
        EXPECT_EQ(posX, c.expectedPosX) << "owned A: " << c.ownedA;
        EXPECT_TRUE(FileExists(SettingsPath()));
    }
}

TEST_F(Records, TrimmingAnEmptyDeploymentDoesNothing) {
    StartFresh();
    EXPECT_FALSE(PersistenData::settings->TrimDeployedArmy());
    // With nothing to trim the call returns without saving, so no settings file is made.
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(Records, ASlotKnowsItsIndexOnlyInTheSavedDeployment) {
    StartFresh();
    // Two units with equal values, so only their place in the saved list can tell them apart.
    PersistenData::settings->deployedArmy = {DeployedUnit(1, 1, 0, 0, 0), DeployedUnit(1, 1, 0, 0, 0)};
    EXPECT_EQ(PersistenData::settings->deployedArmy[1].GetDeployedArmyIndex(), 1) << "by identity, not by value";
    // Equal in value to both saved units, yet outside the list: the answer is -1 and an error is
    // logged.
    const DeployedUnit loose(1, 1, 0, 0, 0);
    EXPECT_EQ(loose.GetDeployedArmyIndex(), -1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Deployed animals out of bounds!"));
}

TEST_F(Records, ArmySumsUseTheMassAndLifeOfEachAnimal) {
    // Each row gives the species, the life of its body, the life of its head, and its mass.
    UseCatalogue({{animalName::horse, 100, 60, 100}, {animalName::ant, 20, 10, 40}});
    const int horse = static_cast<int>(animalName::horse);
    const int ant = static_cast<int>(animalName::ant);
    SavedSettings settings;
    settings.deployedArmy = {DeployedUnit(horse, horse, 0, 0, 0), DeployedUnit(horse, ant, 0, 0, 0),
                             DeployedUnit(ant, ant, 0, 0, 0)};
    int mass = 0, life = 0;
    for (const DeployedUnit& unit : settings.deployedArmy) {
        // The expected sums are built unit by unit from the same CTools functions, so this test
        // fixes which units are added up and not the formula for mass.
        mass += CTools::GetMass(CTools::GetAnimalBody(unit.body()), CTools::GetAnimalHead(unit.head()));
        life += CTools::GetPartLife(CTools::GetAnimalBody(unit.body()), CTools::GetAnimalHead(unit.head()));
    }
    EXPECT_EQ(settings.GetTotalWeight(), mass);
    EXPECT_EQ(settings.GetallLife(), life);
    // A unit of one species has half the sum of its parts, (100 + 60) / 2 = 80 and (20 + 10) / 2 =
    // 15, while the fusion has the full sum, 100 + 10 = 110. Together that is 205.
    EXPECT_EQ(life, 80 + 110 + 15) << "the catalogue is the one this test installed";

    // The garage weighs the units standing on its floor, not the saved slots.
    const std::vector<DeployedAnimalInfo> placed = {DeployedAnimalInfo(nullptr, horse, ant, {}),
                                                    DeployedAnimalInfo(nullptr, ant, ant, {})};
    // The placed units have null bodies in the scene, so the weight has to come from their species
    // numbers alone.
    EXPECT_EQ(SavedSettings::GetAllWeight(placed),
              CTools::GetMass(CTools::GetAnimalBody(horse), CTools::GetAnimalHead(ant)) +
                  CTools::GetMass(CTools::GetAnimalBody(ant), CTools::GetAnimalHead(ant)));
    EXPECT_EQ(SavedSettings::GetAllWeight({}), 0);
}

TEST_F(Records, OwnedEntriesAreFoundByTheirTwoSpecies) {
    UseCatalogue({{animalName::deer, 1, 1, 1}, {animalName::crow, 1, 1, 1}, {animalName::fox, 1, 1, 1}});
    // The entries looked for stand at 1 and 2, because IndexOfOwned also returns 0 for a pair that
    // is not owned, the same number as the first entry's index.
    PersistenData::myAnimals = Entries({{0, 0, 1}, {4, 1, 2}, {1, 1, 1}});
    EXPECT_EQ(AnimalInfoData::IndexOfOwned(CTools::GetAnimalBody(4), CTools::GetAnimalHead(1)), 1);
    EXPECT_EQ(AnimalInfoData::IndexOfOwned(CTools::GetAnimalBody(1), CTools::GetAnimalHead(1)), 2);
    // Body and head are not interchangeable: 4 with 1 is owned, 1 with 4 is not.
    EXPECT_EQ(AnimalInfoData::IndexOfOwned(CTools::GetAnimalBody(1), CTools::GetAnimalHead(4)), 0) << "not owned";
    EXPECT_EQ(AnimalInfoData::IndexOfOwned(nullptr, CTools::GetAnimalHead(1)), 0);

    AnimalInfoData* owned = DeployedAnimalInfo::FindOwned(4, 1);
    ASSERT_NE(owned, nullptr);
    // The result points into myAnimals itself, so a change through it reaches the owned list.
    // Adding or removing entries can leave such a pointer invalid. Unlike the index, a null result
    // tells a missing pair from the first entry.
    EXPECT_EQ(owned, &PersistenData::myAnimals[1]);
    EXPECT_EQ(DeployedAnimalInfo::FindOwned(1, 4), nullptr);
}

TEST_F(Records, APlacedUnitIsFoundByItsUnitAndKnowsItsTemplates) {
    UseCatalogue({{animalName::deer, 1, 1, 1}, {animalName::crow, 1, 1, 1}});
    auto* unitA = world.Spawn("a")->AddComponent<AnimalBody>();
    auto* unitB = world.Spawn("b")->AddComponent<AnimalBody>();
    // The two units have their species crossed, 0 with 1 and 1 with 0, so a mix-up of body and
    // head would show.
    std::vector<DeployedAnimalInfo> placed = {DeployedAnimalInfo(unitA, 0, 1, {1, 0, 2}),
                                              DeployedAnimalInfo(unitB, 1, 0, {3, 0, 4})};
    // The search compares the unit's pointer and returns the address of the element in the list
    // passed in, so the result lasts only as long as that list stays unchanged.
    EXPECT_EQ(DeployedAnimalInfo::FindPlaced(placed, unitB), &placed[1]);
    EXPECT_EQ(DeployedAnimalInfo::FindPlaced(placed, nullptr), nullptr);
    // The templates come from the catalogue by species number and are not the unit standing in the
    // scene.
    EXPECT_EQ(placed[0].GetAnimalBody(), CTools::GetAnimalBody(0));
    EXPECT_EQ(placed[0].GetAnimalHead(), CTools::GetAnimalHead(1));
}

}  // namespace
}  // namespace bw
