/*
 * Rolls a whole random battle whenever the button is enabled while unlocked. The wave count, prize
 * and strength are drawn first, and with the campaign progress they fix one life-point budget
 * shared by the waves. Each wave then adds animals until their summed life reaches that budget, so
 * its last animal may overshoot. The results go into inherited fields such as waves, map and
 * musicIndex.
 */
#include "game/modes/LevelStarterRandom.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/deployment/InvertType.h"
#include "game/localization/Language.h"
#include "game/modes/EnumValueCounts.h"

#include <optional>
#include <string>

namespace bw {

namespace {
// More draws than any real army needs: stops a catalogue without the drawn species from looping.
constexpr int kMaxDrawsPerWave = 1000;
}  // namespace

void LevelStarterRandom::OnEnable() {
    if (!ShowIfUnlocked()) return;
    ShowTexts();
    GenerateEnemyArmy();
}

void LevelStarterRandom::ShowTexts() {
    std::optional<std::string> title;
    if (!nameID.empty()) title = Language::GetText(nameID);
    SetChildText("Text", title ? *title : Language::RandomMatchLabel());
    SetChildText(
        "info", Language::TypeLabel() + ": ?\n" + Language::WavesLabel() + ": ?\n" + Language::RewardLabel() + ": ?SP");
}

int32_t LevelStarterRandom::GetRandomSpecies() const {
    if (!validAnimals.empty()) {
        // Range excludes its upper bound, so size() keeps the pick a valid index.
        const int pick = Random::Range(0, static_cast<int>(validAnimals.size()));
        return static_cast<int32_t>(validAnimals[static_cast<size_t>(pick)]);
    }
    return Random::Range(0, static_cast<int>(Catalogue::animals().size()));
}

void LevelStarterRandom::GenerateEnemyArmy() {
    const int32_t progress = CampaignProgress();
    const int waveCount = Random::Range(2, 5);
    // Whole division adds one SP per six missions: at progress 13 the prize lies between 8 and 10.
    const int32_t prize = Random::Range(6, 9) + progress / 6;
    maxWinPrize = prize;
    minWinPrize = prize;
    const int32_t strength = Random::Range(20, 40);
    if (randomMap) map = CTools::ConvertToT<PlacerStateType>();
    if (randomMusic) musicIndex = -1;
    // The 300 keeps early budgets up, and more waves mean smaller ones: progress 10, strength 30
    // and three waves give (300 + 300) / 3 = 200 life points each.
    const int32_t budget = (progress * strength + 300) / waveCount;
    draws_ = {strength, budget};

    waves.assign(static_cast<size_t>(waveCount), Ondata{});
    for (Ondata& wave : waves) {
        wave.enemyDeployment = CTools::ConvertToT<ArmyPlaceType>();
        // Drawn for every wave; the last wave's draw is the one that counts.
        playerSpawnPos = static_cast<int32_t>(CTools::ConvertToT<InvertType>());
        // Drawn once per wave so that they shape it as a whole: 0 to 24 out of 0 to 99 repeats the
        // wave's first animal, and 70 or more gives each newly drawn enemy matching parts.
        const int sameDraw = Random::Range(0, 100);
        const int pureDraw = Random::Range(0, 100);

        int32_t total = 0;
        int draws = 0;
        while (total < budget) {
            // Rejected draws count too, since the continue statements below add nothing to total.
            if (++draws > kMaxDrawsPerWave) {
                Debug::LogErrorf("A random wave stopped at {} of {} life points: no usable species to draw", total,
                                 budget);
                break;
            }
            Animal enemy;
            if (sameDraw <= 24 && !wave.enemyAnimals.empty()) {
                enemy = wave.enemyAnimals.front();
            } else {
                enemy.bodyID = GetRandomSpecies();
                enemy.headID = pureDraw >= 70 ? enemy.bodyID : GetRandomSpecies();
            }
            if (enemy.bodyID < 0 || enemy.headID < 0) continue;
            const int32_t life =
                CTools::GetPartLife(CTools::GetAnimalBody(enemy.bodyID), CTools::GetAnimalHead(enemy.headID));
            // A species without templates adds no life and would never fill the wave.
            if (life <= 0) continue;
            wave.enemyAnimals.push_back(enemy);
            total += life;
        }
    }
}

}  // namespace bw
