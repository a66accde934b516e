/*
 * Binds each service interface to the class that implements it in a given World.
 * ProvideGameServices is the single entry point, and the small adapters above it translate
 * interface calls into calls on the camera, the gamepad, the game mode, the scene flow and the
 * species templates. The adapters keep no state of their own: each call reads the current statics
 * or instances, so they can be provided before a battle or a camera exists.
 */
#include "game/ProvideGameServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleCameraLink.h"
#include "game/battle/BattleEnding.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/battle/DamageFlash.h"
#include "game/battle/ModeControllerFactory.h"
#include "game/battle/PauseControl.h"
#include "game/battle/RumbleOutput.h"
#include "game/battle/SceneFlow.h"
#include "game/battle/SessionAudio.h"
#include "game/battle/SlowMotion.h"
#include "game/battle/SpeciesTemplates.h"
#include "game/catalogue/SpeciesStatistics.h"
#include "game/control/GamepadRumble.h"
#include "game/control/GameplayCamera.h"
#include "game/core/HostBridge.h"
#include "game/modes/CampaignMode.h"
#include "game/modes/SandboxMode.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/LoadingIndicator.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/PublisherHostBridge.h"
#include "game/shell/BattleResultScreen.h"
#include "game/shell/DamageScreenFlash.h"
#include "game/shell/PauseMenu.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SessionSound.h"
#include "game/shell/SlowMotionClock.h"

namespace bw {

namespace {

class GameplayCameraLink final : public BattleCameraLink {
public:
    // Passes on whatever the camera reports now; nothing is cached, so the answer follows a change
    // of possession at once.
    AnimalBody* PossessedUnit() override { return GameplayCamera::Possessed(); }
    void LockOnHitTarget(AnimalBody* victim, AnimalBody* attacker) override {
        // With no current camera the request is dropped.
        if (GameplayCamera* camera = GameplayCamera::current()) camera->LockOnHitTarget(victim, attacker);
    }
};

class GamepadRumbleOutput final : public RumbleOutput {
public:
    void Rumble(FrequencyType frequencyType, float seconds) override {
        // Without a gamepad instance there is no rumble and no error. The cast carries the number
        // across two separate enums, so their values must stay in step: reordering one would
        // change the strength felt without a compile error.
        if (GamepadRumble* pad = GamepadRumble::instance.get())
            pad->SetFrequency(static_cast<GamepadRumble::FrequencyType>(frequencyType), seconds);
    }
};

// The battle scene's controller for the chosen mode (multiplayer has none here).
class GameModeControllers final : public ModeControllerFactory {
public:
    void AttachModeController(BattlefieldManager& field) override {
        // The mode is read at the moment of attaching, so it has to be set before the battlefield
        // asks. Any other mode leaves the field without a controller.
        if (GameModeManager::gameMode == GameModeType::Campaign) field.gameObject()->AddComponent<CampaignMode>();
        if (GameModeManager::gameMode == GameModeType::Sandbox) field.gameObject()->AddComponent<SandboxMode>();
    }
};

// A save shows itself through the scene flow's loading screen.
class SceneFlowLoading final : public LoadingIndicator {
public:
    bool IsLoading() override { return CTools::loadingState; }
    void StartLoading() override { CTools::StartLoading(); }
    void LoadingFinish() override { CTools::LoadingFinish(); }
};

// The records that keep animals as species numbers read the statistics off the battle's templates.
class TemplateStatistics final : public SpeciesStatistics {
public:
    int32_t PartLife(int32_t bodyID, int32_t headID) override {
        // The two numbers are looked up as templates on each call, so a record holding just a body
        // and a head number gets the same statistics rule as the templates themselves.
        return SpeciesTemplates::PartLife(SpeciesTemplates::Body(bodyID), SpeciesTemplates::Head(headID));
    }
    int32_t Mass(int32_t bodyID, int32_t headID) override {
        return SpeciesTemplates::Mass(SpeciesTemplates::Body(bodyID), SpeciesTemplates::Head(headID));
    }
};

}  // namespace

// Each line names the interface first and its implementation second. A new service interface needs
// its line here, since the executables and battle tests share this list.
void ProvideGameServices(World& world) {
    world.Provide<BattleCameraLink, GameplayCameraLink>();
    world.Provide<RumbleOutput, GamepadRumbleOutput>();
    world.Provide<ModeControllerFactory, GameModeControllers>();
    world.Provide<LoadingIndicator, SceneFlowLoading>();
    world.Provide<PauseControl, PauseMenu>();
    world.Provide<SessionAudio, SessionSound>();
    world.Provide<SceneFlow, SceneLoader>();
    world.Provide<BattleEnding, BattleResultScreen>();
    world.Provide<SlowMotion, SlowMotionClock>();
    world.Provide<DamageFlash, DamageScreenFlash>();
    // The desktop has no host behind the bridge; the phone build or `--simulate-host` replaces it.
    world.Provide<PhoneHost, NoHost>();
    world.Provide<HostBridge, PublisherHostBridge>();
    world.Provide<SpeciesStatistics, TemplateStatistics>();
}

}  // namespace bw
