// A World started as the game starts one, stepped at 60 frames a second, with the headquarters'
// menus watched until they settle.
#pragma once

#include "content/headquarters/HeadquartersScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/headquarters/MenuGui.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace bw::test {

class HeadquartersFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit HeadquartersFixture(uint32_t seed) : world(seed, HeadlessWorld::Start::game) {}

    // Steps until the condition holds; false if `seconds` pass first.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::unscaledTime() + seconds;
        while (!done() && Time::unscaledTime() < end) world.Step(kDt);
        return done();
    }
    // The menu is open and no transition runs.
    static bool Idle(menuGUIType type) {
        return MenuGui::instance() && MenuGui::_menuGUIType() == type && !MenuGui::menuBusy();
    }
    void OpenHeadquarters() {
        ASSERT_TRUE(SceneManager::LoadScene(headquarters::kMenuScene));
        ASSERT_TRUE(StepUntil([] { return Idle(menuGUIType::mainMenu); }, 20.0f));
    }

    HeadlessWorld world;
};

}  // namespace bw::test
