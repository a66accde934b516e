// A random mission button: each time it is shown it generates a new enemy army of two to four waves,
// stronger as the campaign advances, with a prize; the player sees only question marks. It starts
// like a campaign mission but with level index 0, so it never unlocks one.
#pragma once

#include "game/catalogue/animalName.h"
#include "game/modes/LevelStarter.h"

#include <string>
#include <vector>

namespace bw {

class LevelStarterRandom : public LevelStarter {
public:
    LevelStarterRandom() = default;
    LevelStarterRandom(const LevelStarterRandom& other) = default;

    // --- authored on the button
    bool randomMap = true;
    bool randomMusic = true;
    std::vector<animalName> validAnimals;  // species the enemies may be; empty for the whole catalogue
    std::string nameID;                    // key of the button's title; empty for "Random match"

    // New waves, prize and, when randomMap, battlefield.
    void GenerateEnemyArmy();
    // A species index for an enemy part: one of validAnimals, or any of the catalogue.
    int32_t GetRandomSpecies() const;
    int32_t GetLevelIndex() const override { return 0; }
    // The title and question marks: the army stays a surprise.
    void ShowTexts() override;

    // The last generation's draws, for whoever wants to know how an army came about.
    struct Draws {
        int32_t strength = 0;
        int32_t budget = 0;  // life points per wave
    };
    const Draws& lastDraws() const { return draws_; }

protected:
    void OnEnable() override;

private:
    Draws draws_;
};

}  // namespace bw
