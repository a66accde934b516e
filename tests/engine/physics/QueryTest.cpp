/*
 * Checks overlaps, raycasts and sphere casts against small scenes whose distances can be worked
 * out by hand. The fixture's helpers place colliders without a body, and the tests compare the
 * returned pointers or names with the expected ones, usually in order. Queries often run with no
 * world step since the scene was built or changed, so they rest on the query itself taking in
 * colliders that were added, moved or removed. The parameterized suites reuse the fixture and vary
 * the mask, a wall's layer or the ray's length. The last test sends world points to the screen and
 * back through the camera's ray.
 */
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/physics/PhysicsScenery.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::ExpectNear;
using test::SpawnGround;
using test::WorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Neither helper adds a Rigidbody, so what they make is static and stays where it was put when a
// test steps the world. A test that needs a body builds its own objects.
class Queries : public WorldTest {
protected:
    // The position is the box's centre, so a face lies half the size nearer: a unit box at z = 5
    // starts at z = 4.5. The returned pointer is what the tests match results against.
    BoxCollider* StaticBox(const std::string& name, Vector3 at, Vector3 size = Vector3::one, int layer = 0) {
        GameObject* o = world.Spawn(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* StaticBall(const std::string& name, Vector3 at, float radius, int layer = 0) {
        GameObject* o = world.Spawn(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        auto* ball = o->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        return ball;
    }
};

// An attack's capsule: from (0, 1, 0) to (0, 3, 0), radius 0.5.
TEST_F(Queries, ACapsuleOverlapReturnsTheCollidersItTouchesAndNotThoseBesideIt) {
    // Its centre is 0.9 from the capsule's segment, farther than the paw's 0.6 and the pebble's
    // 0.8, which puts it last in the expected order although it is made first.
    BoxCollider* wall = StaticBox("wall", {0, 2, 0.9f});                // its face 0.4 from the axis
    // The centre is 0.8 below the segment's lower end. Radii of 0.5 and 0.4 add up to 0.9, so they
    // touch; with the thinner capsule 0.35 + 0.4 = 0.75 falls short.
    SphereCollider* pebble = StaticBall("pebble", {0, 0.2f, 0}, 0.4f);  // under the lower cap
    GameObject* beast = world.Spawn("beast");
    beast->transform()->SetPosition({-0.8f, 2, 0});
    GameObject* paw = world.Spawn("paw", beast);
    // The beast is at x = -0.8, so the paw's centre is at -0.6 in the world. The query has to go
    // through the parent's pose to get this right.
    paw->transform()->SetLocalPosition({0.2f, 0, 0});
    auto* pawBox = paw->AddComponent<BoxCollider>();
    pawBox->SetSize({0.6f, 0.4f, 0.4f});  // reaches x = -0.3
    GameObject* tail = world.Spawn("tail", beast);
    // World x is -1.8, well clear of the upright capsule. In the last query both the paw's and the
    // tail's centres lie on the segment, a tie at distance 0, so the paw comes first only because
    // its collider was made first.
    tail->transform()->SetLocalPosition({-1, 0, 0});
    tail->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    // The body sits on the parent while the colliders sit on the children. The overlaps must still
    // name each child's collider, and leave out the tail of the same body when only the paw is
    // touched.
    beast->AddComponent<Rigidbody>()->SetUseGravity(false);

    StaticBox("neighbour", {1.2f, 2, 0});         // its face 0.7 from the axis
    StaticBall("above", {0, 4.1f, 0}, 0.5f);      // 0.1 clear of the upper cap
    // From the segment's end at (0, 3, 0) the centre is sqrt(0.6^2 + 0.6^2) = 0.85 away, more than
    // the 0.7 of both radii together. A test by bounding boxes alone would wrongly report it.
    StaticBall("corner", {0.6f, 3.6f, 0}, 0.2f);  // inside the capsule's box, outside its rounded end

    // Nearest first: by each collider's centre's distance from the capsule's segment.
    EXPECT_THAT(Physics::OverlapCapsule({0, 1, 0}, {0, 3, 0}, 0.5f), ElementsAre(pawBox, pebble, wall));
    EXPECT_THAT(Physics::OverlapCapsule({0, 3, 0}, {0, 1, 0}, 0.5f), ElementsAre(pawBox, pebble, wall))
        << "the ends may come either way round";
    EXPECT_THAT(Physics::OverlapCapsule({0, 1, 0}, {0, 3, 0}, 0.35f), ElementsAre(pawBox))
        << "a thinner capsule still reaches the paw but misses the wall and the pebble";
    // Lying along x through the beast: both of its colliders, the paw first.
    EXPECT_THAT(Physics::OverlapCapsule({-2.5f, 2, 0}, {-0.5f, 2, 0}, 0.1f),
                ElementsAre(pawBox, tail->GetComponent<BoxCollider>()));
}

// A segment of no length has no direction to work from, so this is the degenerate case. The near
// ball's surface is at 0.7, within 0.75, and the far one's is at 1.0; the sphere overlap must
// agree.
TEST_F(Queries, ACapsuleWithBothEndsTogetherIsASphere) {
    SphereCollider* near = StaticBall("near", {0.9f, 0, 0}, 0.2f);
    StaticBall("far", {1.2f, 0, 0}, 0.2f);
    EXPECT_THAT(Physics::OverlapCapsule(Vector3::zero, Vector3::zero, 0.75f), ElementsAre(near));
    EXPECT_THAT(Physics::OverlapSphere(Vector3::zero, 0.75f), ElementsAre(near));
}

struct MaskCase {
    const char* name;
    std::vector<std::string_view> layers;  // named layers of the mask; empty means every layer
    // Names of the colliders found, compared in any order, since this suite is about layers and
    // not about sorting.
    std::vector<std::string> expected;
};

class Masks : public Queries, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, PickWhichLayersAnOverlapSees) {
    // The layers are looked up by name, and the numbers 10 and 8 are used only when no layer has
    // that name yet. The cases therefore build their masks from names too, not from fixed bits.
    StaticBox("runway", {0, -0.5f, 0}, {10, 1, 10}, test::NamedLayer("airport", 10));
    StaticBall("unit", {0, 0.5f, 0}, 0.5f, test::NamedLayer("unit", 8));
    StaticBall("marker", {1, 0.5f, 0}, 0.5f, LayerMask::kIgnoreRaycast);
    // An empty list is turned into the full mask here, so it differs from a list whose names match
    // no layer: that one starts at 0, gains no bits and must find nothing.
    uint32_t mask = GetParam().layers.empty() ? Physics::kAllLayers : 0u;
    for (auto layer : GetParam().layers) mask |= LayerMask::GetMask({layer});
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 3.0f, mask)) {
        names.push_back(c->name());
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Queries, Masks,
                         ::testing::Values(MaskCase{"everything", {}, {"runway", "unit", "marker"}},
                                           MaskCase{"airport", {"airport"}, {"runway"}},
                                           MaskCase{"units", {"unit"}, {"unit"}},
                                           MaskCase{"unitsAndAirport", {"unit", "airport"}, {"runway", "unit"}},
                                           MaskCase{"unknownName", {"nowhere"}, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The three balls at distance 1 tie, so the rule for equal distances decides among them: the lower
// instance id first. The far ball is made first yet comes last, which shows that distance outranks
// the order of making.
TEST_F(Queries, OverlapResultsComeNearestFirstThenInTheOrderTheCollidersWereMade) {
    SphereCollider* far = StaticBall("far", {0, 0, 2}, 0.5f);
    SphereCollider* first = StaticBall("first", {1, 0, 0}, 0.5f);
    SphereCollider* second = StaticBall("second", {-1, 0, 0}, 0.5f);
    SphereCollider* third = StaticBall("third", {0, 1, 0}, 0.5f);
    ASSERT_LT(first->GetInstanceID(), second->GetInstanceID());
    // The far ball's surface begins at 2 - 0.5 = 1.5, just inside the radius of 1.6.
    EXPECT_THAT(Physics::OverlapSphere(Vector3::zero, 1.6f), ElementsAre(first, second, third, far));
    // The order has to hold across physics steps as well, not just on the first query after the
    // colliders were made.
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
        EXPECT_THAT(Physics::OverlapSphere(Vector3::zero, 1.6f), ElementsAre(first, second, third, far))
            << "frame " << i;
    }
}

// No step runs until the last check, so each query must itself see the change made just before it.
// Checking both the old and the new place catches a collider that is found twice or left behind.
TEST_F(Queries, SeeCollidersAddedMovedAndRemovedInTheSameFrame) {
    SphereCollider* ball = StaticBall("ball", {0, 0, 0}, 0.5f);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(ball)) << "added";
    ball->transform()->SetPosition({5, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty()) << "moved away";
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 0.1f), ElementsAre(ball)) << "moved here";
    // The ball now spans x = 3 to 7, so a query at 6.8 finds it, where the old radius ended at
    // 5.5.
    ball->SetRadius(2.0f);
    EXPECT_THAT(Physics::OverlapSphere({6.8f, 0, 0}, 0.1f), ElementsAre(ball)) << "grown";
    ball->gameObject()->SetActive(false);
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 0.1f), IsEmpty()) << "hidden";
    ball->gameObject()->SetActive(true);
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 0.1f), ElementsAre(ball)) << "shown again";
    // Destroy() only marks the object, which lives on until the frame ends. The query must leave
    // it out already, and still after the step has really removed it.
    Object::Destroy(ball->gameObject());
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 0.1f), IsEmpty()) << "being destroyed";
    world.Step(0.02f);
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 0.1f), IsEmpty()) << "destroyed";
}

// Queries between moves bring only what moved up to date: each moved transform finds the bodies and
// static colliders on it and below it, including ones that came, went and came back since.
TEST_F(Queries, SeeBodiesAndStaticsMovedThroughTheirParentsAsTheyComeAndGo) {
    GameObject* holder = world.Spawn("holder");
    SphereCollider* post = StaticBall("post", {0, 0, 0}, 0.5f);
    post->transform()->SetParent(holder->transform());
    GameObject* crate = world.Spawn("crate", holder);
    crate->transform()->SetPosition({0, 0, 3});
    auto* crateBox = crate->AddComponent<BoxCollider>();
    // With a kinematic body on the crate and none on the post, one move of the holder has to carry
    // both a body and a static collider.
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* arm = world.Spawn("arm", holder);  // nothing to collide with yet
    GameObject* lamp = world.Spawn("lamp", arm);
    lamp->transform()->SetPosition({0, 0, -3});
    world.Step(0.02f);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 3}, 0.1f), ElementsAre(crateBox));

    // Each round moves the holder a little further along x and looks for both where they went.
    const auto expectBothAt = [&](float x, const char* when) {
        EXPECT_THAT(Physics::OverlapSphere({x, 0, 0}, 0.1f), ElementsAre(post)) << when;
        EXPECT_THAT(Physics::OverlapSphere({x, 0, 3}, 0.1f), ElementsAre(crateBox)) << when;
        // Each round moves the holder by 2, so x - 2 is where the post stood in the round before.
        EXPECT_THAT(Physics::OverlapSphere({x - 2.0f, 0, 0}, 0.1f), IsEmpty()) << when << ": nothing left behind";
    };
    holder->transform()->SetPosition({2, 0, 0});
    expectBothAt(2.0f, "moved");
    // Turning the crate off and on takes its body out of the physics and puts it back. The next
    // move of the holder must reach the body that came back, though the crate's own transform is
    // never touched.
    crate->SetActive(false);
    crate->SetActive(true);
    EXPECT_THAT(Physics::OverlapSphere({2, 0, 3}, 0.1f), ElementsAre(crateBox)) << "back in";
    holder->transform()->SetPosition({4, 0, 0});
    expectBothAt(4.0f, "moved after the crate came back");
    world.Step(0.02f);
    holder->transform()->SetPosition({6, 0, 0});
    expectBothAt(6.0f, "moved after a step");

    // A collider turning up on a branch that held none moves with the rest from then on.
    auto* lampBall = lamp->AddComponent<SphereCollider>();
    // The lamp has ridden along under the arm and is now at (6, 0, -3). Nothing on this branch had
    // a collider when the holder was moved before, so anything remembered about what lies below
    // the holder has to take it in now.
    lampBall->SetRadius(0.5f);
    EXPECT_THAT(Physics::OverlapSphere({6, 0, -3}, 0.1f), ElementsAre(lampBall));
    holder->transform()->SetPosition({8, 0, 0});
    expectBothAt(8.0f, "moved after the lamp came");
    EXPECT_THAT(Physics::OverlapSphere({8, 0, -3}, 0.1f), ElementsAre(lampBall)) << "the lamp moved too";
}

// Only the near wall changes its layer; the far one stays on layer 0. The distance is not read
// when nothing is expected to be hit.
struct RayCase {
    const char* name;
    int nearWallLayer;
    uint32_t mask;
    float maxDistance;
    const char* expected;  // null when the ray hits nothing
    float distance;
};

class Rays : public Queries, public ::testing::WithParamInterface<RayCase> {};

// Walls whose faces are 4.5 and 9.5 metres along the ray.
TEST_P(Rays, StrikeTheNearestColliderTheMaskAndLengthAllow) {
    const RayCase& c = GetParam();
    StaticBox("near", {0, 0, 5}, {4, 4, 1}, c.nearWallLayer);
    StaticBox("far", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    const bool struck = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, c.maxDistance, c.mask);
    if (!c.expected) {
        EXPECT_FALSE(struck);
        // A miss must not write to the caller's result, so the collider keeps the null it was
        // constructed with.
        EXPECT_EQ(hit.collider, nullptr) << "left untouched";
        return;
    }
    ASSERT_TRUE(struck);
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
    ExpectNear(hit.point, {0, 0, c.distance}, 0.01f, "point");
    ExpectNear(hit.normal, {0, 0, -1}, 0.01f, "normal");
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // With no body to speak for it, the hit's transform is the collider's own. For a collider that
    // belongs to a body it is the body's, as the beast's test below shows.
    EXPECT_EQ(hit.transform(), hit.collider->transform());
}

// The two ignoreRaycast rows differ only in the mask: the default mask leaves that layer out, so
// the ray goes on to the far wall at 9.5, while the full mask stops it at 4.5. The lengths 4.0 and
// 4.6 lie either side of the near face.
INSTANTIATE_TEST_SUITE_P(
    Queries, Rays,
    ::testing::Values(RayCase{"nearest", 0, Physics::kDefaultRaycastLayers, Mathf::Infinity, "near", 4.5f},
                      RayCase{"tooShort", 0, Physics::kDefaultRaycastLayers, 4.0f, nullptr, 0},
                      RayCase{"justLongEnough", 0, Physics::kDefaultRaycastLayers, 4.6f, "near", 4.5f},
                      RayCase{"maskedOut", 9, ~(1u << 9), Mathf::Infinity, "far", 9.5f},
                      RayCase{"onlyThatLayer", 9, 1u << 9, Mathf::Infinity, "near", 4.5f},
                      RayCase{"ignoreRaycastByDefault", LayerMask::kIgnoreRaycast, Physics::kDefaultRaycastLayers,
                              Mathf::Infinity, "far", 9.5f},
                      RayCase{"ignoreRaycastWhenAsked", LayerMask::kIgnoreRaycast, Physics::kAllLayers, Mathf::Infinity,
                              "near", 4.5f},
                      RayCase{"nothingInMask", 0, 0u, Mathf::Infinity, nullptr, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Queries, RaycastAllListsEveryColliderOnTheRayNearestFirst) {
    BoxCollider* near = StaticBox("near", {0, 0, 5}, {4, 4, 1});
    BoxCollider* far = StaticBox("far", {0, 0, 10}, {4, 4, 1});
    // Made last but met second, its surface being at 7 - 0.5 = 6.5, so the hits cannot simply be
    // in the order of making.
    SphereCollider* between = StaticBall("between", {0, 0, 7}, 0.5f);
    StaticBall("aside", {3, 0, 7}, 0.5f);
    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, between);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[1].distance, 6.5f, 0.01f);
    EXPECT_THAT(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, -1})), IsEmpty()) << "pointing away";
}

TEST_F(Queries, ARayReportsTheChildColliderOfABodyItStrikes) {
    GameObject* beast = world.Spawn("beast");
    beast->transform()->SetPosition({0, 0, 5});
    BoxCollider* parts[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* part = world.Spawn(i == 0 ? "left" : "right", beast);
        // The second part stands a metre deeper than the first, which gives the faces different
        // distances, 4.5 and 5.5, and so tells the two children of the one body apart.
        part->transform()->SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0, static_cast<float>(i)});
        parts[i] = part->AddComponent<BoxCollider>();
    }
    auto* body = beast->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    for (int i = 0; i < 2; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({i == 0 ? -1.0f : 1.0f, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, parts[i]);
        EXPECT_NEAR(hit.distance, 4.5f + static_cast<float>(i), 0.01f);
        EXPECT_EQ(hit.rigidbody(), body);
        EXPECT_EQ(hit.transform(), beast->transform());
    }
}

TEST_F(Queries, ASphereCastStopsWhereTheSphereFirstTouchesAndSeesWhatARayWouldSlipPast) {
    BoxCollider* wall = StaticBox("wall", {0, 0, 6}, {4, 4, 1});
    SphereCollider* beside = StaticBall("beside", {0.8f, 0, 3}, 0.5f);  // clear of the centre line by 0.3
    StaticBall("aside", {3, 0, 3}, 0.5f);
    RaycastHit ray;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray));
    EXPECT_EQ(ray.collider, wall) << "a ray slips past the ball";

    const auto hits = Physics::SphereCastAll({0, 0, 0}, 0.4f, {0, 0, 1}, 20.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, beside);
    // The centres are 0.9 apart at the touch: 0.8 across, so sqrt(0.9^2 - 0.8^2) short of z = 3.
    EXPECT_NEAR(hits[0].distance, 3.0f - std::sqrt(0.81f - 0.64f), 0.02f);
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_NEAR(hits[1].distance, 5.5f - 0.4f, 0.02f) << "the wall's face less the radius";
    ExpectNear(hits[1].normal, Vector3(0, 0, -1), 0.01f);
    // The point is where the sphere touches the wall's face at z = 5.5, not where its centre
    // stopped at 5.1.
    EXPECT_NEAR(hits[1].point.z, 5.5f, 0.02f);

    // The ball is first touched after about 2.59 metres, so a cast of 2 ends before it.
    EXPECT_THAT(Physics::SphereCastAll({0, 0, 0}, 0.4f, {0, 0, 1}, 2.0f), IsEmpty()) << "too short to reach";
    EXPECT_THAT(Physics::SphereCastAll({0, 0, 0}, 0.4f, {0, 0, -1}, 20.0f), IsEmpty()) << "pointing away";
    // The cast starts in the middle of the wall and runs back past the ball beside the line, which
    // it may well strike. That is why only the wall's absence is checked and not an empty result.
    const auto fromInside = Physics::SphereCastAll({0, 0, 6}, 0.4f, {0, 0, -1}, 20.0f);
    EXPECT_TRUE(std::none_of(fromInside.begin(), fromInside.end(), [&](const RaycastHit& h) {
        return h.collider == wall;
    })) << "a collider the sphere starts in is not struck";
}

// Where a world point lands on the screen for a perspective camera (vertical field of view, y from
// the bottom), worked out here from the camera's pose alone.
Vector3 ProjectToScreen(const Transform& camera, float fieldOfView, Vector3 point) {
    // Into the camera's own space, where z points forward. The point must lie in front of the
    // camera, because both coordinates are divided by its depth below.
    const Vector3 local = Quaternion::Inverse(camera.rotation()) * (point - camera.position());
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float x = local.x / (local.z * tanHalf * aspect);
    const float y = local.y / (local.z * tanHalf);
    // Maps -1..1 onto the screen: a point on the camera's axis has x = y = 0 and lands at (400,
    // 300) on an 800 by 600 screen.
    return {(x + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (y + 1.0f) * 0.5f * static_cast<float>(Screen::height()), 0};
}

TEST_F(Queries, ARayThroughAScreenPointHitsTheObjectUnderIt) {
    // Both the projection above and the camera's ray depend on the screen's size, so it is fixed
    // before either is used.
    Screen::SetSize(800, 600);
    BoxCollider* ground = SpawnGround(world, test::NamedLayer("airport", 10));
    std::vector<BoxCollider*> crates;
    for (float x : {-3.0f, 0.0f, 3.0f}) crates.push_back(StaticBox("crate", {x, 0.5f, 0}));
    GameObject* eye = world.Spawn("camera");
    eye->transform()->SetPosition({0, 6, -10});
    eye->transform()->LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<Camera>();

    for (BoxCollider* crate : crates) {
        const Vector3 screen = ProjectToScreen(*eye->transform(), camera->fieldOfView, crate->transform()->position());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(screen), hit, 1000.0f));
        EXPECT_EQ(hit.collider, crate) << "at screen " << screen.ToString();
    }

    // Empty ground: the ray meets it where the point is.
    const Vector3 spot{2, 0, 4};
    // The line from the camera at (0, 6, -10) to the spot comes down to the crates' top, y = 1,
    // only at z = 1.67. That is behind their back faces at z = 0.5, so no crate is in the way.
    RaycastHit onGround;
    ASSERT_TRUE(Physics::Raycast(
        camera->ScreenPointToRay(ProjectToScreen(*eye->transform(), camera->fieldOfView, spot)), onGround, 1000.0f));
    EXPECT_EQ(onGround.collider, ground);
    ExpectNear(onGround.point, spot, 0.01f, "ground point");

    // Against the airport layer only, the ray passes the crate and finds the ground behind it.
    const Ray through = camera->ScreenPointToRay(ProjectToScreen(*eye->transform(), camera->fieldOfView, {0, 0.5f, 0}));
    RaycastHit behind;
    ASSERT_TRUE(Physics::Raycast(through, behind, 1000.0f, LayerMask::GetMask({"airport"})));
    EXPECT_EQ(behind.collider, ground);
    // Solves origin.y + t * direction.y = 0 for the ground plane. The ray points downwards, so the
    // result is positive.
    const float along = -through.origin.y / through.direction.y;
    ExpectNear(behind.point, through.GetPoint(along), 0.01f, "behind the crate");
    // The crate's back face is at z = 0.5. The line from (0, 6, -10) through (0, 0.5, 0) meets the
    // ground at about z = 0.91, so the hit really lies beyond the crate.
    EXPECT_GT(behind.point.z, 0.5f);
}

}  // namespace
}  // namespace bw
