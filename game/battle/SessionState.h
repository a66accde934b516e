// The session controller's class-wide state, owned by the World (CTools names each field): a new
// World, as every test, game start and simulated battle makes, starts from these values.
#pragma once

#include "engine/core/Ref.h"
#include "game/persistence/DeployedAnimalInfo.h"

#include <string_view>
#include <vector>

namespace bw {

class AnimalBody;

// Every unit that exists, dead ones too, and the player's units placed this battle.
struct BattleUnitsState {
    std::vector<Ref<AnimalBody>> aliveAnimals;
    std::vector<DeployedAnimalInfo> deployedAnimals;
};

// The name the pause menu holds the game clock under.
inline constexpr std::string_view kPauseMenuHold = "pause menu";

// The battle under way and the controller's own settling in.
struct BattleSessionState {
    bool fightStarted = false;
    bool isPaused = false;
    bool animationsON = true;
    float damageEffectEndTime = 0.0f;
    bool pressedEndGameButton = false;
    bool alreadyExists = false;
    float fixedScale = 0.02f;
    int savedGraphicSetting = -1;
};

// Loading and fading between scenes.
struct SceneFlowState {
    bool loadingState = false;
    bool isLoading = false;
    bool isFading = false;
    bool isOnMenu = true;
};

// The overlay switch, the music channel's limiter and fade, and the last save made by the pause menu.
struct SessionAudioState {
    bool guiState = true;
    float musicLimiter = 0.7f;
    float musicvolume = 1.0f;
    bool musicFading = false;
    int currentTime = 0;
};

}  // namespace bw
