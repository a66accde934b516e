/*
 * Checks how templates are copied and how objects are removed. The fixture builds a two-object
 * template whose components refer to each other, to themselves and to an outsider, and its tests
 * follow those references, the pose and the Awake calls into the copies. The handle tests then
 * show that Destroy marks an object at once but removes it in a later world step, after which each
 * Ref to it reads null. The last test covers templates built on demand through Resources.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using test::WorldTest;

// Carries each kind of reference a copy has to deal with, and records in Awake what the component
// could see at that moment.
class Part : public Component {
public:
    int value = 0;
    Ref<GameObject> target;        // a child of the template
    Ref<Part> peer;                // a component elsewhere in the template
    Ref<GameObject> outside;       // something that is not part of the template
    // References inside a container must be redirected one by one, with their order kept.
    std::vector<Ref<Transform>> list;
    int awakeCount = 0;
    // Taken inside Awake, so it shows whether the pose was in place before Awake ran, which a look
    // at the finished copy could not tell.
    Vector3 positionAtAwake;

protected:
    void Awake() override {
        ++awakeCount;
        positionAtAwake = transform()->position();
    }
};

class InstantiateTemplate : public WorldTest {
protected:
    // Runs before each test of the fixture, so a test may change the template without affecting
    // the others. The outsider is a live object in the world, while root and head are templates.
    void SetUp() override {
        outsider = world.Spawn("outsider");
        root = GameObject::CreateTemplate("Unit");
        head = GameObject::CreateTemplate("Head");
        head->transform()->SetParent(root->transform(), false);
        head->transform()->SetLocalPosition({0, 1, 0.5f});
        rootPart = root->AddComponent<Part>();
        headPart = head->AddComponent<Part>();
        rootPart->value = 7;
        rootPart->target = head;
        rootPart->peer = headPart;
        rootPart->outside = outsider;
        rootPart->list = {head->transform(), root->transform()};
        // Closes a cycle between the two parts. A copy therefore can't fix references while it
        // walks the tree once, as rootPart points to a component that comes later; both
        // counterparts must exist first.
        headPart->peer = rootPart;
    }
    GameObject* outsider = nullptr;
    GameObject* root = nullptr;
    GameObject* head = nullptr;
    Part* rootPart = nullptr;
    Part* headPart = nullptr;
};

TEST_F(InstantiateTemplate, TemplatesNeverRun) {
    EXPECT_EQ(rootPart->awakeCount, 0);
    EXPECT_TRUE(root->isTemplate());
    EXPECT_FALSE(root->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Unit"), nullptr);
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
}

TEST_F(InstantiateTemplate, ReferencesInsideTheTemplatePointIntoTheCopy) {
    GameObject* copy = Instantiate(root);
    // A fatal check, because the lines below dereference the copy.
    ASSERT_NE(copy, nullptr);
    auto* part = copy->GetComponent<Part>();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copiedHead = copy->transform()->GetChild(0)->gameObject();

    EXPECT_NE(part, rootPart);
    EXPECT_EQ(part->value, 7);
    EXPECT_EQ(part->target.get(), copiedHead);
    EXPECT_EQ(part->peer.get(), copiedHead->GetComponent<Part>());
    EXPECT_EQ(copiedHead->GetComponent<Part>()->peer.get(), part);
    EXPECT_EQ(part->outside.get(), outsider) << "references outside the template are kept";
    ASSERT_EQ(part->list.size(), 2u);
    EXPECT_EQ(part->list[0].get(), copiedHead->transform());
    EXPECT_EQ(part->list[1].get(), copy->transform());

    EXPECT_EQ(rootPart->target.get(), head) << "the template itself is untouched";
    EXPECT_EQ(part->awakeCount, 1);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copiedHead->transform()->localPosition(), Vector3(0, 1, 0.5f));
}

TEST_F(InstantiateTemplate, PoseAndParentAreSetBeforeAwake) {
    GameObject* holder = world.Spawn("holder");
    holder->transform()->SetPosition({10, 0, 0});
    // The pose given is in world space: under a holder at (10,0,0) the copy still stands at
    // (1,2,3). Taken as a local pose it would end at (11,2,3).
    GameObject* copy = Instantiate(root, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), holder->transform());
    auto* part = copy->GetComponent<Part>();
    EXPECT_EQ(part->positionAtAwake, Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_EQ(copy->transform()->forward(), Vector3::right);

    // Without a pose the template's local position, left at zero in SetUp, is applied under the
    // holder and gives (10,0,0).
    GameObject* under = Instantiate(root, holder->transform());
    EXPECT_EQ(under->transform()->position(), Vector3(10, 0, 0)) << "keeps its local pose under the parent";
}

TEST_F(InstantiateTemplate, InstantiatingAComponentReturnsItsCopy) {
    // Copies the object that owns the component, with what is below it, and returns the matching
    // component. Head is copied without its parent, so root lies outside the copied set.
    Part* copy = Instantiate(headPart);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, headPart);
    EXPECT_EQ(copy->gameObject()->name(), "Head");
    EXPECT_EQ(copy->peer.get(), rootPart) << "the root was not copied, so its reference stays";
}

TEST_F(InstantiateTemplate, CopiesOfInactiveObjectsStayAsleep) {
    head->SetActive(false);
    GameObject* copy = Instantiate(root);
    GameObject* copiedHead = copy->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(copiedHead->activeSelf());
    EXPECT_EQ(copiedHead->GetComponent<Part>()->awakeCount, 0);
    // Awake was put off, not dropped: the first activation runs it, once.
    copiedHead->SetActive(true);
    EXPECT_EQ(copiedHead->GetComponent<Part>()->awakeCount, 1);
}

TEST(Handles, ReadNullOnceTheirTargetIsRemoved) {
    test::HeadlessWorld world;
    GameObject* o = world.Spawn("panel");
    auto* part = o->AddComponent<Part>();
    Ref<GameObject> objectRef = o;
    Ref<Part> partRef = part;
    // A handle to a derived component converts to one of its base type and follows the same
    // target, so it must turn null along with the others.
    Ref<Component> baseRef = partRef;
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(baseRef.get(), part);

    Object::Destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    EXPECT_TRUE(o->IsDestroying());
    EXPECT_EQ(GameObject::Find("panel"), nullptr) << "but no longer found";
    world.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(partRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(partRef == nullptr);
}

TEST(Handles, DestroyWithADelayWaitsForGameTime) {
    test::HeadlessWorld world;
    Ref<GameObject> ref = world.Spawn("effect");
    Object::Destroy(ref.get(), 0.5f);
    // Four steps of 0.1 reach 0.4, short of the 0.5 delay; the fifth reaches it and the object
    // goes.
    world.StepFrames(4, 0.1f);
    EXPECT_TRUE(ref);
    world.StepFrames(1, 0.1f);
    EXPECT_FALSE(ref);
}

TEST(Handles, DestroyingAComponentLeavesItsObject) {
    test::HeadlessWorld world;
    GameObject* o = world.Spawn("o");
    Ref<Part> part = o->AddComponent<Part>();
    Object::Destroy(part.get());
    // Lookups skip a component as soon as it is marked, before the step that removes it.
    EXPECT_EQ(o->GetComponent<Part>(), nullptr);
    world.Step();
    EXPECT_FALSE(part);
    EXPECT_NE(GameObject::Find("o"), nullptr);
    EXPECT_EQ(o->components().size(), 1u);
}

TEST(Handles, AnObjectDestroyedTwiceInOneFrameIsRemovedOnce) {
    test::HeadlessWorld world;
    GameObject* o = world.Spawn("o");
    Ref<Part> part = o->AddComponent<Part>();
    Ref<GameObject> child = world.Spawn("child", o);
    Object::Destroy(part.get());
    // The part is still queued from the line above when it is removed here, so the later step must
    // cope with an entry whose target is gone.
    Object::DestroyImmediate(part.get());
    EXPECT_FALSE(part);
    Object::Destroy(o);
    Object::Destroy(o);
    // The child goes before its parent's queued removal runs, so that removal must not reach it a
    // second time. An object count of 0 shows that nothing was left behind or counted twice.
    Object::DestroyImmediate(child.get());
    world.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(GameObject::Find("o"), nullptr);
    EXPECT_EQ(world.world().objectCount(), 0u);
}

TEST(ResourcesTest, LoadBuildsATemplateOnceAndCopiesCanBeMade) {
    test::HeadlessWorld world;
    int built = 0;
    // The builder counts its runs; two loads with a count of 1 show that the template is kept and
    // shared.
    Resources::Register("aaa/Effect", [&built] {
        ++built;
        GameObject* t = GameObject::CreateTemplate("Effect");
        t->AddComponent<Part>()->value = 3;
        return t;
    });
    GameObject* t1 = Resources::Load("aaa/Effect");
    GameObject* t2 = Resources::Load("aaa/Effect");
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Instantiate(t1)->GetComponent<Part>()->value, 3);
    EXPECT_EQ(Resources::Load("missing/thing"), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "missing/thing"));
}

}  // namespace
}  // namespace bw
