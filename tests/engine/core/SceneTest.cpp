/*
 * Scene loading is driven through a headless world: builders registered by name run when a
 * requested load takes effect, and the tests step frames to get there. The synchronous path is
 * checked one step after the request, the asynchronous one through its progress, its activation
 * gate and a coroutine waiting on it. The last two tests make their own worlds, because they check
 * which registrations and values carry over from one world to the next.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <memory>

namespace bw {
namespace {

class Marker : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class Scenes : public test::WorldTest {
protected:
    // Registering only stores the builders. Nothing is spawned until a load of that name takes
    // effect, so a test starts without MenuRoot or BattleRoot.
    void SetUp() override {
        SceneManager::RegisterScene("test_menu", [](Scene&) {
            GameObject::Create("MenuRoot")->AddComponent<Marker>();
            GameObject::Create("Camera");
        });
        SceneManager::RegisterScene("test_battle", [](Scene&) { GameObject::Create("BattleRoot"); });
    }
};

TEST_F(Scenes, LoadSceneTakesEffectAtTheStartOfTheNextFrame) {
    world.Spawn("leftover");
    ASSERT_TRUE(SceneManager::LoadScene("test_menu"));
    // The request alone changes nothing: the old object is still found and the new one is not
    // there yet.
    EXPECT_NE(GameObject::Find("leftover"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    world.Step();
    EXPECT_EQ(GameObject::Find("leftover"), nullptr);
    GameObject* root = GameObject::Find("MenuRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Marker>()->starts, 1) << "started in the frame it was built";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "test_menu");
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().size(), 2u);
}

TEST_F(Scenes, ScenesLoadByBuildIndexAndUnknownOnesAreRefused) {
    // The fixture's two scenes guarantee at least 2, while scenes registered elsewhere may raise
    // the count, so no exact number is expected.
    const int count = SceneManager::sceneCountInBuildSettings();
    EXPECT_GE(count, 2);
    EXPECT_FALSE(SceneManager::LoadScene("no_such_scene"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "no_such_scene"));
    EXPECT_FALSE(SceneManager::LoadScene(10000));
}

TEST_F(Scenes, DontDestroyOnLoadKeepsAnObjectAcrossLoads) {
    GameObject* keeper = world.Spawn("CTools");
    // The child is not marked itself; it survives by hanging under the keeper.
    world.Spawn("child", keeper);
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("test_menu");
    world.Step();
    // The second load shows that being kept is not used up by the first, and that the unmarked
    // MenuRoot goes with its scene.
    SceneManager::LoadScene("test_battle");
    world.Step();
    EXPECT_EQ(GameObject::Find("CTools"), keeper);
    EXPECT_NE(GameObject::Find("CTools/child"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "test_battle");
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    AsyncOperation op = SceneManager::LoadSceneAsync("test_battle");
    ASSERT_TRUE(op.valid());
    // Loads activate by themselves unless told otherwise, so the gate has to be shut before the
    // first step.
    op.SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        world.Step();
        progress.push_back(op.progress());
        EXPECT_FALSE(op.isDone());
    }
    // The first reading is still below the hold, so progress climbs over several frames. It never
    // falls back, and the sixth reading sits at 0.9.
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_EQ(GameObject::Find("BattleRoot"), nullptr);

    op.SetAllowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_NE(GameObject::Find("BattleRoot"), nullptr);
}

TEST_F(Scenes, ARoutineCanWaitForAnAsyncLoad) {
    class Loader : public Component {
    public:
        bool finished = false;
        Routine Load() {
            AsyncOperation op = SceneManager::LoadSceneAsync("test_menu");
            co_await WaitUntil([](const AsyncOperation& load) { return load.isDone(); }, op);
            // Looked up only after the wait, so this is true only if the scene's objects already
            // exist when isDone reports true.
            finished = GameObject::Find("MenuRoot") != nullptr;
        }
    };
    GameObject* o = world.Spawn("LoadController");
    // The coroutine runs on this object, which the load would otherwise destroy with the old scene
    // before the routine could resume.
    SceneManager::DontDestroyOnLoad(o);
    auto* loader = o->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load());
    world.StepFrames(SceneManager::kAsyncLoadFrames + 1);
    EXPECT_TRUE(loader->finished);
}

int g_counter = 0;
// The initialiser does the registering, before the tests run; the variable keeps its result for
// the test to assert.
const bool g_registered = StaticReset::Register("SceneTest counter", [] { g_counter = 0; });

TEST(StaticState, EveryWorldStartsFromTheRegisteredResets) {
    ASSERT_TRUE(g_registered);
    {
        test::HeadlessWorld w;
        g_counter = 5;
    }
    test::HeadlessWorld w;
    EXPECT_EQ(g_counter, 0);
}

// A test's scenes and resources, and whatever their builders capture, end with its world; what was
// registered before it, a builder it replaced included, is back afterwards.
TEST(StaticState, ScenesAndResourcesRegisteredDuringAWorldEndWithIt) {
    // "kept" is registered outside a world, so no world's end takes it back. The list is saved
    // here and restored as the last step.
    const auto before = SceneManager::registrations();
    SceneManager::RegisterScene("kept", [](Scene&) { GameObject::Create("KeptRoot"); });
    // Captured by copy in two builders and a resource factory, so the use count returns to 1 only
    // when all three are gone.
    auto owned = std::make_shared<int>(1);
    {
        test::HeadlessWorld w;
        SceneManager::RegisterScene("kept", [owned](Scene&) { GameObject::Create("ReplacedRoot"); });
        SceneManager::RegisterScene("only_here", [owned](Scene&) {});
        Resources::Register("only/here", [owned] { return GameObject::CreateTemplate("here"); });
        ASSERT_TRUE(SceneManager::HasScene("only_here"));
        ASSERT_TRUE(Resources::Has("only/here"));
    }
    EXPECT_FALSE(SceneManager::HasScene("only_here"));
    EXPECT_FALSE(Resources::Has("only/here"));
    EXPECT_EQ(owned.use_count(), 1) << "no builder holds on to what it captured";
    {
        test::HeadlessWorld w;
        ASSERT_TRUE(SceneManager::LoadScene("kept"));
        w.Step();
        EXPECT_NE(GameObject::Find("KeptRoot"), nullptr);
        EXPECT_EQ(GameObject::Find("ReplacedRoot"), nullptr);
    }
    SceneManager::SetRegistrations(before);
}

}  // namespace
}  // namespace bw
