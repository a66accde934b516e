/*
 * Runs small scenes in a headless world to check how colliders attach to bodies, how their shapes
 * decide where a body rests, and which layers may touch. The usual path is to spawn objects, add
 * colliders and bodies, step the world at 0.02 s, and then read transforms, counts or overlap
 * queries. Changes to components or layers are checked after at least one further step, since the
 * simulation picks them up there. The fixtures build on WorldTest, whose world the tests spawn
 * into, and the parameterised suites run one scene over a table of cases. Layer rules are reached
 * through static Physics calls but belong to the current world, which the last test proves by
 * making two worlds in turn.
 */
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScenery.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace bw {
namespace {

using test::ExpectNear;
using test::SpawnBall;
using test::SpawnBox;
using test::SpawnGround;
using test::WorldTest;

// Adds nothing to WorldTest; it gives the layer tests a suite name of their own.
class LayerRules : public WorldTest {};
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Compound : public WorldTest {
protected:
    // A root with a box one metre to its right and a ball one metre to its left.
    GameObject* SpawnCart(Vector3 at) {
        // The root gets neither a collider nor a body, so both children stay static until a test
        // adds a Rigidbody at or above them.
        GameObject* root = world.Spawn("cart");
        root->transform()->SetPosition(at);
        GameObject* right = world.Spawn("right", root);
        right->transform()->SetLocalPosition({1, 0, 0});
        rightBox = right->AddComponent<BoxCollider>();
        GameObject* left = world.Spawn("left", root);
        left->transform()->SetLocalPosition({-1, 0, 0});
        leftBall = left->AddComponent<SphereCollider>();
        return root;
    }
    // Set by SpawnCart and null until then, so a test that builds its own scene must not read
    // them.
    BoxCollider* rightBox = nullptr;
    SphereCollider* leftBall = nullptr;
};

TEST_F(Compound, ChildCollidersFollowTheirBodyAndTurnStaticWhenItGoes) {
    GameObject* cart = SpawnCart({0, 5, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 2});
    world.Step(0.02f);
    PhysicsWorld& physics = PhysicsWorld::Get();
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(physics.staticColliderCount(), 0);
    EXPECT_EQ(rightBox->attachedRigidbody(), body);
    EXPECT_EQ(leftBall->attachedRigidbody(), body);

    // Together with the step above this makes 50 steps, or 1 s, and 2 m/s carries the cart to z =
    // 2.
    world.StepFrames(49, 0.02f);
    ExpectNear(cart->transform()->position(), {0, 5, 2}, 1e-3f, "the body moved");
    ExpectNear(rightBox->transform()->position(), {1, 5, 2}, 1e-3f, "its children with it");
    // The probe is small and sits at the collider's centre, so the other child, two metres away,
    // cannot be hit by it.
    EXPECT_THAT(Physics::OverlapSphere({1, 5, 2}, 0.1f), ElementsAre(rightBox));
    EXPECT_THAT(Physics::OverlapSphere({-1, 5, 2}, 0.1f), ElementsAre(leftBall));
    EXPECT_THAT(Physics::OverlapSphere({1, 5, 0}, 0.1f), IsEmpty()) << "nothing left where they started";

    Object::Destroy(body);
    world.Step(0.02f);
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_EQ(physics.staticColliderCount(), 2);
    EXPECT_EQ(rightBox->attachedRigidbody(), nullptr);
    // Read after the step that follows Destroy, because the cart was still moving until the body
    // went.
    const Vector3 restingAt = cart->transform()->position();
    world.StepFrames(20, 0.02f);
    EXPECT_EQ(cart->transform()->position(), restingAt) << "static colliders stay put";
    EXPECT_THAT(Physics::OverlapSphere(restingAt + Vector3(1, 0, 0), 0.1f), ElementsAre(rightBox));

    // Now static, the box holds up what falls on it.
    Rigidbody* ball = SpawnBall(world, "ball", restingAt + Vector3(1, 2, 0));
    world.StepSeconds(2.0f, 0.02f);
    // Half the box, 0.5, plus the ball's radius, 0.5, puts the ball's centre one metre above the
    // box's.
    EXPECT_NEAR(ball->transform()->position().y, restingAt.y + 1.0f, 0.02f);
}

TEST_F(Compound, ABodyAddedAboveTakesOverTheCollidersBelowItAndANearerBodyKeepsItsOwn) {
    GameObject* cart = SpawnCart({0, 5, 0});
    world.Step(0.02f);
    PhysicsWorld& physics = PhysicsWorld::Get();
    EXPECT_EQ(physics.staticColliderCount(), 2);

    // The nearer body is added first, so the one added to the root afterwards must not take the
    // ball away from it.
    auto* leftBody = leftBall->gameObject()->AddComponent<Rigidbody>();
    auto* cartBody = cart->AddComponent<Rigidbody>();
    world.Step(0.02f);
    EXPECT_EQ(physics.staticColliderCount(), 0);
    EXPECT_EQ(physics.bodyCount(), 2);
    EXPECT_EQ(rightBox->attachedRigidbody(), cartBody);
    EXPECT_EQ(leftBall->attachedRigidbody(), leftBody) << "the nearest body above wins";

    // Removing the nearer body hands its collider to the next one up.
    Object::Destroy(leftBody);
    world.Step(0.02f);
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(leftBall->attachedRigidbody(), cartBody);
    const Vector3 before = leftBall->transform()->position();
    world.StepFrames(25, 0.02f);
    const Vector3 fall = leftBall->transform()->position() - before;
    // 25 steps are 0.5 s, in which free fall covers about 1.2 m, so -0.5 is well inside what a
    // falling cart reaches.
    EXPECT_LT(fall.y, -0.5f) << "it falls with the cart";
    ExpectNear(leftBall->transform()->position() - cart->transform()->position(), {-1, 0, 0}, 1e-3f,
               "still a metre left");
}

TEST_F(Compound, AColliderMovedUnderABodyJoinsItAndLeavesWhenMovedOut) {
    GameObject* cart = world.Spawn("cart");
    cart->transform()->SetPosition({0, 5, 0});
    cart->AddComponent<BoxCollider>();
    auto* body = cart->AddComponent<Rigidbody>();
    // Without gravity the height changes through the set velocity alone, which makes the expected
    // positions exact.
    body->SetUseGravity(false);
    GameObject* crate = world.Spawn("crate");
    crate->transform()->SetPosition({3, 5, 0});
    auto* crateBox = crate->AddComponent<BoxCollider>();
    world.Step(0.02f);
    EXPECT_EQ(crateBox->attachedRigidbody(), nullptr);

    // Reparenting keeps the crate where it is in the world, at x = 3. One second at 1 m/s then
    // lifts it from 5 to 6 together with the cart.
    crate->transform()->SetParent(cart->transform());
    body->SetVelocity({0, 1, 0});
    world.StepFrames(50, 0.02f);
    EXPECT_EQ(crateBox->attachedRigidbody(), body);
    EXPECT_EQ(PhysicsWorld::Get().staticColliderCount(), 0);
    EXPECT_NEAR(crate->transform()->position().y, 6.0f, 1e-3f) << "carried up with the body";

    // The cart keeps rising to 7 in this second, so a crate still attached to it would be seen at
    // 7 and not at 6.
    crate->transform()->SetParent(nullptr);
    world.StepFrames(50, 0.02f);
    EXPECT_EQ(crateBox->attachedRigidbody(), nullptr);
    // The one static collider is the crate's; the cart's own box still belongs to its body.
    EXPECT_EQ(PhysicsWorld::Get().staticColliderCount(), 1);
    EXPECT_NEAR(crate->transform()->position().y, 6.0f, 1e-3f) << "left behind";
    EXPECT_THAT(Physics::OverlapSphere({3, 6, 0}, 0.1f), ElementsAre(crateBox));
}

// The centre of mass sits between the colliders, so a push through it moves the body without turning it.
TEST_F(Compound, ThePushThroughTheMiddleOfTheCollidersDoesNotTurnTheBody) {
    GameObject* rod = world.Spawn("rod");
    // The two equal balls put the middle at x = 2, away from the root's origin, so the test tells
    // the centre of mass from the object's position.
    for (float x : {1.0f, 3.0f}) {
        GameObject* end = world.Spawn("end", rod);
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>();
    }
    auto* body = rod->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // VelocityChange ignores mass: the body moves at 1 m/s at once and is at z = 1 after 50 steps.
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    world.StepFrames(50, 0.02f);
    ExpectNear(body->angularVelocity(), Vector3::zero, 1e-4f, "no spin");
    ExpectNear(rod->transform()->position(), {0, 0, 1}, 1e-3f, "the root moved with the middle");
    EXPECT_TRUE(rod->transform()->rotation() == Quaternion::identity);
}

struct RestCase {
    const char* name;
    std::function<void(GameObject*)> build;  // on an object that gets a body with frozen rotation
    float restHeight;                        // of the object's origin above the ground
};

class ShapeSize : public WorldTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ShapeSize, DecidesWhereABodyComesToRestOnTheGround) {
    const RestCase& c = GetParam();
    SpawnGround(world);
    GameObject* o = world.Spawn(c.name);
    o->transform()->SetPosition({0, 4, 0});
    // The shape is complete before the body is added. Frozen rotation keeps tall shapes from
    // tipping over, which would change the height measured.
    c.build(o);
    o->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    // The falls are less than 5 m and take about a second, which leaves the rest of the time for
    // settling.
    world.StepSeconds(3.0f, 0.02f);
    EXPECT_NEAR(o->transform()->position().y, c.restHeight, 0.02f);
}

// The expected height is the distance from the object's origin down to the lowest point of its
// shape, after scale and centre offset. The case name becomes part of the test name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Collider, ShapeSize,
    ::testing::Values(RestCase{"unitBox", [](GameObject* o) { o->AddComponent<BoxCollider>(); }, 0.5f},
                      RestCase{"tallBox",
                               [](GameObject* o) {
                                   o->AddComponent<BoxCollider>()->SetSize({1, 3, 1});
                               },
                               1.5f},
                      RestCase{"scaledBox",
                               [](GameObject* o) {
                                   // The scale doubles the unit box, so half its height is 1.
                                   o->transform()->SetLocalScale({2, 2, 2});
                                   o->AddComponent<BoxCollider>();
                               },
                               1.0f},
                      RestCase{"raisedCentre",
                               [](GameObject* o) {
                                   // The box now spans 0.5 to 1.5 above the origin, so the origin
                                   // ends up 0.5 below the ground's surface.
                                   o->AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
                               },
                               -0.5f},
                      RestCase{"sphere", [](GameObject* o) { o->AddComponent<SphereCollider>()->SetRadius(0.75f); },
                               0.75f},
                      RestCase{"stretchedSphere",
                               [](GameObject* o) {
                                   // The default radius of 0.5 is multiplied by the scale of 3 to
                                   // give 1.5.
                                   o->transform()->SetLocalScale({1, 3, 1});
                                   o->AddComponent<SphereCollider>();
                               },
                               1.5f},
                      RestCase{"standingCapsule", [](GameObject* o) { o->AddComponent<CapsuleCollider>(); }, 1.0f},
                      RestCase{"lyingCapsule",
                               [](GameObject* o) {
                                   auto* c = o->AddComponent<CapsuleCollider>();
                                   // Direction 0 lays the capsule along x, so its height of 3 runs
                                   // sideways and the radius alone decides the rest height.
                                   c->SetDirection(0);
                                   c->SetHeight(3.0f);
                                   c->SetRadius(0.25f);
                               },
                               0.25f},
                      RestCase{"shortCapsuleIsASphere",
                               [](GameObject* o) {
                                   auto* c = o->AddComponent<CapsuleCollider>();
                                   // A height of 0.2 is less than the two end caps need, 2 * 0.4 =
                                   // 0.8, so no straight part is left and the radius decides.
                                   c->SetHeight(0.2f);
                                   c->SetRadius(0.4f);
                               },
                               0.4f},
                      RestCase{"resizedAfterAdding",
                               [](GameObject* o) {
                                   auto* box = o->AddComponent<BoxCollider>();
                                   box->SetSize({1, 5, 1});
                               },
                               2.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Compound, ResizingAColliderOfARestingBodyTakesEffect) {
    SpawnGround(world);
    Rigidbody* crate = SpawnBox(world, "crate", {0, 0.5f, 0});
    world.StepSeconds(3.0f, 0.02f);
    // An assertion that ends the test, because resizing a body that is still awake would not show
    // that the change wakes it.
    ASSERT_TRUE(crate->IsSleeping());
    // Still centred at 0.5, the taller box reaches down to -1, a metre into the ground. Resting on
    // the surface means a centre at half of 3, which is 1.5.
    crate->GetComponent<BoxCollider>()->SetSize({1, 3, 1});
    world.StepSeconds(2.0f, 0.02f);
    EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.02f) << "woken and pushed up out of the ground";
}

// Units (no gravity, height locked, rotation frozen, drag 3) walking into each other on the ground.
struct LayerCase {
    const char* name;
    bool unitsIgnoreGround;
    bool unitsIgnoreUnits;
    // The last two fields are expected results: ballStands is the opposite of unitsIgnoreGround,
    // and unitsPush the opposite of unitsIgnoreUnits.
    bool ballStands;
    bool unitsPush;
};

class UnitScene : public WorldTest {
protected:
    static constexpr int kUnit = 8;
    static constexpr int kGround = 9;

    // Units float at the height they are given: gravity is off and y is locked, so they stay up
    // even where the ground is ignored. They can still be pushed sideways, and the drag slows them
    // afterwards.
    Rigidbody* SpawnUnit(const std::string& name, Vector3 at) {
        Rigidbody* body = SpawnBox(world, name, at, Vector3::one, 70.0f);
        body->gameObject()->SetLayer(kUnit);
        body->SetUseGravity(false);
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        body->SetDrag(3.0f);
        return body;
    }
};

class UnitLayers : public UnitScene, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(UnitLayers, DecideWhetherUnitsStandOnTheGroundAndPushEachOther) {
    const LayerCase& c = GetParam();
    // The rules are set before anything is spawned, so they hold from the first step on.
    Physics::IgnoreLayerCollision(kUnit, kGround, c.unitsIgnoreGround);
    Physics::IgnoreLayerCollision(kUnit, kUnit, c.unitsIgnoreUnits);
    SpawnGround(world, kGround);
    // Units cannot show whether the ground holds them, as their height is locked. This ball shares
    // their layer but has gravity, and it stands at 10, 10, clear of the walker's path.
    Rigidbody* fallen = SpawnBall(world, "fallen", {10, 2, 10});
    fallen->gameObject()->SetLayer(kUnit);
    Rigidbody* walker = SpawnUnit("walker", {0, 0.5f, 0});
    Rigidbody* stander = SpawnUnit("stander", {1.5f, 0.5f, 0});
    // The target advances 0.04 m per 0.02 s step, which is 2 m/s, and reaches x = 2 at the last
    // step.
    for (int i = 1; i <= 50; ++i) {
        walker->MovePosition({0.04f * static_cast<float>(i), 0.5f, 0});
        world.Step(0.02f);
    }
    if (c.ballStands)
        EXPECT_NEAR(fallen->transform()->position().y, 0.5f, 0.02f);
    else
        EXPECT_LT(fallen->transform()->position().y, -1.0f) << "fell through the ground";
    EXPECT_NEAR(walker->transform()->position().x, 2.0f, 0.05f);
    if (c.unitsPush) {
        // Two boxes one metre wide no longer overlap when their centres are 1 m apart, here at x =
        // 3. The limit of 2.9 allows for a little overlap left by the solver.
        EXPECT_GT(stander->transform()->position().x, 2.9f) << "pushed out of the walker's way";
    } else {
        EXPECT_NEAR(stander->transform()->position().x, 1.5f, 1e-3f) << "walked through";
    }
    EXPECT_NEAR(stander->transform()->position().y, 0.5f, 1e-4f) << "height stays locked";
}

INSTANTIATE_TEST_SUITE_P(Physics, UnitLayers,
                         ::testing::Values(LayerCase{"everythingCollides", false, false, true, true},
                                           LayerCase{"unitsPassThroughEachOther", false, true, true, false},
                                           LayerCase{"unitsPassThroughTheGround", true, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A unit walking two metres into an obstacle one metre ahead, the obstacle on a layer the unit's body
// may exclude; the layer rules themselves let everything collide.
struct ExcludeCase {
    const char* name;
    bool obstacleMoves;  // a loose crate, or a fixed post
    bool excluded;
};

class ExcludedLayers : public UnitScene, public ::testing::WithParamInterface<ExcludeCase> {};

// The obstacle's height is checked in each case, so an exclusion that also cut the obstacle off
// from the ground would be caught.
TEST_P(ExcludedLayers, LetOneBodyPassThroughWhatIsOnThemAndNothingElse) {
    const ExcludeCase& c = GetParam();
    constexpr int kLying = 10;
    SpawnGround(world);
    GameObject* obstacle = world.Spawn("obstacle");
    obstacle->SetLayer(kLying);
    obstacle->transform()->SetPosition({1.5f, 0.5f, 0});
    obstacle->AddComponent<BoxCollider>();
    // Without a Rigidbody the same box is static and acts as the fixed post.
    if (c.obstacleMoves) obstacle->AddComponent<Rigidbody>()->SetMass(5.0f);
    Rigidbody* walker = SpawnUnit("walker", {0, 0.5f, 0});
    // The mask holds one bit per layer, so the layer number has to be shifted into place and not
    // passed as it is.
    if (c.excluded) walker->SetExcludeLayers(1u << kLying);
    for (int i = 1; i <= 50; ++i) {
        walker->MovePosition({0.04f * static_cast<float>(i), 0.5f, 0});
        world.Step(0.02f);
    }
    world.StepSeconds(1.0f, 0.02f);
    const Vector3 at = obstacle->transform()->position();
    EXPECT_NEAR(at.y, 0.5f, 0.05f) << "the obstacle still stands on the ground";
    if (c.excluded) {
        EXPECT_NEAR(walker->transform()->position().x, 2.0f, 0.05f) << "walked through";
        EXPECT_NEAR(at.x, 1.5f, 1e-3f) << "not pushed";
    } else if (c.obstacleMoves) {
        EXPECT_GT(at.x, 2.9f) << "pushed out of the walker's way";
    } else {
        // The faces touch with the walker's centre at 0.5. The limit of 1.2 tolerates some overlap
        // from the push, yet stays far from the target of 2.
        EXPECT_LT(walker->transform()->position().x, 1.2f) << "held up at the post";
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, ExcludedLayers,
                         ::testing::Values(ExcludeCase{"crateInTheWay", true, false},
                                           ExcludeCase{"crateExcluded", true, true},
                                           ExcludeCase{"postInTheWay", false, false},
                                           ExcludeCase{"postExcluded", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LayerRules, ExcludingALayerLaterTakesEffectInTheNextStep) {
    constexpr int kLying = 10;
    SpawnGround(world);
    SpawnBox(world, "crate", {0, 0.5f, 0});
    GameObject* post = world.Spawn("post");
    post->SetLayer(kLying);
    post->transform()->SetPosition({0, 1.6f, 0});
    // The slab has no body and hangs in the air from 1.5 to 1.7, clear of the crate, whose top is
    // at 1.0. The lid is 0.5 high, so it rests at 1.7 + 0.25 = 1.95.
    post->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    Rigidbody* lid = SpawnBox(world, "lid", {0, 2.5f, 0}, {0.5f, 0.5f, 0.5f});
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(lid->transform()->position().y, 1.95f, 0.03f) << "the lid rests on the post";
    // With the slab excluded, the lid drops to the crate's top at 1.0 and rests at 1.0 + 0.25 =
    // 1.25. The crate is on another layer and must still hold it.
    lid->SetExcludeLayers(1u << kLying);
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(lid->transform()->position().y, 1.25f, 0.03f) << "through the post onto the crate";
    EXPECT_EQ(lid->excludeLayers(), 1u << kLying);
}

TEST_F(LayerRules, CollidersOfOneBodyKeepTheirOwnLayers) {
    constexpr int kGhost = 12;
    // Leaving out the third argument switches the rule on; the ground here stays on layer 0, so
    // objects on kGhost pass through it.
    Physics::IgnoreLayerCollision(kGhost, 0);
    SpawnGround(world);
    GameObject* totem = world.Spawn("totem");
    totem->transform()->SetPosition({0, 3, 0});
    GameObject* foot = world.Spawn("foot", totem);
    foot->SetLayer(kGhost);
    foot->AddComponent<BoxCollider>();
    GameObject* head = world.Spawn("head", totem);
    head->transform()->SetLocalPosition({0, 1.5f, 0});
    head->AddComponent<BoxCollider>();
    // One body on the root takes both colliders. If it used a single layer for both, the foot and
    // the head would either stand or fall through together.
    totem->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    world.StepSeconds(3.0f, 0.02f);
    EXPECT_NEAR(head->transform()->position().y, 0.5f, 0.02f) << "the head rests on the ground";
    // The head's centre stops at 0.5 and the foot hangs 1.5 below it, which gives -1.
    EXPECT_NEAR(foot->transform()->position().y, -1.0f, 0.02f) << "the foot went into it";
}

TEST_F(LayerRules, ChangingAnObjectsLayerTakesEffectInTheNextStep) {
    constexpr int kGhost = 12;
    Physics::IgnoreLayerCollision(kGhost, 0);
    SpawnGround(world);
    Rigidbody* crate = SpawnBox(world, "crate", {0, 0.5f, 0});
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    crate->gameObject()->SetLayer(kGhost);
    // After a second at rest the crate may be asleep, and a sleeping body would not start to fall,
    // so it is woken explicitly.
    crate->WakeUp();
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_LT(crate->transform()->position().y, -1.0f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhost)) << "the rule is symmetric";
    Physics::IgnoreLayerCollision(kGhost, 0, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, kGhost));
}

// A plain TEST without the fixture, since it has to control when its worlds begin and end. The
// inner block destroys the first world before the second is made.
TEST(PhysicsRules, LayerRulesStartOverInEachWorld) {
    {
        test::HeadlessWorld first;
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
        Physics::IgnoreLayerCollision(3, 4);
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
        // The mask shows the same rule from the other side: bit 4 is cleared for layer 3 once the
        // pair is ignored.
        EXPECT_EQ(Physics::CollisionMaskOf(3) & (1u << 4), 0u);
        Physics::SetGravity({0, -1, 0});
        // Layer 40 is out of range, which is reported in the world's log as an error naming the
        // valid range.
        Physics::IgnoreLayerCollision(40, 3);
        EXPECT_TRUE(first.log().Contains(LogLevel::Error, "0 to 31"));
    }
    test::HeadlessWorld second;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // Gravity was set to -1 in the first world, so reading -9.81 here shows that it starts over
    // along with the layer rules.
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace bw
