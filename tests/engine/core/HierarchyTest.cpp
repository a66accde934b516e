#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using test::WorldTest;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(WorldTest, ChildrenKeepSiblingOrderAndPathsFindThem) {
    GameObject* canvas = world.Spawn("Canvas");
    GameObject* panel = world.Spawn("battlePanel", canvas);
    GameObject* a = world.Spawn("endBattlePanel", panel);
    GameObject* b = world.Spawn("lifes", panel);
    EXPECT_EQ(panel->transform()->childCount(), 2);
    EXPECT_EQ(panel->transform()->GetChild(1), b->transform());
    EXPECT_EQ(canvas->transform()->Find("battlePanel/endBattlePanel"), a->transform());
    EXPECT_EQ(canvas->transform()->Find("battlePanel/nothing"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("endBattlePanel"), nullptr) << "only direct children at each step";
    EXPECT_EQ(GameObject::Find("Canvas/battlePanel/lifes"), b);
    EXPECT_EQ(GameObject::Find("lifes"), b);
    EXPECT_EQ(b->transform()->root(), canvas->transform());

    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(panel->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("endBattlePanel"), nullptr) << "Find sees active objects only";
    EXPECT_NE(canvas->transform()->Find("battlePanel/endBattlePanel"), nullptr) << "child paths see all";
}

TEST_F(WorldTest, WorldPoseComposesThroughParents) {
    GameObject* parent = world.Spawn("parent");
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = world.Spawn("child", parent);
    child->transform()->SetLocalPosition({0, 0, 1});

    ExpectNear(child->transform()->position(), {3, 0, 0});
    ExpectNear(child->transform()->forward(), Vector3::right);
    ExpectNear(parent->transform()->TransformPoint({0, 0, 1}), {3, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    child->transform()->SetPosition({1, 5, 0});
    ExpectNear(child->transform()->localPosition(), {0, 2.5f, 0});

    // Re-parenting keeps the world pose unless told otherwise.
    child->transform()->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {1, 5, 0});
    ExpectNear(child->transform()->forward(), Vector3::right);
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->localPosition(), {1, 5, 0});
}

TEST_F(WorldTest, AParentCannotBecomeItsOwnChild) {
    GameObject* a = world.Spawn("a");
    GameObject* b = world.Spawn("b", a);
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "child of itself"));
}

TEST_F(WorldTest, ComponentLookupsWalkTheHierarchy) {
    class Marker : public Component {};
    GameObject* root = world.Spawn("root");
    GameObject* mid = world.Spawn("mid", root);
    GameObject* leaf = world.Spawn("leaf", mid);
    auto* m1 = mid->AddComponent<Marker>();
    auto* m2 = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ::testing::ElementsAre(m1, m2));
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
    EXPECT_EQ(m2->GetComponent<Transform>(), leaf->transform());
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Marker>(), m1);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
}

TEST(Layers, NamesAndMasks) {
    LayerMask::SetLayerName(9, "airport");
    EXPECT_EQ(LayerMask::NameToLayer("airport"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask({"airport", "Default", "nowhere"}), (1u << 9) | 1u);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// An Awake that looks for its children finds them active, as when a copied unit gathers its parts.
using Activation = test::WorldTest;

TEST_F(Activation, AwakeSeesTheWholeHierarchyActive) {
    class Limb : public Component {};
    class Gatherer : public Component {
    public:
        size_t found = 0;

    protected:
        void Awake() override { found = GetComponentsInChildren<Limb>().size(); }
    };
    GameObject* t = GameObject::CreateTemplate("unit");
    t->AddComponent<Gatherer>();
    for (int i = 0; i < 3; ++i) {
        GameObject* limb = GameObject::CreateTemplate("limb");
        limb->transform()->SetParent(t->transform(), false);
        limb->AddComponent<Limb>();
    }
    GameObject* copy = Instantiate(t);
    EXPECT_EQ(copy->GetComponent<Gatherer>()->found, 3u);

    GameObject* inactive = world.Spawn("later");
    inactive->SetActive(false);
    world.Spawn("limb", inactive)->AddComponent<Limb>();
    auto* g = inactive->AddComponent<Gatherer>();
    inactive->SetActive(true);
    EXPECT_EQ(g->found, 1u);
}

}  // namespace
}  // namespace bw
