// The broadphase recomputes the boxes of only what can have moved in a step; what stands still keeps
// its box until the engine moves it. Whatever has stood still for a while must still be met and found
// where it is, and so must whatever the game then moves, however it moves it.
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScenery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace bw {
namespace {

using test::SpawnBall;
using test::SpawnBox;
using test::SpawnGround;
using test::WorldTest;

constexpr Vector3 kHere{0, 0.5f, 0};   // a metre box standing on the ground
constexpr Vector3 kThere{6, 0.5f, 0};  // where the game moves it

struct StillCase {
    const char* name;
    // Builds the box at kHere and leaves it still for a while.
    std::function<GameObject*(test::HeadlessWorld&)> build;
    // Moves it to kThere by code; a fixed step follows.
    std::function<void(GameObject*)> move;
};

class StillObjects : public WorldTest, public ::testing::WithParamInterface<StillCase> {
protected:
    // A ray straight down, an overlap at the box's middle, and a ball dropped onto it.
    void ExpectMetAt(const GameObject* box, Vector3 at, const std::string& when) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 10, 0), Vector3::down, hit)) << when;
        EXPECT_EQ(hit.collider->gameObject(), box) << when << ": the ray strikes " << hit.collider->name();
        EXPECT_NEAR(hit.point.y, at.y + 0.5f, 0.01f) << when;
        const auto found = Physics::OverlapSphere(at, 0.1f);
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Collider* c) { return c->gameObject() == box; }))
            << when << ": the overlap misses it";
        Rigidbody* ball = SpawnBall(world, "ball", at + Vector3(0, 3, 0), 0.25f);
        world.StepSeconds(1.5f, 0.02f);
        EXPECT_NEAR(ball->transform()->position().y, at.y + 0.75f, 0.03f) << when << ": the ball lands on it";
        Object::Destroy(ball->gameObject());
        world.Step(0.02f);
    }

    void ExpectGoneFrom(const GameObject* box, Vector3 at, const std::string& when) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 10, 0), Vector3::down, hit)) << when;
        EXPECT_NE(hit.collider->gameObject(), box) << when;
        EXPECT_NEAR(hit.point.y, 0.0f, 0.01f) << when << ": the ray goes down to the ground";
        for (const Collider* c : Physics::OverlapSphere(at, 0.1f)) EXPECT_NE(c->gameObject(), box) << when;
    }
};

TEST_P(StillObjects, AreMetAndFoundWhereTheyStandAndWhereTheyAreMoved) {
    const StillCase& c = GetParam();
    SpawnGround(world);
    GameObject* box = c.build(world);
    world.StepSeconds(2.0f, 0.02f);
    ExpectMetAt(box, kHere, "standing still");
    world.StepSeconds(3.0f, 0.02f);  // still again after the ball's landing

    c.move(box);
    world.Step(0.02f);
    ExpectGoneFrom(box, kHere, "moved away");
    ExpectMetAt(box, kThere, "moved");
}

GameObject* StaticBox(test::HeadlessWorld& w) {
    GameObject* o = w.Spawn("box");
    o->transform()->SetPosition(kHere);
    o->AddComponent<BoxCollider>();
    return o;
}

GameObject* KinematicBox(test::HeadlessWorld& w) {
    Rigidbody* body = SpawnBox(w, "box", kHere);
    body->SetIsKinematic(true);
    return body->gameObject();
}

// Falls, comes to rest and is held where it lies, as the fallen are.
GameObject* SettledBox(test::HeadlessWorld& w) {
    Rigidbody* body = SpawnBox(w, "box", kHere + Vector3(0, 1, 0));
    w.StepSeconds(2.0f, 0.02f);
    body->SetIsKinematic(true);
    return body->gameObject();
}

GameObject* SleepingBox(test::HeadlessWorld& w) {
    Rigidbody* body = SpawnBox(w, "box", kHere);
    w.StepSeconds(4.0f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    return body->gameObject();
}

// Its own object carries no body or collider: the box is a child that goes where its holder goes.
GameObject* HeldKinematicBox(test::HeadlessWorld& w) {
    GameObject* holder = w.Spawn("holder");
    Rigidbody* body = SpawnBox(w, "box", kHere);
    body->SetIsKinematic(true);
    body->transform()->SetParent(holder->transform());
    return body->gameObject();
}

void MoveTransform(GameObject* o) { o->transform()->SetPosition(kThere); }
void MoveBody(GameObject* o) { o->GetComponent<Rigidbody>()->MovePosition(kThere); }
void TeleportBody(GameObject* o) { o->GetComponent<Rigidbody>()->SetPosition(kThere); }
void MoveHolder(GameObject* o) { o->transform()->parent()->SetPosition(kThere - kHere); }

INSTANTIATE_TEST_SUITE_P(Physics, StillObjects,
                         ::testing::Values(StillCase{"staticMovedByItsTransform", StaticBox, MoveTransform},
                                           StillCase{"kinematicMovedByItsTransform", KinematicBox, MoveTransform},
                                           StillCase{"kinematicMovedByItsBody", KinematicBox, MoveBody},
                                           StillCase{"kinematicTeleported", KinematicBox, TeleportBody},
                                           StillCase{"kinematicMovedByItsHolder", HeldKinematicBox, MoveHolder},
                                           StillCase{"settledMovedByItsTransform", SettledBox, MoveTransform},
                                           StillCase{"settledMovedByItsBody", SettledBox, MoveBody},
                                           StillCase{"sleepingTeleported", SleepingBox, TeleportBody},
                                           StillCase{"sleepingMovedByItsTransform", SleepingBox, MoveTransform}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bw
