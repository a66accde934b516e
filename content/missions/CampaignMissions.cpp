/*
 * Holds the campaign as data written in code: thirty-one battle days, and the cutscene entries
 * that share some of their day numbers. Small helpers build on each other: P and C describe a
 * group of equal animals, Wave spreads groups into single animals, and Day adds the map, side,
 * music and prize. The list is built once, on the first call of CampaignMissions, and stays
 * constant after that. FindCampaignMission looks a day up in it, ConfigureLevelStarter hands the
 * day to a menu button, and TotalEnemyLife adds up its enemies.
 */
#include "content/missions/CampaignMissions.h"

#include "game/battle/CTools.h"
#include "game/catalogue/Animal.h"
#include "game/catalogue/animalName.h"
#include "game/modes/LevelStarter.h"
#include "game/persistence/ArmyPlaceType.h"

#include <initializer_list>
#include <utility>

namespace bw::missions {

namespace {

using enum animalName;
using F = ArmyPlaceType;
using M = PlacerStateType;

// `count` copies of one animal in a wave.
struct Group {
    animalName body;
    animalName head;
    int count = 1;
};

// Battle tracks (content/audio/MUSIC.md): "Banners of the Grove" is the heroic one, "Claw and
// Fang" the wild one.
constexpr int32_t kHeroicTrack = 1;
// Both constants lie in the 0 to 4 range that Day cycles through, so these tracks are heard on
// ordinary days too: 1 on days 2, 7 and 12, 4 on days 5, 10 and 15.
constexpr int32_t kWildTrack = 4;

// A pure animal: the same species supplies body and head.
Group P(animalName species, int count = 1) { return {species, species, count}; }
// A composite, body first and head second: C(fox, goose) is a fox's body with a goose's head, and
// swapping the arguments makes a different animal.
Group C(animalName body, animalName head, int count = 1) { return {body, head, count}; }

// Spreads the groups into one entry per animal, keeping their order. {P(crow, 2), P(possum)}
// becomes crow, crow, possum. A group whose count is zero or less adds nothing.
Ondata Wave(ArmyPlaceType formation, std::initializer_list<Group> groups) {
    Ondata wave;
    wave.enemyDeployment = formation;
    for (const Group& group : groups) {
        for (int i = 0; i < group.count; ++i) {
            Animal animal;
            animal.SetBodyHeadIDByInt(group.body, group.head);
            wave.enemyAnimals.push_back(animal);
        }
    }
    return wave;
}

// The prize grows by one every third day; the final days pay more.
CampaignMission Day(int32_t day, PlacerStateType map, int32_t side, std::vector<Ondata> waves, int32_t prize = 0,
                    int32_t music = -1) {
    // A prize of 0 and a negative music ask for the formulas below. Track 0 is a real choice,
    // hence the >= 0 test. The track formula gives day 1 track 0, day 5 track 4 and day 6 track 0
    // again.
    CampaignMission mission;
    mission.levelIndex = day;
    mission.map = map;
    // The five battle tracks in turn, so neighbouring days never share one; the last two days
    // choose their own.
    mission.musicIndex = music >= 0 ? music : (day - 1) % 5;
    mission.playerSpawnPos = side;
    // Integer division makes the steps: days 1 to 3 pay at most 8, days 4 to 6 pay 9, and day 29
    // pays 8 + 28 / 3 = 17. The formula would give 17 and 18 for days 30 and 31, which pass 20 and
    // 25 instead.
    mission.maxWinPrize = prize > 0 ? prize : 8 + (day - 1) / 3;
    mission.minWinPrize = 1;
    mission.waves = std::move(waves);
    return mission;
}

// Fills in only the day and the texts, leaving the other fields as CampaignMission initialises
// them. The views do not own their characters, so pass string literals, which last as long as the
// program; a view of a temporary string would dangle.
CampaignMission Story(int32_t day, std::vector<std::string_view> texts) {
    CampaignMission button;
    button.levelIndex = day;
    button.cutsceneTexts = std::move(texts);
    return button;
}

std::vector<CampaignMission> BuildMissions() {
    // Days are pushed in order, so day n sits at index n - 1, but lookups go by levelIndex and not
    // by position. A day's number must therefore stay unique: with a duplicate, only the first
    // would be found.
    std::vector<CampaignMission> days;
    // --- Days 1-3: the opening rounds. Pure animals of the commonest species, one or two small
    // waves; water and air first (the starter army's own elements), fire and rock on day 3.
    days.push_back(Day(1, M::forrest, 0, {Wave(F::row, {P(seagull), P(crow), P(chicken)})}));
    days.push_back(
        Day(2, M::desert, 0, {Wave(F::row, {P(crow, 2), P(possum)}), Wave(F::standard, {P(seagull, 2), P(goose)})}));
    // The third argument of Day is the player's spawn position. It is 1 on every third day up to
    // 27 and again on day 31, and 0 on the others.
    days.push_back(
        Day(3, M::island, 1, {Wave(F::row, {P(fox, 2), P(ant, 2)}), Wave(F::standard, {P(goat), P(coyote), P(crab)})}));
    // --- Days 4-10: a challenger knows the secret of the machine. Composites appear, one at first,
    // then whole waves of them; new formations (circle, spear, two rows) and a third wave.
    days.push_back(
        Day(4, M::mountain, 0,
            {Wave(F::standard, {P(chicken, 2), P(seagull, 2)}), Wave(F::spear, {P(crow), C(fox, goose), P(crow)})}));
    // The second wave is the first one made up wholly of composites; day 4 has a single one
    // between two crows.
    days.push_back(Day(
        5, M::clouds, 0,
        {Wave(F::circle, {P(goose, 2), P(flamingo), P(penguin)}), Wave(F::row, {C(goat, chicken), C(coyote, crab)})}));
    days.push_back(
        Day(6, M::hangar, 1,
            {Wave(F::spear, {P(snake, 2), P(koala)}), Wave(F::standard, {C(seagull, fox, 2), C(crow, ant)})}));
    // The first day with three waves. Its opening wave lists three possums and then three
    // chickens, so entries 0 to 2 are possums and 3 to 5 are chickens.
    days.push_back(Day(
        7, M::boat, 0,
        {Wave(F::rows_2, {P(possum, 3), P(chicken, 3)}),
         Wave(F::circle, {C(penguin, seagull), C(crab, goose), C(ant, coyote)}), Wave(F::row, {P(wolf), P(alpaca)})}));
    days.push_back(Day(8, M::crater, 0,
                       {Wave(F::circle, {P(deer, 2), P(kangoroo, 2)}), Wave(F::spear, {C(goose, fox, 3)}),
                        Wave(F::standard, {C(coyote, goat), P(tasmanian, 2)})}));
    days.push_back(Day(9, M::chessboard, 1,
                       {Wave(F::standard, {P(panther), P(wolf), P(snake, 2)}),
                        Wave(F::spear, {C(goat, seagull, 2), C(fox, crow, 2)}), Wave(F::row, {P(horse), P(camel)})}));
    days.push_back(Day(10, M::castle, 0,
                       {Wave(F::rows_2, {C(deer, fox), C(snake, barnOwl, 2)}),
                        Wave(F::circle, {C(alpaca, goose), C(koala, crow, 2)}), Wave(F::row, {P(giraffe)})}));
    // --- Days 11-20: the rules are broken. Four and five waves, crowds of one animal, three rows
    // and scattered (custom) formations, rarer species in the composites.
    days.push_back(Day(11, M::ring, 0,
                       {Wave(F::row, {P(ant, 6)}), Wave(F::rows_2, {P(crow, 4), P(seagull, 4)}),
                        Wave(F::spear, {C(goat, fox, 2)}), Wave(F::standard, {C(boar, coyote), P(snake, 2)})}));
    // The rows_3 and custom formations are first used here.
    days.push_back(Day(12, M::cubes, 1,
                       {Wave(F::rows_3, {P(chicken, 4), P(possum, 4)}), Wave(F::circle, {C(wolf, crab, 2)}),
                        Wave(F::custom, {C(penguin, panther), P(deer)}), Wave(F::row, {C(horse, goose)})}));
    days.push_back(
        Day(13, M::planetCramo, 0,
            {Wave(F::standard, {P(fox, 8)}), Wave(F::spear, {C(kangoroo, snake, 3)}),
             Wave(F::rows_2, {C(alpaca, crow, 2), P(condor)}), Wave(F::circle, {C(camel, goat), C(elk, ant)})}));
    days.push_back(Day(14, M::spaceport, 0,
                       {Wave(F::custom, {P(hummingbird, 6), P(barnOwl, 3)}), Wave(F::row, {C(boar, flamingo, 3)}),
                        Wave(F::rows_3, {C(coyote, wolf, 2), C(tasmanian, koala, 2)}),
                        Wave(F::standard, {C(giraffe, seagull), C(panther, goose)})}));
    // The maps of days 1 to 14 come round again in the same order from this day to day 28. This is
    // also the first day with five waves, a number that then holds up to day 29.
    days.push_back(Day(15, M::forrest, 1,
                       {Wave(F::rows_2, {P(goat, 3), P(koala, 3)}), Wave(F::circle, {C(deer, wolf, 3)}),
                        Wave(F::spear, {C(snake, panther, 2), C(penguin, fox, 2)}), Wave(F::row, {C(camel, crab)}),
                        Wave(F::standard, {P(crocodile)})}));
    // The opening wave is the largest of the campaign, with 6 + 6 = 12 animals. The later waves
    // hold 2, 3, 3 and 1, so the day fields 21 in all.
    days.push_back(Day(16, M::desert, 0,
                       {Wave(F::rows_3, {P(ant, 6), P(crow, 6)}), Wave(F::spear, {C(velociraptor, goose, 2)}),
                        Wave(F::circle, {C(wolf, kangoroo, 3)}), Wave(F::custom, {C(alpaca, snake, 2), P(condor)}),
                        Wave(F::row, {C(elk, fox)})}));
    days.push_back(Day(17, M::island, 0,
                       {Wave(F::standard, {C(seagull, crocodile, 2), P(seagull, 2)}),
                        Wave(F::rows_2, {C(boar, barnOwl, 3)}), Wave(F::spear, {C(panther, coyote, 2)}),
                        Wave(F::circle, {C(crocodile, goose)}), Wave(F::row, {C(horse, wolf), C(camel, kangoroo)})}));
    // C with the same species twice gives the same group as P, so the first wave is simply eight
    // pure crabs. Later days write several pure groups this way.
    days.push_back(Day(18, M::mountain, 1,
                       {Wave(F::custom, {C(crab, crab, 8)}), Wave(F::rows_3, {C(goat, condor, 3), C(fox, elk)}),
                        Wave(F::circle, {C(pteranodon, chicken), C(deer, panther)}),
                        Wave(F::spear, {C(giraffe, fox), C(alpaca, wolf, 2)}), Wave(F::standard, {C(elk, boar)})}));
    days.push_back(Day(19, M::clouds, 0,
                       {Wave(F::row, {C(condor, hummingbird, 4)}), Wave(F::rows_2, {C(tasmanian, elk, 2)}),
                        Wave(F::spear, {C(kangoroo, velociraptor, 2)}), Wave(F::circle, {C(camel, goose, 2)}),
                        Wave(F::standard, {C(crocodile, wolf), P(horse)})}));
    days.push_back(Day(20, M::hangar, 0,
                       {Wave(F::rows_3, {C(koala, fox, 5)}), Wave(F::custom, {C(wolf, condor, 3), P(phoenix)}),
                        Wave(F::spear, {C(boar, crocodile, 2)}), Wave(F::circle, {C(elk, crab, 2)}),
                        Wave(F::row, {C(giraffe, panther), C(dragon, fox)})}));
    // --- Days 21-29: the last survivors. Rare species (crocodile, velociraptor, condor, phoenix,
    // pteranodon, shark, dragon, elephant) lead five waves; late waves are few but heavy.
    days.push_back(Day(21, M::boat, 1,
                       {Wave(F::rows_2, {C(velociraptor, fox, 5)}), Wave(F::circle, {C(crocodile, crab, 3)}),
                        Wave(F::spear, {C(condor, barnOwl, 3)}), Wave(F::standard, {C(phoenix, coyote, 2)}),
                        Wave(F::row, {C(elephant, elephant, 2), C(dragon, crab), C(shark, crab)})}));
    // From here on the last wave includes at least one dragon body with a shark head, except on
    // day 24.
    days.push_back(Day(22, M::crater, 0,
                       {Wave(F::custom, {C(wolf, wolf, 8)}), Wave(F::rows_3, {C(shark, goose, 2), C(elk, snake, 2)}),
                        Wave(F::spear, {C(pteranodon, condor, 2)}), Wave(F::circle, {C(camel, velociraptor, 2)}),
                        Wave(F::standard, {C(dragon, fox), C(elephant, shark), C(dragon, shark)})}));
    days.push_back(Day(23, M::chessboard, 0,
                       {Wave(F::row, {C(horse, horse, 5)}), Wave(F::rows_2, {C(giraffe, goat, 4)}),
                        Wave(F::spear, {C(crocodile, panther, 3)}), Wave(F::circle, {C(phoenix, phoenix, 4)}),
                        Wave(F::standard, {C(elephant, wolf), C(shark, crab), C(dragon, shark), C(shark, shark)})}));
    days.push_back(Day(24, M::castle, 1,
                       {Wave(F::rows_3, {C(tasmanian, velociraptor, 4)}), Wave(F::custom, {C(elk, shark)}),
                        Wave(F::spear, {C(condor, pteranodon, 2)}), Wave(F::circle, {C(boar, elephant, 3)}),
                        Wave(F::row, {C(dragon, panther), C(dragon, coyote), C(crocodile, crocodile)})}));
    days.push_back(Day(25, M::ring, 0,
                       {Wave(F::standard, {C(camel, camel, 7)}), Wave(F::rows_2, {C(pteranodon, barnOwl, 4)}),
                        Wave(F::circle, {C(crocodile, shark, 3)}), Wave(F::spear, {C(giraffe, velociraptor, 3)}),
                        Wave(F::row, {C(elephant, phoenix), C(shark, shark), C(dragon, shark)})}));
    // The last wave holds both C(dragon, shark) and C(shark, dragon). These are separate
    // composites, so neither group can be folded into the other's count.
    days.push_back(Day(
        26, M::cubes, 0,
        {Wave(F::custom, {C(velociraptor, velociraptor, 6)}), Wave(F::rows_3, {C(elk, goose, 3), C(horse, condor, 2)}),
         Wave(F::spear, {C(phoenix, wolf, 2)}), Wave(F::circle, {C(dragon, snake, 2)}),
         Wave(F::standard, {C(elephant, crocodile), C(dragon, shark, 2), C(shark, dragon)})}));
    days.push_back(Day(27, M::planetCramo, 1,
                       {Wave(F::rows_2, {C(shark, fox, 3)}), Wave(F::circle, {C(giraffe, pteranodon, 3)}),
                        Wave(F::spear, {C(crocodile, velociraptor, 2)}), Wave(F::row, {C(phoenix, elephant, 2)}),
                        Wave(F::standard, {C(dragon, dragon), C(pteranodon, pteranodon), C(dragon, shark, 2)})}));
    days.push_back(Day(28, M::spaceport, 0,
                       {Wave(F::rows_3, {C(condor, condor, 7)}), Wave(F::custom, {C(boar, dragon, 2)}),
                        Wave(F::spear, {C(elk, phoenix, 4)}), Wave(F::circle, {C(camel, shark, 2)}),
                        Wave(F::standard, {C(elephant, velociraptor, 2), C(dragon, shark, 2), C(elephant, elephant)})}));
    // The map cycle would return to forrest here, but this day takes mountain. Its track is (29 -
    // 1) % 5 = 3, and days 30 and 31 set 1 and 4, so neighbours still differ. Left to the formula,
    // day 30 would get 4, the same as day 31.
    days.push_back(Day(29, M::mountain, 0,
                       {Wave(F::row, {C(pteranodon, hummingbird, 6)}), Wave(F::rows_2, {C(crocodile, wolf, 3)}),
                        Wave(F::circle, {C(dragon, goose, 3)}), Wave(F::spear, {C(shark, velociraptor, 2)}),
                        Wave(F::standard, {C(elephant, dragon), C(dragon, elephant), C(dragon, shark, 3)})}));
    // --- Day 30: the final. Six waves, one per element and then their champions.
    days.push_back(Day(30, M::BrawlwoodArena, 0,
                       {Wave(F::rows_2, {C(velociraptor, phoenix, 4)}), Wave(F::rows_2, {C(shark, crocodile, 2)}),
                        Wave(F::spear, {C(pteranodon, condor, 3)}), Wave(F::circle, {C(elephant, giraffe, 2)}),
                        Wave(F::row, {C(dragon, shark, 2)}),
                        Wave(F::standard, {C(dragon, dragon), P(elephant), C(dragon, shark), C(elephant, giraffe, 2)})},
                       20, kHeroicTrack));
    // --- Day 31: after the tournament, the first champion's challenge.
    days.push_back(Day(31, M::ZededIrevir, 1,
                       {Wave(F::custom, {C(phoenix, velociraptor, 3)}), Wave(F::rows_3, {C(elephant, shark, 2)}),
                        Wave(F::spear, {C(pteranodon, dragon, 2)}), Wave(F::circle, {C(crocodile, elephant, 2)}),
                        Wave(F::row, {C(dragon, pteranodon, 2)}),
                        Wave(F::standard, {C(dragon, elephant, 2), C(dragon, shark), C(shark, dragon)})},
                       25, kWildTrack));
    return days;
}

}  // namespace

// The local static is initialised on the first call, and C++ guarantees that this happens once
// even with several threads. The vector is const and never grows, so references and pointers into
// it stay valid until the program's statics are destroyed.
const std::vector<CampaignMission>& CampaignMissions() {
    static const std::vector<CampaignMission> missions = BuildMissions();
    return missions;
}

const std::vector<CampaignMission>& CampaignCutscenes() {
    // These entries sit in a list of their own because their day numbers repeat those of battles.
    // FindCampaignMission searches the battles alone, so asking for day 4 gives the fight and not
    // the story.
    static const std::vector<CampaignMission> buttons = {
        Story(1, {"cutscene-1-1", "cutscene-1-2", "cutscene-1-3"}),
        Story(4, {"cutscene-2-1"}),
        Story(11, {"cutscene-3-1"}),
        Story(21, {"cutscene-4-1"}),
        Story(30, {"cutscene-5-1"}),
        Story(31, {"cutscene-6-1", "cutscene-6-2", "cutscene-6-3"}),
    };
    return buttons;
}

// Returns a pointer into the shared list, which the caller must not delete. A number with no
// battle, such as 0 or 32, gives nullptr, so check the result before using it.
const CampaignMission* FindCampaignMission(int32_t levelIndex) {
    for (const CampaignMission& mission : CampaignMissions())
        if (mission.levelIndex == levelIndex) return &mission;
    return nullptr;
}

// Sets the battle fields one by one and leaves out cutsceneTexts. A battle field added to
// CampaignMission has to be assigned here as well, or the button will not receive it.
void ConfigureLevelStarter(const CampaignMission& mission, LevelStarter& starter) {
    starter.levelIndex = mission.levelIndex;
    starter.map = mission.map;
    starter.musicIndex = mission.musicIndex;
    starter.waves = mission.waves;
    starter.playerSpawnPos = mission.playerSpawnPos;
    starter.maxWinPrize = mission.maxWinPrize;
    starter.minWinPrize = mission.minWinPrize;
}

// Looks up body and head separately for each enemy, so a composite counts by its own pair of
// parts. The waves are added together: day 2, with three animals in each of its two waves, sums
// six values. A mission without waves, such as one made by Story alone, gives 0.
int TotalEnemyLife(const CampaignMission& mission) {
    int total = 0;
    for (const Ondata& wave : mission.waves)
        for (const Animal& enemy : wave.enemyAnimals)
            total += CTools::GetPartLife(CTools::GetAnimalBody(enemy.bodyID), CTools::GetAnimalHead(enemy.headID));
    return total;
}

}  // namespace bw::missions
