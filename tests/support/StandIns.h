// Stand-ins for the services a higher layer (or the phone's host) provides, for tests of a lower
// layer: each records what it was asked. Provide one with `world.world().Provide<Interface, StandIn>()`.
#pragma once

#include "game/battle/BattleCameraLink.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/ModeControllerFactory.h"
#include "game/battle/RumbleOutput.h"
#include "game/core/HeadquartersLink.h"
#include "game/core/HostBridge.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bw::test {

struct RecordingHost final : HostBridge {
    std::vector<std::string> adverts;
    std::vector<std::string> hostCalls;
    void FireAdvertTrigger(std::string_view trigger) override { adverts.emplace_back(trigger); }
    void CallHostMethod(std::string_view method) override { hostCalls.emplace_back(method); }
};

struct StandInHeadquarters final : HeadquartersLink {
    int menusClosed = 0;
    bool headquartersCamera = true;
    std::vector<bool> menuEnabled;
    std::vector<bool> loading;
    void CloseAllMenus() override { ++menusClosed; }
    bool HasHeadquartersCamera() override { return headquartersCamera; }
    void SetMenuEnabled(bool enabled) override { menuEnabled.push_back(enabled); }
    void SetLoading(bool on) override { loading.push_back(on); }
    int backs = 0;
    bool Back() override {
        ++backs;
        return false;
    }
};

// A battle scene's mode controller chosen by the test (none unless `attach` is set).
struct StandInModeControllers final : ModeControllerFactory {
    std::function<void(BattlefieldManager&)> attach;
    void AttachModeController(BattlefieldManager& field) override {
        if (attach) attach(field);
    }
};

// The battle camera as a unit sees it: whom the test says is possessed, and the locks asked for.
struct StandInCamera final : BattleCameraLink {
    std::function<AnimalBody*()> possessed;
    std::vector<std::pair<AnimalBody*, AnimalBody*>> locks;  // victim, attacker
    AnimalBody* PossessedUnit() override { return possessed ? possessed() : nullptr; }
    void LockOnHitTarget(AnimalBody* victim, AnimalBody* attacker) override { locks.emplace_back(victim, attacker); }
};

struct RecordingRumble final : RumbleOutput {
    std::vector<std::pair<FrequencyType, float>> rumbles;
    void Rumble(FrequencyType frequencyType, float seconds) override { rumbles.emplace_back(frequencyType, seconds); }
};

}  // namespace bw::test
