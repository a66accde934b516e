// The battle controller of campaign and random missions: places both armies, opens the fight, sends
// the enemy waves one after another, decides the result, pays the prize, unlocks the next mission
// and shows the result. Custom levels use SandboxMode, which pays nothing and counts nothing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/factionType.h"
#include "game/deployment/AnimalPlacer.h"

#include <cstdint>

namespace bw {

class GameObject;

class CampaignMode : public AnimalPlacer {
public:
    CampaignMode() = default;
    CampaignMode(const CampaignMode& other) = default;

    // --- authored
    int32_t FightCountDownTime = 0;  // the number the pre-fight text shows; it is not counted down

    // --- run-time state
    bool spawningWave = false;  // a new wave is being brought in
    // The result, final once resultDecided is set: whether the player won and the SP paid (after
    // the times-ten).
    bool haveWon = false;
    int32_t prize = 0;
    bool resultDecided = false;
    float fightStartTime = 0.0f;  // game time StartFight ran

    // The base prize of the battle: all of it for a victory, a seventh for a defeat.
    virtual int32_t GetPrize(bool won);
    // Whether a victory counts as a singleplayer win and may unlock the next mission.
    virtual bool CountsForProgress() { return true; }

    // The earlier placement goes, then the saved deployment and the current wave come in.
    void PlaceArmies() override;
    // Fight open: AI for every unit, one more game played (saved without waiting), music, HUD.
    void StartFight() override;

    // The battle from the opening to the result panel.
    Routine DoFightCountDown();
    // The fallen go, then the next wave appears in its spawn effects.
    Routine SpawnNextWave();
    // A puff over each fallen unit, then the fallen are destroyed.
    Routine ClearFallenUnits();
    // Every living unit of the side disappears into its element's spawn effect and reappears.
    Routine RevealArmy(factionType faction);
    // Every registered unit without a driver gets an AI controller.
    static void GiveAIControllers();

protected:
    void Start() override;
    void OnGUI() override;

private:
    // The mode's object carries SandboxMode, which never counts towards statistics.
    bool IsSandbox() const;
    // A copy of `effect` at `position`; null when there is no template.
    static GameObject* CreateEffect(const GameObject* effect, Vector3 position);
    static void StopParticles(GameObject* effect);
};

}  // namespace bw
