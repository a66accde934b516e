// The saved progress record: SP, campaign progress, statistics and the owned animals packed into one
// text, with a digest over that text so that a damaged or replaced progress file is caught.
#pragma once

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"
#include "game/persistence/AnimalInfoData.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class GameData {
public:
    // The number of campaign missions; not stored.
    static constexpr int32_t campaignMissionNumber = 31;

    // A fresh record; it empties PersistenData::myAnimals.
    GameData();
    // A record of a returning player; PersistenData::myAnimals becomes the unpacked list.
    GameData(int32_t SP, int32_t campaignProgress, std::string packedAnimalList, int32_t offlGamesPlayed,
             int32_t offlGamesWon, int32_t onlGamesPlayed, int32_t onlGamesWon, int32_t savesPerformeds);

    // Members in the order the file carries them.
    int32_t SP = 100;
    int32_t _cmpPrgs = 1;  // the highest unlocked campaign mission, 1-based
    int32_t offlGamesPlayed = 0;
    int32_t offlGamesWon = 0;
    int32_t onlGamesPlayed = 0;
    int32_t onlGamesWon = 0;
    int32_t Kills = 0;
    int32_t savesPerformeds = 0;
    bool isNewPlayer = true;
    std::string packedAnimalList;
    std::string validationSTR;

    // Never below 1: a stored 0 or less is corrected to 1 on reading. Winning the last mission stores
    // campaignComplete; a larger stored value is corrected down to it.
    int32_t CampaignProgresses();
    void CampaignProgresses(int32_t value) { _cmpPrgs = value; }
    static constexpr int32_t campaignComplete = campaignMissionNumber + 1;
    // The share of the campaign reached, as the progress screen shows it: the whole part of
    // progress / missions × 100, never above 100.
    int32_t CampaignPercent();

    // The owned animals the packed text holds, in its order; fails on a piece that is not numbers.
    Result<std::vector<AnimalInfoData>> GetMyAnimals() const { return UnpackAnimalList(packedAnimalList); }
    // Packs PersistenData::myAnimals into packedAnimalList.
    void GetherAnimalList();
    std::string GetPackedAnimalList();

    std::string calculatedValidationSTR() const { return Digest(packedAnimalList); }
    // True when the stored digest does NOT match the packed list.
    bool isValidationSTR() const { return calculatedValidationSTR() != validationSTR; }
    // Readies the record for writing: counts the save, stores the digest of the list packed so far,
    // then packs the current list. Run twice per save so that the digest matches what is written.
    void SetSteamAchievement();
    void AddKill() { Kills = CountedOnce(Kills); }
    // A counter one higher, staying at the largest value once it is there.
    static int32_t CountedOnce(int32_t counter) { return counter < INT32_MAX ? counter + 1 : counter; }

    // The digest covers only the owned animals, so a damaged or edited file may hold any value in
    // the others: campaign progress is brought to 1 ... campaignMissionNumber + 1, SP and the
    // counters to 0 or more. What was changed, one "member: stored -> kept" each.
    std::vector<std::string> ClampToRanges();

    static std::string PackAnimalList(std::span<const AnimalInfoData> animals);
    static Result<std::vector<AnimalInfoData>> UnpackAnimalList(std::string_view packed);
    // 32 upper-case hex digits: the MD5 of the digest key in decimal followed by the packed text.
    static std::string Digest(std::string_view packed);
    // The build's settings for the digest.
    static long long digestKey();
    static std::string_view validationPlaceholder();

    NrbfGraph ToNrbf() const;
    // The record as stored (PersistenData::myAnimals untouched); members it lacks keep their defaults.
    static Result<GameData> FromNrbf(const NrbfGraph& graph);

    friend bool operator==(const GameData&, const GameData&) = default;

private:
    struct Stored {};
    explicit GameData(Stored);
};

}  // namespace bw
