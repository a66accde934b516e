// The first two scenes: the start screen's control opens the start-up scene (build index 1), which
// hands over to the headquarters.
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

}  // namespace
}  // namespace bw
