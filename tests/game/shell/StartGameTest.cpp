#include "game/shell/StartGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StartUp : public test::WorldTest {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("menu", [](Scene&) { GameObject::Create("MenuRoot"); });
        input = &InputSystem::Get().UseScripted();
    }
    // The start-up scene's element, and the component that moves it.
    StartGame* Spawn(RectTransform* element, int limitX = 500, int limitY = 300) {
        auto* start = world.Spawn("StartGame")->AddComponent<StartGame>();
        start->movableObject = element;
        start->limitX = limitX;
        start->limitY = limitY;
        return start;
    }
    RectTransform* Element() { return RectTransform::Of(world.Spawn("token")); }
    // The start-up scene's objects kept through the hand-over, to watch them for longer.
    static void Keep(StartGame* start) {
        SceneManager::DontDestroyOnLoad(start->gameObject());
        if (start->movableObject) SceneManager::DontDestroyOnLoad(start->movableObject->gameObject());
    }

    ScriptedInput* input = nullptr;
};
using StartGameTest = StartUp;

TEST_F(StartGameTest, ItLogsTheDataFolderAndHandsOverToTheHeadquarters) {
    Spawn(nullptr);
    world.Step(kFrame);
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, Paths::persistentDataPath()));
    world.StepFrames(10, kFrame);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("StartGame"), nullptr);
}

TEST_F(StartGameTest, TheElementNeverLeavesHalfTheLimitsWhateverThePlayerDoes) {
    RectTransform* element = Element();
    Keep(Spawn(element));
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // Pushing one way and then the other, with jumps now and then.
        if (frame == 0) {
            input->PressKey(KeyCode::RightArrow);
            input->PressKey(KeyCode::UpArrow);
        }
        if (frame == 300) {
            input->ReleaseAllKeys();
            input->PressKey(KeyCode::LeftArrow);
            input->PressKey(KeyCode::DownArrow);
        }
        // Jumps only in the first half of each push, so the push always ends up against the edge,
        // wherever the jumps land.
        if (frame % 37 == 0 && frame % 300 < 150) input->TapKey(frame % 74 == 0 ? KeyCode::Space : KeyCode::Return);
        world.Step(kFrame);
        const Vector2 p = element->anchoredPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_GE(minX, -250.0f);
    EXPECT_LE(maxX, 250.0f);
    EXPECT_GE(minY, -150.0f);
    EXPECT_LE(maxY, 150.0f);
    EXPECT_FLOAT_EQ(maxX, 250.0f) << "pushed against the right edge";
    EXPECT_FLOAT_EQ(minX, -250.0f) << "and the left one";
    EXPECT_FLOAT_EQ(maxY, 150.0f) << "the top";
    EXPECT_FLOAT_EQ(minY, -150.0f) << "and the bottom";
}

TEST_F(StartGameTest, AJumpLandsOnAWholeSpotInsideTheLimits) {
    RectTransform* element = Element();
    Keep(Spawn(element, 40, 20));
    world.Step(kFrame);
    for (int i = 0; i < 40; ++i) {
        input->TapKey(KeyCode::Backspace);
        const Random::State before = Random::state();
        // A frame of no time: the drift adds nothing, so the jump's spot shows as it is.
        world.Step(0.0f);
        const Vector2 p = element->anchoredPosition();
        // The spot is drawn x first, then y, each from its own half-open range.
        Random::SetState(before);
        const int x = Random::Range(-20, 20);
        const int y = Random::Range(-10, 10);
        EXPECT_EQ(p, Vector2(static_cast<float>(x), static_cast<float>(y))) << "jump " << i;
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_GE(p.x, -20.0f);
        EXPECT_LT(p.x, 20.0f);
        EXPECT_GE(p.y, -10.0f);
        EXPECT_LT(p.y, 10.0f);
    }
}

TEST_F(StartGameTest, WithoutAnElementNothingMoves) {
    Keep(Spawn(nullptr));
    input->TapKey(KeyCode::Space);
    world.StepFrames(30, kFrame);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace bw
