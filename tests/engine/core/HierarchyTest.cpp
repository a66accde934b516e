/*
 * Checks the scene tree through its public calls: lookups by path and by component, world poses
 * composed through parents, activation, and layer names. The world tests build a small tree,
 * change it and read the result back at once, without stepping a frame. The parameterised pose
 * test fills the cached poses, applies one change from a table, and compares the leaf with a pose
 * rebuilt from local values. The last test checks that Awake meets a fully active subtree, both in
 * a copied template and in an object switched on later.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <string>

namespace bw {
namespace {

using test::WorldTest;

// Compares each axis within 1e-4, because Euler angles and matrix products leave small rounding
// errors that an exact comparison would reject.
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
    // A bare name also matches below the roots, here two levels down, unlike Transform::Find,
    // which starts at the direct children of its own transform.
    EXPECT_EQ(GameObject::Find("lifes"), b);
    EXPECT_EQ(b->transform()->root(), canvas->transform());

    // Moving b to the front pushes a from index 0 to index 1, so sibling indices stay without
    // gaps.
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

    // The parent's scale, rotation and position apply in that order: local (0,0,1) is scaled to
    // (0,0,2), turned by 90 degrees about y to (2,0,0), then moved by (1,0,0) to (3,0,0).
    ExpectNear(child->transform()->position(), {3, 0, 0});
    ExpectNear(child->transform()->forward(), Vector3::right);
    ExpectNear(parent->transform()->TransformPoint({0, 0, 1}), {3, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    child->transform()->SetPosition({1, 5, 0});
    // Setting a world position solves for the local one: (1,5,0) less the parent's (1,0,0) is
    // (0,5,0), the turn about y leaves it alone, and dividing by the scale 2 gives (0,2.5,0).
    ExpectNear(child->transform()->localPosition(), {0, 2.5f, 0});

    // Re-parenting keeps the world pose unless told otherwise.
    child->transform()->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {1, 5, 0});
    ExpectNear(child->transform()->forward(), Vector3::right);
    child->transform()->SetParent(parent->transform(), false);
    // Passing false keeps the local values instead. With no parent, the child's local position had
    // become its world position (1,5,0), and that same triple is now read relative to the parent.
    ExpectNear(child->transform()->localPosition(), {1, 5, 0});
}

// World poses are kept between reads; whatever changes above a transform, or moves it elsewhere in
// the hierarchy, must show in its next read, and changes elsewhere must leave it as it was.
struct PoseChange {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only characters GoogleTest accepts in a name.
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they work on the
    // transforms passed in. The leaf is not among them, because its own locals must stay as set.
    void (*apply)(Transform& root, Transform& middle, Transform& other);
};

class WorldPoseAfter : public test::WorldTest, public ::testing::WithParamInterface<PoseChange> {};

TEST_P(WorldPoseAfter, AChangeShowsInTheNextReadBelowIt) {
    Transform* root = world.Spawn("root")->transform();
    Transform* middle = world.Spawn("middle", root->gameObject())->transform();
    Transform* leaf = world.Spawn("leaf", middle->gameObject())->transform();
    Transform* other = world.Spawn("other")->transform();
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    middle->SetLocalPosition({0, 1, 0});
    middle->SetLocalScale({2, 2, 2});
    leaf->SetLocalPosition({0, 0, 1});
    leaf->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    other->SetLocalPosition({-4, 0, 0});
    other->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    // Warm every cache: the leaf's read fills the ones above it too.
    (void)leaf->localToWorldMatrix();
    (void)leaf->rotation();
    (void)other->rotation();

    // The change comes after the warming reads and before any new one, so a cached pose that was
    // not refreshed shows up as a mismatch below.
    GetParam().apply(*root, *middle, *other);

    // The pose composed from scratch, from the locals up the chain.
    Matrix4x4 expected = Matrix4x4::TRS(leaf->localPosition(), leaf->localRotation(), leaf->localScale());
    Quaternion expectedRotation = leaf->localRotation();
    // Walks the parents as they stand after the change, so a moved or detached middle is judged by
    // its new chain. Each ancestor multiplies from the left, which for the starting tree gives
    // root * middle * leaf.
    for (const Transform* t = leaf->parent(); t; t = t->parent()) {
        expected = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * expected;
        expectedRotation = t->localRotation() * expectedRotation;
    }
    ExpectNear(leaf->position(), expected.MultiplyPoint3x4(Vector3::zero));
    // A point off the origin brings in the leaf's own rotation and scale, which its position alone
    // does not depend on.
    ExpectNear(leaf->TransformPoint({1, 0, 0}), expected.MultiplyPoint3x4({1, 0, 0}));
    ExpectNear(leaf->forward(), expectedRotation * Vector3::forward);
    ExpectNear(leaf->up(), expectedRotation * Vector3::up);
}

INSTANTIATE_TEST_SUITE_P(
    Hierarchy, WorldPoseAfter,
    ::testing::Values(
        PoseChange{"RootMoved", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({5, 0, 0}); }},
        PoseChange{"RootTurned",
                   [](Transform& root, Transform&, Transform&) { root.SetLocalRotation(Quaternion::Euler(0, 120, 0)); }},
        PoseChange{"MiddleScaled", [](Transform&, Transform& middle, Transform&) { middle.SetLocalScale({1, 3, 1}); }},
        PoseChange{"MiddleTurned",
                   [](Transform&, Transform& middle, Transform&) {
                       middle.SetLocalRotation(Quaternion::Euler(90, 0, 0));
                   }},
        PoseChange{"RootMovedThenMiddleRead",
                   [](Transform& root, Transform& middle, Transform&) {
                       // Two root changes with a read of the middle between them: the middle is up
                       // to date again while the leaf has not been read since the first change.
                       // The second change must still reach the leaf.
                       root.SetLocalPosition({0, 7, 0});
                       (void)middle.localToWorldMatrix();
                       (void)middle.rotation();
                       root.SetLocalRotation(Quaternion::Euler(0, 0, 60));
                   }},
        PoseChange{"MiddleMovedUnderAnother",
                   [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        PoseChange{"MiddleDetached", [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
        PoseChange{"OtherMovedAndTurned",
                   [](Transform&, Transform&, Transform& other) {
                       // The other object is not above the leaf here, so the expected pose is the
                       // one from before the change.
                       other.SetLocalPosition({9, 9, 9});
                       other.SetLocalRotation(Quaternion::Euler(45, 0, 0));
                   }}),
    [](const ::testing::TestParamInfo<PoseChange>& param) { return std::string(param.param.name); });

TEST_F(WorldTest, AParentCannotBecomeItsOwnChild) {
    GameObject* a = world.Spawn("a");
    GameObject* b = world.Spawn("b", a);
    // Since b is already below a, this would close a loop and walks up the parents would not end.
    // The call is refused with an error and a stays a root.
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
    // The search upwards begins with the object itself, so the leaf's own marker wins over the one
    // on mid.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
    EXPECT_EQ(m2->GetComponent<Transform>(), leaf->transform());
    // Switching off mid hides the leaf's marker too, since activity depends on the ancestors. The
    // search from root then finds nothing unless it is asked to include inactive objects.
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
    // Bit 9 and bit 0 give 512 + 1 = 513. The unknown name has index -1, which is no bit position,
    // so it must add nothing to the mask.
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
        // Counts active limbs only, so the number stored here tells whether the children were
        // already active when Awake ran.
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
    // Added while its object is inactive, so Awake has to wait for SetActive(true). Run at this
    // point, it would have counted 0 limbs instead of 1.
    auto* g = inactive->AddComponent<Gatherer>();
    inactive->SetActive(true);
    EXPECT_EQ(g->found, 1u);
}

}  // namespace
}  // namespace bw
