// Steps shared by the tests that drive the real headquarters scene.
#pragma once

#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/battle/CTools.h"
#include "game/headquarters/MenuGui.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <functional>
#include <string>

namespace bw::test {

inline constexpr float kMenuDt = 1.0f / 60.0f;

// Steps until `done` or until `seconds` of real time have passed; whether it came.
inline bool StepUntil(HeadlessWorld& world, const std::function<bool()>& done, float seconds) {
    const float end = Time::unscaledTime() + seconds;
    while (!done() && Time::unscaledTime() < end) world.Step(kMenuDt);
    return done();
}

// The main menu is open and nothing moves in the menus.
inline bool InMainMenu() {
    return MenuGui::instance() && MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy();
}

// Loads the headquarters and steps until its main menu is up over the garage's army, the save read.
inline bool LoadHeadquarters(HeadlessWorld& world) {
    if (!SceneManager::LoadScene(headquarters::kMenuScene)) return false;
    return StepUntil(
        world, [] { return InMainMenu() && !CTools::deployedAnimals.empty() && PersistenData::gameData.has_value(); }, 20.0f);
}

// The message feed holds the text in the colour.
inline bool Told(const std::string& text, Color colour) {
    for (const ColorMess& message : CTools::ColorMessList())
        if (message.mess == text && message.color == colour) return true;
    return false;
}

}  // namespace bw::test
