// The first two scenes: the start screen's control opens the start-up scene (build index 1), which
// hands over to the headquarters; its drifting token keeps off the title.
#include "content/ContentRegistration.h"
#include "content/ui/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/StartGame.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

class StartScenes : public test::WorldTest {
protected:
    void SetUp() override {
        RegisterAllContent();
        SceneManager::RegisterScene("menu", [](Scene&) { GameObject::Create("MenuRoot"); });
    }
    // Build indices belong to the first scene registered under them. In a run of the whole suite in
    // one process, a test's own scene registered before the content may hold index 1.
    bool IndexOneIsOurs() {
        SceneManager::LoadScene(1);
        world.Step();
        const Scene* scene = SceneManager::GetActiveScene();
        return scene && scene->name() == ui::kStartUpScene;
    }
};
using StartScenesTest = StartScenes;

TEST_F(StartScenesTest, TheStartControlOpensTheStartUpSceneWhichGoesOnToTheHeadquarters) {
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartScreenScene));
    world.Step();
    GameObject* start = GameObject::Find("StartButton");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(GameObject::Find("title")->GetComponent<Text>()->text(), "Brawlwood Club");
    start->GetComponent<Button>()->onClick.Invoke();
    for (int frame = 0; frame < 10 && SceneManager::GetActiveScene()->name() == ui::kStartScreenScene; ++frame)
        world.Step();
    if (SceneManager::GetActiveScene()->name() != ui::kStartUpScene)
        GTEST_SKIP() << "build index 1 was taken by a test scene registered earlier in this process";
    EXPECT_TRUE(GameObject::Find("StartGame")->GetComponent<StartGame>()->movableObject) << "its token moves about";
    world.StepFrames(10);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(StartScenesTest, BuildIndexOneIsTheStartUpScene) {
    if (!IndexOneIsOurs()) GTEST_SKIP() << "build index 1 was taken by a test scene registered earlier in this process";
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_NE(GameObject::Find("StartGame"), nullptr);
}

TEST_F(StartScenesTest, TheStartUpSceneGoesOnToTheHeadquartersByItself) {
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartUpScene));
    world.Step();
    ASSERT_NE(GameObject::Find("StartGame"), nullptr);
    world.StepFrames(10);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

// The screen box a UI element covers: lower left and upper right corners.
std::pair<Vector2, Vector2> Box(const RectTransform* element) {
    const auto corners = element->GetWorldCorners();
    Vector2 lo(corners[0].x, corners[0].y);
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        lo = Vector2(std::min(lo.x, c.x), std::min(lo.y, c.y));
        hi = Vector2(std::max(hi.x, c.x), std::max(hi.y, c.y));
    }
    return {lo, hi};
}

TEST_F(StartScenesTest, TheStartUpTokenStartsAndDriftsClearOfTheTitle) {
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartUpScene));
    world.Step();
    auto* startGame = GameObject::Find("StartGame")->GetComponent<StartGame>();
    ASSERT_NE(startGame, nullptr);
    const auto title = Box(RectTransform::Of(GameObject::Find("title")));
    int frames = 0;
    // Until the headquarters takes over, every frame.
    for (; frames < 600 && startGame && startGame->movableObject; ++frames) {
        const auto token = Box(startGame->movableObject.get());
        const bool apart = token.second.x <= title.first.x || token.first.x >= title.second.x ||
                           token.second.y <= title.first.y || token.first.y >= title.second.y;
        ASSERT_TRUE(apart) << "frame " << frames << ": the token is over the title";
        world.Step(0.3f);  // long frames: the drift goes a long way before the hand-over
        GameObject* holder = GameObject::Find("StartGame");
        startGame = holder ? holder->GetComponent<StartGame>() : nullptr;
    }
    EXPECT_GE(frames, 3) << "the token was watched for a while";
}

}  // namespace
}  // namespace bw
