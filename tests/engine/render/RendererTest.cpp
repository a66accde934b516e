/*
 * Tests renderers through the null backend, which records what a frame would have drawn instead of
 * drawing it. A typical test spawns a camera and some primitives, steps the world once, then asks
 * the renderer whether it was seen or looks its item up in the last recorded frame. Visibility
 * therefore changes with a drawn frame, whereas switching a renderer off, moving it to another
 * parent or changing its mesh shows without a step. The material tests compare pointers, because
 * the question there is who shares a material and who holds a copy. The ray tests need no camera
 * or frame for the hit itself.
 */
#include "RenderTestHelpers.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::SpawnCamera;

// Each call makes a separate material, so two results are never the same pointer even when name
// and color agree.
std::shared_ptr<Material> Named(const char* name, Color color) { return std::make_shared<Material>(name, color); }

class RendererTest : public test::WorldTest {
protected:
    // Gives the tests of this suite one screen size, set before any of them spawns a camera.
    void SetUp() override { Screen::SetSize(800, 600); }

    // The position is set in world space after creation, and the renderer is returned because the
    // tests mostly need that; the object is reached through gameObject().
    MeshRenderer* SpawnBox(const char* name, Vector3 position) {
        GameObject* box = Primitives::Create(PrimitiveType::Box, name);
        box->transform()->SetPosition(position);
        return box->GetComponent<MeshRenderer>();
    }
};

TEST_F(RendererTest, MaterialSlotsReadAndWrittenBackKeepTheirOrder) {
    MeshRenderer* head = SpawnBox("head", Vector3::zero);
    auto eyes = Named("eyes", Color::black);
    auto fur = Named("fur", Color::gray);
    auto horn = Named("horn", Color::white);
    head->SetMaterials({eyes, fur, horn});

    // Read the list, put the body's skin in slot 1, assign it back: the swap a foreign head gets.
    auto skin = Named("bodySkin", Color::red);
    // Reading through materials() replaces the shared materials in the slots with copies named
    // "... (Instance)". That is why the checks below look for the suffixed names and not for the
    // pointers eyes and horn.
    Renderer::MaterialList list = head->materials();
    // Taken before slot 1 is overwritten. It copies the pointers and not the materials, so it can
    // show later that slots 0 and 2 still hold the very same copies.
    const Renderer::MaterialList old = list;
    list[1] = skin;
    head->SetMaterials(list);

    // sharedMaterials() is used for checking because it reads the slots without making copies.
    const auto& slots = head->sharedMaterials();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->name, "eyes (Instance)");
    EXPECT_EQ(slots[1], skin) << "the assigned material itself, not a copy";
    EXPECT_EQ(slots[2]->name, "horn (Instance)");
    EXPECT_EQ(slots[0], old[0]) << "the kept list still names the renderer's own copies";
    EXPECT_EQ(slots[2], old[2]);
    EXPECT_EQ(old[1]->name, "fur (Instance)");
}

TEST_F(RendererTest, ReadingMaterialsGivesThisRendererItsOwnCopies) {
    auto shared = Named("skin", Color::green);
    MeshRenderer* a = SpawnBox("a", Vector3::zero);
    MeshRenderer* b = SpawnBox("b", Vector3::zero);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to material() puts a private copy into a's slot and returns it, so the red
    // lands on that copy while b and the shared material stay green.
    a->material()->color = Color::red;  // a hit flash on one unit only
    EXPECT_EQ(shared->color, Color::green);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial()->color, Color::red);

    const auto copy = a->sharedMaterial();
    EXPECT_EQ(a->material(), copy) << "a second read does not copy again";
    // Both accessors must agree on the copy. If materials() copied again, a color set through
    // material() would be lost from the drawn slot.
    EXPECT_EQ(a->materials().front(), copy);
}

TEST_F(RendererTest, InstantiatedRendererSharesMaterialsButCopiesOnItsOwnRead) {
    GameObject* original = Primitives::Create(PrimitiveType::Sphere, "orb");
    auto* renderer = original->GetComponent<MeshRenderer>();
    renderer->SetMaterials({Named("glow", Color::yellow), nullptr});
    // The original makes its copies before it is cloned, so what the clone shares at first are
    // those copies and not the materials passed in above.
    const auto mine = renderer->materials();

    GameObject* clone = Instantiate(original);
    auto* cloned = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    // Compares the pointers slot by slot. It must run before cloned->materials(), which gives the
    // clone different ones.
    EXPECT_EQ(cloned->sharedMaterials(), renderer->sharedMaterials());
    const auto theirs = cloned->materials();
    EXPECT_NE(theirs[0], mine[0]) << "the copy's first read makes copies of its own";
    EXPECT_EQ(theirs[1], nullptr) << "an empty slot stays empty";
    ASSERT_NE(clone->GetComponent<MeshFilter>(), nullptr);
    // Cloning leaves the mesh shared: both filters point at the one sphere that Primitives hands
    // out.
    EXPECT_EQ(clone->GetComponent<MeshFilter>()->sharedMesh, Primitives::Shared(PrimitiveType::Sphere));
}

TEST_F(RendererTest, VisibilityFollowsWhatAnEnabledCameraSawLastFrame) {
    Camera* camera = SpawnCamera(world);
    MeshRenderer* ahead = SpawnBox("ahead", Vector3(0, 0, 10));
    MeshRenderer* behind = SpawnBox("behind", Vector3(0, 0, -10));
    // In front of the camera like "ahead", so the layer is the one thing that can hide it.
    MeshRenderer* offLayer = SpawnBox("offLayer", Vector3(1, 0, 10));
    offLayer->gameObject()->SetLayer(9);
    // Every bit is set except bit 9, so the camera draws all layers but the one just given to
    // offLayer.
    camera->cullingMask = ~(1u << 9);

    EXPECT_FALSE(ahead->isVisible()) << "nothing is visible before the first frame is drawn";
    world.Step();
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(offLayer->isVisible());

    // Half a turn about the vertical axis swaps what lies in front and behind, and the next step
    // must clear the old result as well as set the new one.
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    world.Step();
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_TRUE(behind->isVisible());

    camera->SetEnabled(false);
    world.Step();
    EXPECT_FALSE(behind->isVisible()) << "with no camera nothing is seen";

    camera->SetEnabled(true);
    world.Step();
    EXPECT_TRUE(behind->isVisible());
    behind->SetEnabled(false);
    // Checked without a step: the renderer was seen in the last frame, yet being switched off
    // overrides that at once.
    EXPECT_FALSE(behind->isVisible()) << "a renderer switched off is not visible";
}

TEST_F(RendererTest, ADrawOnDemandHeadlessGivesNoPictureAndLeavesTheFrameAlone) {
    Camera* main = SpawnCamera(world);
    MeshRenderer* ahead = SpawnBox("ahead", Vector3(0, 0, 10));
    world.Step();
    ASSERT_TRUE(ahead->isVisible());
    GameObject* studio = world.Spawn("studio");
    // The studio camera looks away from the box. Had its draw touched the visibility results,
    // "ahead" would stop being visible below.
    studio->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Camera* picture = studio->AddComponent<Camera>();
    picture->SetEnabled(false);
    // Starts with one entry so that the check for an empty list proves the failed draw cleared it.
    std::vector<Color> pixels{Color::red};
    EXPECT_FALSE(RenderSystem::Instance().RenderCameraNow(*picture, 64, 64, pixels));
    EXPECT_TRUE(pixels.empty());
    EXPECT_TRUE(ahead->isVisible()) << "what the frame's cameras saw stays as it was";
    // Read after the draw on demand, so the step that follows has to account for exactly one more
    // frame.
    const int drawn = RenderSystem::Instance().nullBackend()->framesDrawn();
    world.Step();
    EXPECT_EQ(RenderSystem::Instance().nullBackend()->framesDrawn(), drawn + 1);
    EXPECT_EQ(RenderSystem::Instance().nullBackend()->lastFrame().views.size(), 1u)
        << "a disabled camera stays out of frames";
    EXPECT_EQ(RenderSystem::Instance().nullBackend()->lastFrame().views[0].camera, main);
}

TEST_F(RendererTest, AnyVisibleInLooksAtTheWholeHierarchy) {
    SpawnCamera(world);
    GameObject* unit = world.Spawn("unit");
    GameObject* body = Primitives::Create(PrimitiveType::Capsule, "body", unit->transform());
    GameObject* tail = Primitives::Create(PrimitiveType::Cone, "tail", body->transform());
    // The order matters: the tail's local offset is measured from the body, so -20 + 30 puts it at
    // z = 10, in the camera's view.
    body->transform()->SetPosition(Vector3(0, 0, -20));      // behind the camera
    tail->transform()->SetLocalPosition(Vector3(0, 0, 30));  // back in front

    world.Step();
    EXPECT_FALSE(body->GetComponent<Renderer>()->isVisible());
    EXPECT_TRUE(Renderer::AnyVisibleIn(*unit));

    // With the tail inactive the body is the one renderer left under the unit, and it is still
    // behind the camera.
    tail->SetActive(false);
    world.Step();
    EXPECT_FALSE(Renderer::AnyVisibleIn(*unit));
}

TEST_F(RendererTest, HeadlessFrameRecordsWhatEachCameraDrewWithOutlinesAndMaterials) {
    Camera* camera = SpawnCamera(world);
    MeshRenderer* seen = SpawnBox("seen", Vector3(0, 0, 8));
    MeshRenderer* hidden = SpawnBox("hidden", Vector3(0, 0, -8));
    seen->SetMaterials({Named("a", Color::red), Named("b", Color::blue)});
    auto* outline = seen->gameObject()->AddComponent<Outline>();
    outline->colorIndex = 2;
    // The outline finds the renderer on its own object without being told which one to ring.
    EXPECT_EQ(outline->renderer(), seen);

    world.Step();
    NullRenderBackend* backend = RenderSystem::Instance().nullBackend();
    ASSERT_NE(backend, nullptr);
    const RecordedView* view = backend->lastFrame().Find(camera);
    ASSERT_NE(view, nullptr);
    // One item means that the hidden box was culled before recording and not recorded with a mark.
    ASSERT_EQ(view->items.size(), 1u);
    const RecordedItem* item = view->Find(seen);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(view->Find(hidden), nullptr);
    EXPECT_EQ(item->meshName, "Box");
    // The colors come in slot order, one for each material.
    EXPECT_THAT(item->materialColors, ::testing::ElementsAre(Color::red, Color::blue));
    EXPECT_EQ(item->outlineColorIndex, 2);
    // The item stores just an index; the color comes from the outline effect recorded with the
    // camera's view.
    EXPECT_EQ(view->outlineEffect.ColorFor(item->outlineColorIndex), Color::red);

    Object::Destroy(outline);
    world.Step();
    // -1 stands for no outline. The view and the item are looked up again because the step has
    // recorded a new frame.
    EXPECT_EQ(backend->lastFrame().Find(camera)->Find(seen)->outlineColorIndex, -1);
}

// Renderers are drawn in the order they were enabled, however many come and go between frames.
TEST_F(RendererTest, TheFrameListsRenderersInTheOrderTheyWereEnabled) {
    Camera* camera = SpawnCamera(world);
    std::vector<MeshRenderer*> boxes;
    // All five share one place, so distance from the camera cannot be what orders them.
    for (const char* name : {"a", "b", "c", "d", "e"}) boxes.push_back(SpawnBox(name, Vector3(0, 0, 8)));
    // Steps the world and returns the names in recorded order. Each call draws a new frame, so
    // changes made between two calls show up together.
    const auto drawn = [&] {
        world.Step();
        std::vector<std::string> names;
        for (const RecordedItem& item : RenderSystem::Instance().nullBackend()->lastFrame().Find(camera)->items)
            names.push_back(item.objectName);
        return names;
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(drawn(), ElementsAre("a", "b", "c", "d", "e"));

    // Switching off takes b and d out of a, b, c, d, e. Switching b on again appends it instead of
    // restoring its old place, which gives a, c, e, b.
    boxes[1]->SetEnabled(false);
    boxes[3]->gameObject()->SetActive(false);
    boxes[1]->SetEnabled(true);
    boxes[1]->SetEnabled(true);  // enabling twice lists it once
    EXPECT_THAT(drawn(), ElementsAre("a", "c", "e", "b"));
    // Read after a frame was drawn, when the places of removed renderers must have been closed up.
    const std::vector<Renderer*>& listed = RenderSystem::Instance().renderers();
    EXPECT_THAT(listed, ::testing::Not(::testing::Contains(nullptr))) << "the list read has no gaps";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), boxes[1]), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), boxes[3]), 0);

    // From a, c, e, b: a is destroyed, d comes back at the end and c drops out, which leaves e, b,
    // d. The removals and the addition happen in one gap between frames.
    Object::Destroy(boxes[0]->gameObject());
    boxes[3]->gameObject()->SetActive(true);
    boxes[2]->SetEnabled(false);
    EXPECT_THAT(drawn(), ElementsAre("e", "b", "d"));
    // c joins at the end for e, b, d, c, then e leaves from the front, so b, d, c remain.
    boxes[2]->SetEnabled(true);
    boxes[4]->SetEnabled(false);
    EXPECT_THAT(drawn(), ElementsAre("b", "d", "c"));
}

TEST_F(RendererTest, CamerasAreRecordedInDepthOrder) {
    // The later camera is spawned first, so recording in spawn order would fail. Neither takes the
    // main camera tag.
    Camera* late = SpawnCamera(world, "late", false);
    Camera* early = SpawnCamera(world, "early", false);
    late->depth = 5;
    early->depth = -1;
    world.Step();
    const auto& views = RenderSystem::Instance().nullBackend()->lastFrame().views;
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].cameraName, "early");
    EXPECT_EQ(views[1].cameraName, "late");
}

TEST_F(RendererTest, WhatIsSeenMovesWithAPartThatChangesHands) {
    SpawnCamera(world);
    GameObject* first = world.Spawn("first");
    GameObject* second = world.Spawn("second");
    GameObject* head = Primitives::Create(PrimitiveType::Sphere, "head", first->transform());
    head->transform()->SetPosition(Vector3(0, 0, 10));  // in front of the camera
    world.Step();
    ASSERT_TRUE(Renderer::AnyVisibleIn(*first));
    EXPECT_FALSE(Renderer::AnyVisibleIn(*second));

    // A head handed to another body (as a composite unit's is) takes its being seen along.
    head->transform()->SetParent(second->transform());
    // No step lies between the change of parent and these checks, so the answer has to come from
    // the present hierarchy and not from a result stored on the old parent.
    EXPECT_FALSE(Renderer::AnyVisibleIn(*first));
    EXPECT_TRUE(Renderer::AnyVisibleIn(*second));

    // Gone, it is seen by nobody.
    Object::Destroy(head);
    // The destroyed head must be gone, along with any record of its having been seen, before the
    // two bodies are asked again.
    world.Step();
    EXPECT_FALSE(Renderer::AnyVisibleIn(*second));
    EXPECT_FALSE(Renderer::AnyVisibleIn(*first));
}

TEST_F(RendererTest, CameraGoingAwayLeavesNothingSeenAndAnotherCameraSeesAgain) {
    Camera* camera = SpawnCamera(world);
    GameObject* unit = world.Spawn("unit");
    GameObject* body = Primitives::Create(PrimitiveType::Box, "body", unit->transform());
    body->transform()->SetPosition(Vector3(0, 0, 10));
    world.Step();
    ASSERT_TRUE(Renderer::AnyVisibleIn(*unit));
    Object::Destroy(camera->gameObject());
    // After two frames the last one drawn is certain to be one without the camera.
    world.StepFrames(2);
    EXPECT_FALSE(Renderer::AnyVisibleIn(*unit)) << "with no camera nothing is seen";
    EXPECT_FALSE(body->GetComponent<Renderer>()->isVisible());
    SpawnCamera(world);
    world.Step();
    EXPECT_TRUE(Renderer::AnyVisibleIn(*unit));
}

TEST_F(RendererTest, TheMeshDrawnFollowsTheObjectsFilter) {
    MeshRenderer* box = SpawnBox("box", Vector3::zero);
    MeshFilter* filter = box->GetComponent<MeshFilter>();
    // drawnMesh() returns a raw pointer, so the shared mesh is unwrapped for the comparison.
    EXPECT_EQ(box->drawnMesh(), Primitives::Shared(PrimitiveType::Box).get());
    filter->sharedMesh = Primitives::Shared(PrimitiveType::Sphere);
    EXPECT_EQ(box->drawnMesh(), Primitives::Shared(PrimitiveType::Sphere).get()) << "a new mesh is drawn at once";

    // The filter going and another coming: the renderer draws the one the object has.
    Object::Destroy(filter);
    EXPECT_EQ(box->drawnMesh(), nullptr) << "a filter being destroyed is not drawn from";
    // Lets the destroyed filter go before another is added, so the object has a single filter when
    // the renderer looks for it.
    world.Step();
    auto* other = box->gameObject()->AddComponent<MeshFilter>();
    other->sharedMesh = Primitives::Shared(PrimitiveType::Cone);
    EXPECT_EQ(box->drawnMesh(), Primitives::Shared(PrimitiveType::Cone).get());

    // A copy draws from its own filter, not the original's.
    GameObject* copy = Instantiate(box->gameObject());
    copy->GetComponent<MeshFilter>()->sharedMesh = Primitives::Shared(PrimitiveType::Cylinder);
    // The copy's renderer must not keep a link to the original's filter. Changing the copy's mesh
    // leaves the original drawing its cone.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->drawnMesh(), Primitives::Shared(PrimitiveType::Cylinder).get());
    EXPECT_EQ(box->drawnMesh(), Primitives::Shared(PrimitiveType::Cone).get());
}

TEST_F(RendererTest, ARayFindsTheDrawnTrianglesWhereverTheObjectIsPlacedTurnedAndScaled) {
    // A unit box 5 ahead; turned 45 degrees it shows its edge.
    const float edge = 5.0f - 0.5f * std::sqrt(2.0f);
    // A distance along a ray is zero or more, so -1 cannot be mistaken for a hit.
    const float none = -1.0f;
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 scale;
        Ray ray;
        float reach;
        float distance;  // `none`: no hit
    };
    // The box is centred at z = 5, with its faces at 4.5 and 5.5. A reach of 4 stops short of the
    // near face. The ray at x = 1.5 misses the half width of 0.5 but hits once a scale of 4 makes
    // it 2. Turned by 45 degrees, the near edge is at 5 - 0.707 = 4.293. From the centre, the far
    // face is 5.5 - 5 = 0.5 away.
    const Vector3 ahead = Vector3::forward;
    for (const Case& c : {Case{"straight at it", {}, Vector3::one, Ray({}, ahead), 100, 4.5f},
                          Case{"beside it", {}, Vector3::one, Ray({1.5f, 0, 0}, ahead), 100, none},
                          Case{"beside it, stretched", {}, {4, 1, 1}, Ray({1.5f, 0, 0}, ahead), 100, 4.5f},
                          Case{"at the edge, turned", {0, 45, 0}, Vector3::one, Ray({}, ahead), 100, edge},
                          Case{"beyond the reach", {}, Vector3::one, Ray({}, ahead), 4, none},
                          Case{"looking away", {}, Vector3::one, Ray({}, Vector3::back), 100, none},
                          Case{"from inside: the far face", {}, Vector3::one, Ray({0, 0, 5}, ahead), 100, 0.5f}}) {
        SCOPED_TRACE(c.what);
        MeshRenderer* box = SpawnBox(c.what, Vector3(0, 0, 5));
        box->transform()->SetRotation(Quaternion::Euler(c.euler));
        box->transform()->SetLocalScale(c.scale);
        // Preset to the no-hit value: on a miss Raycast must leave it untouched, or the
        // EXPECT_NEAR below fails.
        float distance = none;
        EXPECT_EQ(box->Raycast(c.ray, c.reach, distance), c.distance != none);
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        // Removes the box before the next case puts its own in the same place.
        Object::Destroy(box->gameObject());
        world.Step();
    }

    // Curved and scaled: a sphere of radius 1 met at its pole from 10 above its centre.
    GameObject* ball = Primitives::Create(PrimitiveType::Sphere, "ball");
    ball->transform()->SetPosition(Vector3(2, 0, 0));
    ball->transform()->SetLocalScale(Vector3(2, 2, 2));
    float distance = none;
    EXPECT_TRUE(ball->GetComponent<MeshRenderer>()->Raycast(Ray({2, 10, 0}, Vector3::down), 100, distance));
    // The pole is at y = 1, so 10 - 1 = 9. The tolerance is wider than for the box because the
    // sphere is made of flat triangles.
    EXPECT_NEAR(distance, 9.0f, 0.02f);
}

TEST_F(RendererTest, ARayFindsNothingInARendererSwitchedOffOrInAHiddenObject) {
    MeshRenderer* box = SpawnBox("box", Vector3(0, 0, 5));
    const Ray ray(Vector3::zero, Vector3::forward);
    float distance = 0.0f;
    // Proves the ray does hit at first, so the misses below can be put down to the switches.
    ASSERT_TRUE(box->Raycast(ray, 100.0f, distance));
    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast(ray, 100.0f, distance)) << "switched off";
    // Switched on again so that the inactive object is the sole reason for the second miss.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(box->Raycast(ray, 100.0f, distance)) << "inactive";
}

}  // namespace
}  // namespace bw
