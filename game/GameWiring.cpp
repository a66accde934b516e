/*
 * Assigns lambdas to the static hooks of the battle and persistence classes, so that those can
 * reach the mode manager, the camera and the scene flow. The lambdas capture nothing and look up
 * their targets when called, so the camera or the tools need not exist yet when ConnectGameSystems
 * runs. A second call just assigns the same functions again.
 */
#include "game/GameWiring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/control/GameplayCamera.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/modes/CampaignMode.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/SandboxMode.h"
#include "game/persistence/PersistenData.h"

namespace bw {

void ConnectGameSystems() {
    AnimalBody::isProgressLoaded = [] { return PersistenData::gameData.has_value(); };
    AnimalBody::addKill = [] {
        // Kills made while no progress is loaded are not counted.
        if (PersistenData::gameData) PersistenData::gameData->AddKill();
    };
    CTools::isMultiplayerMode = [] { return GameModeManager::isMultiplayer(); };
    // The battle scene's controller for the chosen mode (multiplayer has none here).
    BattlefieldManager::attachModeController = [](BattlefieldManager& field) {
        // The mode is read when the battlefield asks, so it must be chosen before that. A mode
        // other than these two adds no component.
        if (GameModeManager::gameMode == GameModeType::Campaign) field.gameObject()->AddComponent<CampaignMode>();
        if (GameModeManager::gameMode == GameModeType::Sandbox) field.gameObject()->AddComponent<SandboxMode>();
    };
    // The battle camera: the controller's template, possessing units and locking onto their victims.
    AnimalPlacer::createBattleCamera = []() -> Transform* {
        const CTools* tools = CTools::instance();
        // The caller gets null when the tools or the camera template are absent, and must handle
        // having no camera.
        if (!tools || !tools->gameCamera) return nullptr;
        GameObject* camera = Instantiate(tools->gameCamera.get());
        if (!camera) return nullptr;
        camera->SetTag("MainCamera");
        return camera->transform();
    };
    AnimalBody::possessedUnit = [] { return GameplayCamera::Possessed(); };
    AnimalBody::lockOnHitTarget = [](AnimalBody* victim, AnimalBody* attacker) {
        // Without a current gameplay camera the hit is simply not followed.
        if (GameplayCamera* camera = GameplayCamera::current()) camera->LockOnHitTarget(victim, attacker);
    };
    Player::isLoading = [] { return CTools::loadingState; };
    // Scene flow: the loading routine, the screen fade and the overlay root serve the battle and the saves.
    CTools::startLoadLevel = [](std::string_view level) { CTools::LoadLevelAsync(level); };
    // Black with the given alpha: 0 leaves the screen clear, 1 covers it.
    AnimalPlacer::setScreenFade = [](float alpha) { CTools::FadeScreenByColor(Color(0.0f, 0.0f, 0.0f, alpha)); };
    AnimalPlacer::uiRoot = []() -> Transform* {
        GameObject* canvas = CTools::canvas();
        return canvas ? canvas->transform() : nullptr;
    };
    // The three functions are, in order, the query, the start and the finish of the loading
    // display.
    PersistenData::loadingIndicator = {[] { return CTools::loadingState; }, [] { CTools::StartLoading(); },
                                       [] { CTools::LoadingFinish(); }};
}

}  // namespace bw
