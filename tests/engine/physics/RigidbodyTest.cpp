/*
 * Checks how rigid bodies move under the fixed step and how their poses pass between Bullet and
 * the transforms. Tests set a body up, step the world by hand and compare with values worked out
 * from the same step-by-step integration, not from the continuous formulas. Poses go both ways: a
 * step writes moved bodies into their transforms, and moving a transform moves the body. Later
 * suites cover bodies that sleep, wake, ride on others or are marked for destruction, where the
 * order of setup, marking and stepping is what is being tested.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScenery.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::ExpectNear;
using test::SpawnBall;
using test::SpawnBox;
using test::SpawnGround;
using test::WorldTest;

class Bodies : public WorldTest {};

// The expected falls are all worked out from this value, so it has to equal the gravity the engine
// applies.
constexpr float kG = 9.81f;

// Counts the fixed steps the frame loop really ran.
class FixedStepCounter : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// The frame time is set equal to the fixed step, so the number of frames is also the number of
// fixed steps expected.
struct FallCase {
    const char* name;
    float fixedStep;
    int frames;
};

class Falling : public WorldTest, public ::testing::WithParamInterface<FallCase> {};

// Bullet integrates velocity first, then position: after n steps of h the body has fallen g h^2 n(n+1)/2.
// Matching that exactly shows one Bullet step of the engine's own length ran per fixed step.
TEST_P(Falling, OneBulletStepOfTheFixedLengthRunsPerFixedStep) {
    const FallCase& c = GetParam();
    Time::SetFixedDeltaTime(c.fixedStep);
    auto* counter = world.Spawn("clock")->AddComponent<FixedStepCounter>();
    world.Step(0.0f);  // the counter starts, so it sees every fixed step from here
    // Spawned only after the counter has started, so the ball falls for exactly the steps that are
    // counted.
    Rigidbody* body = SpawnBall(world, "ball", {0, 100, 0});
    body->SetAngularDrag(0.0f);
    world.StepFrames(c.frames, c.fixedStep);

    const int n = counter->steps;
    // The formulas below hold only if each frame ran one fixed step, so a wrong count stops the
    // test here.
    ASSERT_EQ(n, c.frames);
    const float h = c.fixedStep;
    EXPECT_NEAR(body->velocity().y, -kG * h * static_cast<float>(n), 1e-3f);
    // For h = 0.02 and n = 50 this is 9.81 * 0.0004 * 1275 = 5.003, while the continuous g t^2 / 2
    // gives 4.905. The tolerance of 0.002 is tight enough to notice a step of another length or a
    // different order of integration.
    const float fallen = kG * h * h * static_cast<float>(n) * static_cast<float>(n + 1) / 2.0f;
    EXPECT_NEAR(body->transform()->position().y, 100.0f - fallen, 2e-3f);
    EXPECT_NEAR(body->position().y, body->transform()->position().y, 1e-4f) << "the pose is written back";
}

INSTANTIATE_TEST_SUITE_P(Steps, Falling,
                         ::testing::Values(FallCase{"normal", 0.02f, 50}, FallCase{"slowMotion", 0.005f, 40},
                                           FallCase{"fast", 0.01f, 75}),
                         [](const auto& p) { return std::string(p.param.name); });

struct MotionCase {
    const char* name;
    // Runs on the new box before its first step; the box stands at height 10 with nothing below
    // it.
    std::function<void(Rigidbody*)> setUp;
    Vector3 position;  // after one second
    Vector3 velocity;
};

class Settings : public WorldTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(Settings, ShapeHowABodyMovesInOneSecond) {
    const MotionCase& c = GetParam();
    Rigidbody* body = SpawnBox(world, "box", {0, 10, 0});
    c.setUp(body);
    world.StepFrames(50, 0.02f);
    ExpectNear(body->transform()->position(), c.position, 0.01f, "position");
    ExpectNear(body->velocity(), c.velocity, 0.01f, "velocity");
}

// The height left after a second, not the distance fallen: 10 - 5.003 = 4.997. It follows the same
// step-by-step sum as the falling tests.
const float kFallOneSecond = 10.0f - kG * 0.02f * 0.02f * 50.0f * 51.0f / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, Settings,
    ::testing::Values(MotionCase{"gravity", [](Rigidbody*) {}, {0, kFallOneSecond, 0}, {0, -kG, 0}},
                      MotionCase{"noGravity", [](Rigidbody* b) { b->SetUseGravity(false); }, {0, 10, 0}, {0, 0, 0}},
                      MotionCase{"kinematic", [](Rigidbody* b) { b->SetIsKinematic(true); }, {0, 10, 0}, {0, 0, 0}},
                      MotionCase{"frozenHeight",
                                 [](Rigidbody* b) {
                                     // The upward 5 is given after the axis is frozen and must
                                     // come to nothing, as must gravity, while the 1 along x
                                     // carries on. A metre along x in one second at an unchanged
                                     // height shows both.
                                     b->SetConstraints(RigidbodyConstraints::FreezePositionY);
                                     b->SetVelocity({1, 5, 0});
                                 },
                                 {1, 10, 0},
                                 {1, 0, 0}},
                      MotionCase{"gravityOffDrifts",
                                 [](Rigidbody* b) {
                                     b->SetUseGravity(false);
                                     b->SetVelocity({0, 0, -2});
                                 },
                                 {0, 10, -2},
                                 {0, 0, -2}}),
    [](const auto& p) { return std::string(p.param.name); });

// Drag takes 1 / (1 + drag * step) off the speed each step.
TEST_F(Bodies, DragSlowsTheBodyStepByStep) {
    Rigidbody* body = SpawnBox(world, "box", {0, 10, 0});
    body->SetUseGravity(false);
    body->SetDrag(3.0f);
    body->SetVelocity({10, 0, 0});
    float expectedX = 0.0f;
    float v = 10.0f;
    for (int i = 0; i < 50; ++i) {
        world.Step(0.02f);
        // The speed is reduced before the position advances, so the sum below takes the already
        // slowed speed. The first step gives 10 / 1.06 = 9.43 and moves the box 0.189, not 0.2.
        v *= 1.0f / (1.0f + 3.0f * 0.02f);
        expectedX += v * 0.02f;
    }
    EXPECT_NEAR(body->velocity().x, v, 1e-3f);
    EXPECT_NEAR(body->transform()->position().x, expectedX, 1e-3f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float linear;   // speed after one step, from 4 N along x on 2 kg
    float angular;  // turn rate after one step, from 1 N m about y on a 2 kg ball of radius 0.5 (I = 0.2)
};

// The same push and torque are given in each mode, so only the mode decides how mass, inertia and
// step length enter the result.
class ForceModes : public WorldTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeSpeedOnceInTheNextStep) {
    const ForceCase& c = GetParam();
    Rigidbody* body = SpawnBall(world, "ball", {0, 10, 0});
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->AddForce({4, 0, 0}, c.mode);
    body->AddTorque({0, 1, 0}, c.mode);
    // Forces are gathered and applied by the step, so reading the velocity straight after the call
    // still gives zero.
    EXPECT_EQ(body->velocity(), Vector3::zero) << "nothing happens before the step";
    world.Step(0.02f);
    ExpectNear(body->velocity(), {c.linear, 0, 0}, 1e-4f, "velocity");
    ExpectNear(body->angularVelocity(), {0, c.angular, 0}, 1e-3f, "angular velocity");
    // A second step without a new push must leave the speed alone. Were the force kept, the plain
    // force case would go from 0.04 to 0.08.
    world.Step(0.02f);
    ExpectNear(body->velocity(), {c.linear, 0, 0}, 1e-4f, "a force lasts one step");
}

INSTANTIATE_TEST_SUITE_P(Rigidbody, ForceModes,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 4.0f / 2.0f * 0.02f,
                                                     1.0f / 0.2f * 0.02f},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 4.0f * 0.02f, 0.02f},
                                           ForceCase{"impulse", ForceMode::Impulse, 2.0f, 5.0f},
                                           ForceCase{"velocityChange", ForceMode::VelocityChange, 4.0f, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The velocities are those expected after a push and a turn of (1, 2, 3) each; a frozen axis shows
// as a 0 in its place.
struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    Vector3 velocity;
    Vector3 angularVelocity;
};

class Freezing : public WorldTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezing, FrozenAxesNeitherMoveNorTurn) {
    const FreezeCase& c = GetParam();
    Rigidbody* body = SpawnBall(world, "ball", {0, 10, 0});
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->SetConstraints(c.constraints);
    // A velocity change ignores mass and inertia, so on a free axis the number passed in is the
    // speed expected back. The constraints are set first and must hold against it.
    body->AddForce({1, 2, 3}, ForceMode::VelocityChange);
    body->AddTorque({1, 2, 3}, ForceMode::VelocityChange);
    world.StepFrames(10, 0.02f);
    ExpectNear(body->velocity(), c.velocity, 1e-4f, "velocity");
    ExpectNear(body->angularVelocity(), c.angularVelocity, 1e-3f, "angular velocity");
    const Vector3 moved = body->transform()->position() - Vector3(0, 10, 0);
    // Ten steps of 0.02 make 0.2 seconds at a steady speed, so a free ball moves (0.2, 0.4, 0.6).
    // This catches an axis whose speed reads zero but whose position still creeps.
    ExpectNear(moved, c.velocity * 0.2f, 1e-3f, "distance");
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, Freezing,
    ::testing::Values(FreezeCase{"none", RigidbodyConstraints::None, {1, 2, 3}, {1, 2, 3}},
                      FreezeCase{"positionX", RigidbodyConstraints::FreezePositionX, {0, 2, 3}, {1, 2, 3}},
                      FreezeCase{"positionY", RigidbodyConstraints::FreezePositionY, {1, 0, 3}, {1, 2, 3}},
                      FreezeCase{"position", RigidbodyConstraints::FreezePosition, {0, 0, 0}, {1, 2, 3}},
                      FreezeCase{"rotationZ", RigidbodyConstraints::FreezeRotationZ, {1, 2, 3}, {1, 2, 0}},
                      FreezeCase{"rotation", RigidbodyConstraints::FreezeRotation, {1, 2, 3}, {0, 0, 0}},
                      FreezeCase{"movementBody",
                                 RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation,
                                 {1, 0, 3},
                                 {0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bodies, FreezeRotationIsAllThreeRotationFlags) {
    Rigidbody* body = SpawnBall(world, "ball", {0, 0, 0});
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
    // One frozen rotation axis is not enough; the getter is true only with all three flags set.
    EXPECT_FALSE(body->freezeRotation());
    body->SetFreezeRotation(true);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // Clears all three rotation flags, including the X flag that was set by itself at the start,
    // and leaves the position flags alone.
    body->SetFreezeRotation(false);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY);
}

TEST_F(Bodies, MovePositionPlacesADynamicBodyInTheNextStepKeepingItsSpeed) {
    Rigidbody* body = SpawnBox(world, "unit", {0, 1, 0});
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 1});
    body->MovePosition({3, 1, 0});
    body->MovePosition({5, 1, 0});  // the last call before the step wins
    EXPECT_EQ(body->transform()->position(), Vector3(0, 1, 0)) << "nothing moves before the step";
    world.Step(0.02f);
    // The body is placed at the target and then moves on with its own speed, 1 * 0.02 along z. The
    // velocity must not be derived from the jump, which would make it 5 / 0.02 = 250 along x.
    ExpectNear(body->transform()->position(), {5, 1, 0.02f}, 1e-4f);
    ExpectNear(body->velocity(), {0, 0, 1}, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyMovedStepByStepPushesADynamicOne) {
    SpawnGround(world);
    Rigidbody* pusher = SpawnBox(world, "pusher", {0, 0.5f, 0});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = SpawnBox(world, "crate", {1.5f, 0.5f, 0});
    for (int i = 1; i <= 50; ++i) {
        // 0.04 per step of 0.02 is 2 metres a second. The faces start 0.5 apart, so the pusher
        // meets the crate at about the thirteenth step and shoves it from then on.
        pusher->MovePosition({0.04f * static_cast<float>(i), 0.5f, 0});
        world.Step(0.02f);
    }
    ExpectNear(pusher->transform()->position(), {2.0f, 0.5f, 0}, 1e-4f, "the kinematic body's transform follows it");
    // Two unit boxes side by side have their centres 1 apart. The 0.9 leaves a little room for the
    // overlap a contact solver tolerates.
    EXPECT_GT(crate->transform()->position().x, 2.0f + 0.9f) << "pushed ahead, not overlapped";
    EXPECT_GT(crate->velocity().x, 0.5f);
}

TEST_F(Bodies, MovingTheTransformMovesAKinematicBody) {
    SpawnGround(world);
    GameObject* lift = world.Spawn("lift");
    lift->transform()->SetPosition({0, 0.25f, 0});
    lift->AddComponent<BoxCollider>()->SetSize({4, 0.5f, 4});
    Rigidbody* platform = lift->AddComponent<Rigidbody>();
    platform->SetIsKinematic(true);
    // The platform's top is at 0.25 + 0.25 = 0.5, so a ball of radius 0.5 starts out just resting
    // on it.
    Rigidbody* ball = SpawnBall(world, "ball", {0, 1.0f, 0});
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f) << "resting on the platform";

    for (int i = 1; i <= 50; ++i) {
        // Only the transform is moved here, never the body. The step has to pass the new pose to
        // Bullet so that the rising platform carries the ball: 50 steps of 0.02 lift it by one
        // metre.
        lift->transform()->SetPosition({0, 0.25f + 0.02f * static_cast<float>(i), 0});
        world.Step(0.02f);
    }
    EXPECT_NEAR(platform->position().y, 1.25f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 2.0f, 0.05f) << "the platform lifted the ball a metre";
    // The point is inside the raised platform, which spans 1.0 to 1.5 in height and 2 metres each
    // way, and is clear of both the ball and the ground. Exactly one hit means that the platform
    // is there and is not listed twice.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 1.25f, 1.5f}, 0.1f).size(), 1u) << "queries find it where it went";
}

TEST_F(Bodies, AKinematicChildFollowsItsMovingParent) {
    GameObject* carrier = world.Spawn("carrier");
    Rigidbody* child = SpawnBox(world, "child", {0, 0, 2});
    child->SetIsKinematic(true);
    child->transform()->SetParent(carrier->transform());
    world.Step(0.02f);
    // A quarter turn about y takes the child from (0, 0, 2) to (2, 0, 0). The child's own local
    // pose never changes, so the body has to notice that a parent moved.
    carrier->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    world.Step(0.02f);
    ExpectNear(child->position(), {2, 0, 0}, 1e-4f);
    // Asks the physics itself where the child is, besides the pose the body reports.
    auto found = Physics::OverlapSphere({2, 0, 0}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->attachedRigidbody(), child);
}

TEST_F(Bodies, SettingPositionTeleportsWithoutSweepingThroughWhatIsBetween) {
    GameObject* wall = world.Spawn("wall");
    wall->transform()->SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
    Rigidbody* body = SpawnBox(world, "runner", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 1});
    world.Step(0.02f);
    // Unlike MovePosition(), this takes effect at once, in the body and in the transform, without
    // waiting for a step. The wall fills z = 4.5 to 5.5, right between the start and the goal.
    body->SetPosition({0, 0, 10});
    EXPECT_EQ(body->transform()->position(), Vector3(0, 0, 10)) << "the transform goes along at once";
    EXPECT_EQ(body->position(), Vector3(0, 0, 10));
    world.Step(0.02f);
    ExpectNear(body->transform()->position(), {0, 0, 10.02f}, 1e-4f);
    ExpectNear(body->velocity(), {0, 0, 1}, 1e-4f, "the wall was never met");
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* body = SpawnBall(world, "ball", {0, 10, 0});
    world.StepFrames(10, 0.02f);
    // Ten steps of falling give about -1.96. The teleport must keep this speed, so the next step
    // takes it to -2.16 and the ball from 50 to about 49.957.
    const float speed = body->velocity().y;
    body->transform()->SetPosition({4, 50, 0});
    world.Step(0.02f);
    EXPECT_NEAR(body->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 50.0f + (speed - kG * 0.02f) * 0.02f, 1e-3f)
        << "keeps falling from there";
}

TEST_F(Bodies, PosesAreWrittenIntoTheLocalSpaceOfAParent) {
    GameObject* holder = world.Spawn("holder");
    // Moved, turned and scaled all at once, so that a world pose written into the child as if it
    // were local would end up somewhere else entirely.
    holder->transform()->SetPosition({5, 2, 0});
    holder->transform()->SetRotation(Quaternion::Euler(0, 90, 30));
    holder->transform()->SetLocalScale({2, 2, 2});
    GameObject* piece = world.Spawn("piece", holder);
    piece->transform()->SetLocalPosition({1, 0, 0});
    piece->AddComponent<SphereCollider>();
    Rigidbody* body = piece->AddComponent<Rigidbody>();
    const Vector3 start = piece->transform()->position();
    const Quaternion turn = piece->transform()->rotation();
    body->SetVelocity({1, 0, 0});
    world.StepFrames(25, 0.02f);
    // 25 steps fall 9.81 * 0.0004 * 325 = 1.275 metres, while the sideways speed of 1 carries the
    // piece 0.5 in the same half second. Both are along world axes, whatever the holder's turn and
    // scale.
    const float fallen = kG * 0.02f * 0.02f * 25.0f * 26.0f / 2.0f;
    ExpectNear(piece->transform()->position(), start + Vector3(0.5f, -fallen, 0), 2e-3f, "world motion");
    EXPECT_TRUE(piece->transform()->rotation() == turn) << "nothing turned it";
    EXPECT_EQ(holder->transform()->position(), Vector3(5, 2, 0)) << "the parent stays";
}

TEST_F(Bodies, DeactivatingRemovesTheBodyAndActivatingBringsItBack) {
    Rigidbody* body = SpawnBall(world, "ball", {0, 10, 0});
    world.StepFrames(5, 0.02f);
    PhysicsWorld& physics = PhysicsWorld::Get();
    EXPECT_EQ(physics.bodyCount(), 1);
    body->gameObject()->SetActive(false);
    // The last pose written while the body was in the simulation; the transform has to stay at
    // this height through the steps that follow.
    const float height = body->transform()->position().y;
    world.StepFrames(20, 0.02f);
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_EQ(body->transform()->position().y, height);
    EXPECT_TRUE(Physics::OverlapSphere({0, height, 0}, 0.6f).empty());
    body->gameObject()->SetActive(true);
    world.StepFrames(5, 0.02f);
    EXPECT_EQ(physics.bodyCount(), 1);
    // Five steps from rest fall 9.81 * 0.0004 * 15 = 0.059, well past the margin of 0.01.
    EXPECT_LT(body->transform()->position().y, height - 0.01f) << "falls again, from rest";
}

TEST_F(Bodies, CopiesOfATemplateSimulateAndTheTemplateDoesNot) {
    GameObject* prototype = GameObject::CreateTemplate("crate");
    prototype->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    auto* body = prototype->AddComponent<Rigidbody>();
    // Set on the template before it is copied, so these values must travel with each copy.
    body->SetMass(5.0f);
    body->SetDrag(1.0f);
    GameObject* a = Instantiate(prototype, Vector3(0, 10, 0), Quaternion::identity);
    GameObject* b = Instantiate(prototype, Vector3(5, 20, 0), Quaternion::identity);
    world.StepFrames(10, 0.02f);
    // Two copies, two bodies: a third would mean that the template itself had been let into the
    // simulation.
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2);
    // The copies' boxes belong to their bodies, and the template's box must not count as a static
    // collider either.
    EXPECT_EQ(PhysicsWorld::Get().staticColliderCount(), 0);
    EXPECT_EQ(a->GetComponent<Rigidbody>()->mass(), 5.0f);
    EXPECT_EQ(a->GetComponent<Rigidbody>()->drag(), 1.0f);
    EXPECT_LT(a->transform()->position().y, 10.0f);
    EXPECT_LT(b->transform()->position().y, 20.0f);
    EXPECT_EQ(prototype->transform()->position(), Vector3::zero);
}

TEST_F(Bodies, ABodyAtRestSleepsAndAPushWakesIt) {
    SpawnGround(world);
    Rigidbody* ball = SpawnBox(world, "crate", {0, 0.5f, 0});
    // Time for the box to settle and then to lie still long enough to be put to sleep.
    world.StepSeconds(4.0f, 0.02f);
    EXPECT_TRUE(ball->IsSleeping());
    // Bullet does not move sleeping bodies, so the call has to wake the box as well as store the
    // push, or the next step would pass it by. The speed checked is below 3 because friction may
    // already take some off.
    ball->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    world.Step(0.02f);
    EXPECT_FALSE(ball->IsSleeping());
    EXPECT_GT(ball->velocity().x, 2.0f);
}

// A body Bullet moves must have its pose written back in that very step, however it came to move:
// resting bodies are skipped, so one woken inside Bullet's step (struck, or pushed by a kinematic
// body) or carried along by a moving body above it must still be found.
struct WakeCase {
    const char* name;
    // Builds the scene around `resting` (asleep on the ground by then) and names the body that must move.
    std::function<Rigidbody*(test::HeadlessWorld&, Rigidbody* resting)> build;
    // Called before each step with the mover and the step's number, counted from 0. Cases that
    // need no driving pass null, which leaves the function empty.
    std::function<void(Rigidbody* mover, int step)> eachStep;
};

class WakingUp : public WorldTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WakingUp, EveryBodyThatMovesIsWrittenBackInTheStepItMoves) {
    const WakeCase& c = GetParam();
    SpawnGround(world);
    Rigidbody* resting = SpawnBox(world, "resting", {0, 0.5f, 0});
    world.StepSeconds(4.0f, 0.02f);
    ASSERT_TRUE(resting->IsSleeping());
    // Built only once the crate is asleep. A case may step the world itself while building, but it
    // must leave the decisive movement to the loop below.
    Rigidbody* mover = c.build(world, resting);
    const Vector3 moverStart = mover->transform()->position();
    // Gathered after the scene is built, so that it takes in bodies the case added and holds no
    // pointer to one it destroyed.
    std::vector<Rigidbody*> bodies = FindObjectsOfType<Rigidbody>();
    for (int step = 0; step < 60; ++step) {
        if (c.eachStep) c.eachStep(mover, step);
        world.Step(0.02f);
        for (Rigidbody* body : bodies) {
            const Transform* t = body->transform();
            // For a dynamic body this sets the transform against the pose the body reports. A
            // moved body that was not written back shows up as a gap in that very step, even if a
            // later step would have closed it.
            ExpectNear(t->position(), body->position(), 1e-6f, body->name() + " at step " + std::to_string(step));
            if (!body->isKinematic()) continue;
            // A kinematic body reads its pose from the transform, so only a query tells where Bullet has it.
            bool found = false;
            // A small sphere at the body's centre must touch a collider of that same body. Other
            // colliders may be hit as well, so one match is enough.
            for (Collider* hit : Physics::OverlapSphere(t->position(), 0.05f)) found |= hit->attachedRigidbody() == body;
            EXPECT_TRUE(found) << body->name() << " is not where its transform is at step " << step;
        }
    }
    // Guards against a case in which nothing moved, where the comparisons above would hold without
    // testing anything.
    EXPECT_GT((mover->transform()->position() - moverStart).magnitude(), 0.05f) << "the scene never moved";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, WakingUp,
    ::testing::Values(
        WakeCase{"struckByARollingBall",
                 [](test::HeadlessWorld& w, Rigidbody* resting) {
                     // Fast enough to strike within the step that first finds the two close together.
                     Rigidbody* ball = SpawnBall(w, "ball", {-2.6f, 0.5f, 0});
                     // The ball covers 0.6 a step and its surface starts 1.6 from the crate's
                     // face, so two steps leave a gap of about 0.4 and the third closes it.
                     ball->SetVelocity({30, 0, 0});
                     return resting;
                 },
                 nullptr},
        WakeCase{"struckInTheStepItIsWoken",
                 [](test::HeadlessWorld& w, Rigidbody* resting) {
                     // Put straight into the crate: no step finds them close before the one that pushes.
                     Rigidbody* ball = SpawnBall(w, "ball", {-6, 0.5f, 0});
                     // Lets the ball enter the simulation while it is still far from the crate,
                     // before it is put in place.
                     w.Step(0.02f);
                     // The ball's surface is now at -0.35 and the crate's face at -0.5, an overlap
                     // of 0.15. The contact is therefore found and pushed apart in one and the
                     // same step.
                     ball->SetPosition({-0.85f, 0.5f, 0});
                     ball->SetVelocity({5, 0, 0});
                     return resting;
                 },
                 nullptr},
        WakeCase{"pushedByAKinematicBody",
                 [](test::HeadlessWorld& w, Rigidbody* resting) {
                     // The crate is returned as the mover although the pusher is the one being
                     // driven; the crate is what has to wake up.
                     SpawnBox(w, "pusher", {-4, 0.5f, 0})->SetIsKinematic(true);
                     return resting;
                 },
                 [](Rigidbody*, int step) {
                     // Looked up by name because the mover handed in is the crate. At step 0 the
                     // target puts the pusher's face 0.15 into the crate, 3.15 metres from where
                     // it stood; later steps add 0.04 each.
                     auto* pusher = GameObject::Find("pusher")->GetComponent<Rigidbody>();
                     // One long stride into the crate, then on at a walk.
                     pusher->MovePosition({-0.85f + 0.04f * static_cast<float>(step), 0.5f, 0});
                 }},
        WakeCase{"carriedByTheBodyAbove",
                 [](test::HeadlessWorld& w, Rigidbody* resting) {
                     // A sleeping body and a kinematic one ride on a body that is pushed away.
                     Rigidbody* rider = SpawnBox(w, "rider", {3, 0.5f, 0});
                     Rigidbody* flag = SpawnBox(w, "flag", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
                     flag->SetIsKinematic(true);
                     // The rider is a dynamic body that Bullet leaves asleep, yet its transform
                     // now hangs from the crate's. When the crate moves, the rider's body has to
                     // be brought along with its transform.
                     rider->transform()->SetParent(resting->transform());
                     flag->transform()->SetParent(resting->transform());
                     // The rider was just spawned and is awake, so it needs time of its own to
                     // fall asleep before the push.
                     w.StepSeconds(4.0f, 0.02f);
                     EXPECT_TRUE(rider->IsSleeping());
                     resting->AddForce({4, 0, 0}, ForceMode::VelocityChange);
                     return resting;
                 },
                 nullptr},
        WakeCase{"carriedOnceTheBodyBetweenGoes",
                 [](test::HeadlessWorld& w, Rigidbody* resting) {
                     // The flag rode on the middle body; with that gone it rides on the body below.
                     Rigidbody* middle = SpawnBox(w, "middle", {0, 2, 0}, {0.3f, 0.3f, 0.3f});
                     middle->SetIsKinematic(true);
                     middle->transform()->SetParent(resting->transform());
                     Rigidbody* flag = SpawnBox(w, "flag", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
                     flag->SetIsKinematic(true);
                     flag->transform()->SetParent(middle->transform());
                     // One step with the middle body in place, so that the physics has seen the
                     // flag riding on it before that changes.
                     w.Step(0.02f);
                     // Destroys the Rigidbody alone. The middle object stays as the flag's parent,
                     // so the next body above the flag is now the crate.
                     Object::Destroy(middle);
                     // Lets the removal run its course before the crate is pushed.
                     w.Step(0.02f);
                     resting->AddForce({4, 0, 0}, ForceMode::VelocityChange);
                     return resting;
                 },
                 nullptr},
        WakeCase{"carriedByABodyAddedBetween",
                 [](test::HeadlessWorld& w, Rigidbody*) {
                     // The flag hung from a stand that never moves, then the arm between them got a
                     // body of its own and fell: the flag goes with the arm.
                     Rigidbody* stand = SpawnBox(w, "stand", {4, 0.5f, 0});
                     stand->SetIsKinematic(true);
                     // No body yet, so the arm counts as part of the stand, and the flag's nearest
                     // body above is one that never moves.
                     GameObject* arm = w.Spawn("arm", stand->gameObject());
                     arm->transform()->SetPosition({4, 3, 2});
                     arm->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
                     Rigidbody* flag = SpawnBox(w, "flag", {4, 4, 2}, {0.2f, 0.2f, 0.2f});
                     flag->SetIsKinematic(true);
                     flag->transform()->SetParent(arm->transform());
                     // Has to run before the arm gets its body, so that the flag is first known as
                     // riding on the stand.
                     w.Step(0.02f);
                     // The new body is dynamic and has nothing beneath it but the ground, so the
                     // arm falls on its own from a height of 3. It is also the mover the test
                     // watches.
                     return arm->AddComponent<Rigidbody>();
                 },
                 nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

struct DoomCase {
    const char* name;
    // Builds the crate under the ball and destroys some of it; whether the ball then has nothing under it.
    std::function<void(test::HeadlessWorld&, GameObject* crate)> destroy;
    bool falls;
};

class Doomed : public WorldTest, public ::testing::WithParamInterface<DoomCase> {};

// What Destroy() marks is gone from the physics of the very next step, though its object stays until
// the frame's end.
TEST_P(Doomed, PhysicsLetsGoOfWhatIsMarkedBeforeTheNextStep) {
    GameObject* holder = world.Spawn("holder");
    GameObject* crate = world.Spawn("crate", holder);
    crate->transform()->SetPosition({0, 0.5f, 0});
    // There is no ground in this scene and the crate has no body, so its static box alone holds
    // the ball up. Its top is at 1.0, where a ball of radius 0.5 centred at 1.5 just rests.
    crate->AddComponent<BoxCollider>();
    Rigidbody* ball = SpawnBall(world, "ball", {0, 1.5f, 0});
    world.StepFrames(10, 0.02f);
    ASSERT_NEAR(ball->velocity().y, 0.0f, 0.05f) << "resting on the crate";
    // No step comes between the marking and the one below, so the physics must let go of the
    // collider while its object still exists.
    GetParam().destroy(world, crate);
    world.Step(0.02f);
    // One step of free fall gives -9.81 * 0.02 = -0.196, so a bound of -0.15 is passed only if the
    // support was gone for the whole first step.
    if (GetParam().falls) EXPECT_LT(ball->velocity().y, -0.15f) << "falling in the first step";
    else EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f) << "still resting";
}

// Destroying the holder must count for the crate below it, and destroying just the collider must
// count though the crate itself stays.
INSTANTIATE_TEST_SUITE_P(
    Physics, Doomed,
    ::testing::Values(
        DoomCase{"theCrate", [](test::HeadlessWorld&, GameObject* crate) { Object::Destroy(crate); }, true},
        DoomCase{"itsParent",
                 [](test::HeadlessWorld&, GameObject* crate) { Object::Destroy(crate->transform()->parent()->gameObject()); },
                 true},
        DoomCase{"itsCollider",
                 [](test::HeadlessWorld&, GameObject* crate) { Object::Destroy(crate->GetComponent<BoxCollider>()); },
                 true},
        DoomCase{"aBodyOfItsOwnTheColliderLeavesBehind",
                 [](test::HeadlessWorld& w, GameObject* crate) {
                     crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
                     // Puts the kinematic body into the physics first, so that the box belongs to
                     // it when it is destroyed.
                     w.Step(0.02f);
                     // Only the body goes. The box is still alive and must become a static
                     // collider again in time for the next step, so the ball keeps resting.
                     Object::Destroy(crate->GetComponent<Rigidbody>());
                 },
                 false},
        DoomCase{"theCrateGivenABodyOnceMarked",
                 [](test::HeadlessWorld&, GameObject* crate) {
                     Object::Destroy(crate);
                     // A body added to an object that is already marked must not bring its box
                     // back into the physics.
                     crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
                 },
                 true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bodies, ANonPositiveMassIsRefusedWithAWarning) {
    Rigidbody* body = SpawnBall(world, "ball", {0, 0, 0});
    // Bullet takes a mass of 0 to mean a body that never moves, so the setter refuses it, keeps a
    // positive mass and logs a warning.
    body->SetMass(0.0f);
    EXPECT_GT(body->mass(), 0.0f);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "must be positive"));
}

}  // namespace
}  // namespace bw
