// The campaign as content: 31 days of the Brawlwood Club tournament, each a mission with its enemy
// waves, battlefield, music and prize, and the story's cut-scene buttons between them. The design
// of the curve, and the measured win rates it was tuned with, are in CAMPAIGN.md beside this file.
#pragma once

#include "game/persistence/Ondata.h"
#include "game/persistence/PlacerStateType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bw {
class LevelStarter;
}

namespace bw::missions {

// The number of campaign missions; the progress screen shows the campaign against it.
inline constexpr int32_t campaignMissionNumber = 31;

// One button of the singleplayer menu: a mission (with waves) or a story button (no waves, only
// the cut-scene texts, shown once the campaign progress reaches its day).
struct CampaignMission {
    int32_t levelIndex = 0;  // the day, 1 and up
    PlacerStateType map = PlacerStateType::desert;
    int32_t musicIndex = -1;     // -1 plays a random battle track
    int32_t playerSpawnPos = 0;  // an InvertType value
    int32_t maxWinPrize = 8;
    int32_t minWinPrize = 1;
    std::vector<Ondata> waves;                    // in fighting order; empty for a story button
    std::vector<std::string_view> cutsceneTexts;  // text ids of the story told on this button

    bool onlyCutscene() const { return waves.empty(); }
};

// The missions of days 1 to campaignMissionNumber, in order (entry i is day i + 1).
const std::vector<CampaignMission>& CampaignMissions();
// The story buttons, in day order. Each stands before the mission of the same day.
const std::vector<CampaignMission>& CampaignCutscenes();
// The mission of a day, or null when there is none.
const CampaignMission* FindCampaignMission(int32_t levelIndex);

// Gives a mission button the mission's settings: number, map, music, waves, side and prizes.
void ConfigureLevelStarter(const CampaignMission& mission, LevelStarter& starter);

// Total life of every enemy of every wave (the sum of GetPartLife over the catalogue templates);
// needs the catalogue to be registered.
int TotalEnemyLife(const CampaignMission& mission);

}  // namespace bw::missions
