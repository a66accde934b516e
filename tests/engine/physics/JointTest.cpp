/*
 * Hangs, throws and releases small groups of jointed bodies in a stepped world and checks the
 * joints by where the bodies end up. Each test builds its objects, sets the joint up as a
 * component, advances time in steps of 0.02 and then compares transforms, the world's joint count
 * or the joint's own state. Expected poses are worked out from transforms taken before the first
 * step, so a joint that reports a good state but lets its bodies drift still fails. Changes to
 * joints and bodies are followed by at least one step before their effect is checked.
 */
#include "engine/core/Instantiate.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScenery.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::ExpectNear;
using test::SpawnBox;
using test::SpawnGround;
using test::WorldTest;

// Degrees `own` has turned about its own local `axis` relative to `connected`, measured from the
// transforms alone, since the relative rotation `rest`.
float TurnAbout(const Transform* own, const Transform* connected, Quaternion rest, Vector3 axis, float* offAxis) {
    // The turn is the part of the relative rotation added since rest: first the connected body's
    // rotation is taken out, then the rest rotation. Both bodies tumbling together therefore gives
    // zero.
    const Quaternion relative = Quaternion::Inverse(connected->rotation()) * own->rotation();
    const Quaternion delta = Quaternion::Inverse(rest) * relative;
    float angle = 0.0f;
    Vector3 around;
    delta.ToAngleAxis(angle, around);
    // Takes the short way round so that the sign means direction: 350 degrees about +x becomes 10
    // about -x, which is returned as -10 for the axis +x.
    if (angle > 180.0f) {
        angle = 360.0f - angle;
        around = -around;
    }
    const float along = Vector3::Dot(around, axis.normalized());
    // The axis of a tiny rotation is mostly rounding noise, so turns of 5 degrees or less don't
    // count. The absolute value lets a turn in either direction be on the axis; 0 means exactly on
    // it, 1 perpendicular to it.
    if (offAxis && angle > 5.0f) *offAxis = std::max(*offAxis, 1.0f - std::abs(along));
    return along >= 0.0f ? angle : -angle;
}

// One link of a hanging chain and what its joint must keep true.
struct Link {
    Rigidbody* body = nullptr;
    // Null for the top link, which hangs from nothing; loops that read it start at the second
    // link.
    HingeJoint* joint = nullptr;
    // Own rotation relative to the connected body before any step, the zero from which turns are
    // measured.
    Quaternion rest;
    Vector3 anchorOnConnected;  // the joint's anchor in the connected body's local space, at rest
};

// The same chain runs with its limits on and off. The free run shows that the kick really would
// pass the limits, so the limited run can't succeed merely because the links barely moved.
struct ChainCase {
    const char* name;
    bool useLimits;
};

class HingeChain : public WorldTest, public ::testing::WithParamInterface<ChainCase> {};

// Three boxes hanging in a column, each a child of the one above as a unit's parts are, joined by
// hinges about their local x axis; kicked so the links swing hard both ways as the chain falls.
TEST_P(HingeChain, FallsUnderGravityAndStaysJoinedWithinItsLimits) {
    const bool limited = GetParam().useLimits;
    SpawnGround(world);
    std::vector<Link> links(3);
    Transform* parent = nullptr;
    for (size_t i = 0; i < links.size(); ++i) {
        // Each link is the child of the one above and sits 1 lower, at y 6, 5 and 4, so the 1-high
        // boxes start face to face. Moving a parent's transform must not drag along a child that
        // has a body of its own.
        GameObject* o = world.Spawn("link" + std::to_string(i), parent ? parent->gameObject() : nullptr);
        if (parent)
            o->transform()->SetLocalPosition({0, -1, 0});
        else
            o->transform()->SetPosition({0, 6, 0});
        o->AddComponent<BoxCollider>()->SetSize({0.4f, 1, 0.4f});
        links[i].body = o->AddComponent<Rigidbody>();
        links[i].body->SetMass(5.0f);
        if (parent) {
            auto* hinge = o->AddComponent<HingeJoint>();
            hinge->SetAnchor({0, 0.5f, 0});
            hinge->SetAxis({1, 0, 0});
            hinge->SetConnectedBody(links[i - 1].body);
            // The limits are set in both cases and just the switch differs, so the free case also
            // checks that limits left switched off have no effect.
            hinge->SetLimits({0.0f, 50.0f});
            hinge->SetUseLimits(limited);
            links[i].joint = hinge;
            links[i].rest = Quaternion::Inverse(parent->rotation()) * o->transform()->rotation();
            // With the link 1 below its parent and the anchor 0.5 up, this gives (0, -0.5, 0) in
            // the parent's space, the middle of its bottom face.
            links[i].anchorOnConnected = parent->InverseTransformPoint(o->transform()->TransformPoint({0, 0.5f, 0}));
        }
        parent = o->transform();
    }
    // Opposite spins load the hinges in both directions: the second link turns at +9 against the
    // still top one, the third at -18 against the second.
    links[1].body->SetAngularVelocity({9, 0, 0});
    links[2].body->SetAngularVelocity({-9, 0, 0});

    // Starting from 0 counts the rest pose itself as a turn that was reached. Extremes are kept
    // over the whole run because a joint could stretch for a few frames and recover before the
    // end.
    float lowest = 0.0f;
    float highest = 0.0f;
    float worstGap = 0.0f;
    float worstOffAxis = 0.0f;
    float worstDisagreement = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        world.Step(0.02f);
        for (size_t i = 1; i < links.size(); ++i) {
            const Link& l = links[i];
            const Transform* own = l.body->transform();
            const Transform* connected = links[i - 1].body->transform();
            // Both points name the same anchor, one through each body. They coincide while the
            // hinge holds, so their distance is how far it has been pulled apart.
            const Vector3 fromOwn = own->TransformPoint({0, 0.5f, 0});
            const Vector3 fromConnected = connected->TransformPoint(l.anchorOnConnected);
            worstGap = std::max(worstGap, Vector3::Distance(fromOwn, fromConnected));
            const float turn = TurnAbout(own, connected, l.rest, {1, 0, 0}, &worstOffAxis);
            lowest = std::min(lowest, turn);
            highest = std::max(highest, turn);
            worstDisagreement = std::max(worstDisagreement, std::abs(turn - l.joint->angle()));
        }
    }
    EXPECT_EQ(PhysicsWorld::Get().jointCount(), 2);
    EXPECT_LT(worstGap, 0.05f) << "the anchors stay together";
    EXPECT_LT(worstOffAxis, 0.01f) << "the links turn only about the hinge axis";
    EXPECT_LT(worstDisagreement, 1.0f) << "the joint reports the angle the transforms show";
    // The solver may overshoot a stop slightly, hence 2 degrees of slack beyond 0 and 50. The 40
    // degree check makes sure that a stop was really tested.
    if (limited) {
        EXPECT_GE(lowest, -2.0f);
        EXPECT_LE(highest, 52.0f);
        EXPECT_GT(highest, 40.0f) << "the kick drove a link to its upper limit";
    } else {
        // Which way a free link swings isn't fixed, so 20 degrees past either limit will do: below
        // 0 - 20 or above 50 + 20.
        EXPECT_TRUE(lowest < -20.0f || highest > 70.0f) << "free hinges swing past those limits";
    }
    for (const Link& l : links) EXPECT_LT(l.body->transform()->position().y, 1.0f) << "the chain came down";
}

INSTANTIATE_TEST_SUITE_P(Joints, HingeChain, ::testing::Values(ChainCase{"limited", true}, ChainCase{"free", false}),
                         [](const auto& p) { return std::string(p.param.name); });

class Joints : public WorldTest {};

TEST_F(Joints, AHingeWithoutAConnectedBodySwingsAboutAFixedPointInTheWorld) {
    Rigidbody* bob = SpawnBox(world, "bob", {0, 0, 0}, {0.2f, 2.0f, 0.2f});
    auto* hinge = bob->gameObject()->AddComponent<HingeJoint>();
    // The box starts unrotated at the origin, so the local anchor (0, 1, 0) is also the world
    // point that the pivot check expects in every frame.
    hinge->SetAnchor({0, 1, 0});
    hinge->SetAxis({0, 0, 1});
    bob->SetVelocity({3, 0, 0});
    float widest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        world.Step(0.02f);
        const Transform* t = bob->transform();
        ExpectNear(t->TransformPoint({0, 1, 0}), {0, 1, 0}, 0.02f, "the pivot");
        // A rotation about z leaves the forward direction unchanged, so any loss in this dot
        // product is a tilt off the hinge axis.
        ASSERT_GT(Vector3::Dot(t->forward(), Vector3::forward), 0.999f) << "turns about z only";
        widest = std::max(widest, std::abs(hinge->angle()));
    }
    EXPECT_GT(widest, 30.0f);
}

TEST_F(Joints, AFixedJointHoldsTheBodiesInThePoseTheyHadWhenJoined) {
    Rigidbody* a = SpawnBox(world, "a", {0, 10, 0});
    Rigidbody* b = SpawnBox(world, "b", {1.2f, 10.3f, 0});
    b->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    auto* weld = b->gameObject()->AddComponent<FixedJoint>();
    weld->SetConnectedBody(a);
    // Taken after b is turned and before the first step, in a's space, so it stays comparable once
    // both tumble. Here it is (1.2, 0.3, 0) with a 30 degree turn about z.
    const Vector3 offset = a->transform()->InverseTransformPoint(b->transform()->position());
    const Quaternion relative = Quaternion::Inverse(a->transform()->rotation()) * b->transform()->rotation();
    a->SetAngularVelocity({2, 5, 1});
    b->SetVelocity({0, 4, 3});
    world.StepFrames(75, 0.02f);
    EXPECT_TRUE(weld->isJoined());
    // Without this, a pair that hardly turned would pass the pose checks below without having
    // strained the joint.
    EXPECT_GT(Quaternion::Angle(a->transform()->rotation(), Quaternion::identity), 10.0f) << "they tumbled";
    ExpectNear(a->transform()->InverseTransformPoint(b->transform()->position()), offset, 0.02f, "offset");
    EXPECT_LT(Quaternion::Angle(Quaternion::Inverse(a->transform()->rotation()) * b->transform()->rotation(), relative),
              1.0f);
}

// A weight hanging from a kinematic hook, and the ways of letting it go.
struct ReleaseCase {
    const char* name;
    bool hinge;
    // Gets all three objects so that one signature serves every case; each case uses the one it
    // acts on.
    std::function<void(Rigidbody* hook, Rigidbody* weight, Joint* joint)> release;
    bool weightFalls;
};

class Release : public WorldTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, RemovingAJointOrEitherBodyRemovesWhatJoinsThem) {
    const ReleaseCase& c = GetParam();
    Rigidbody* hook = SpawnBox(world, "hook", {0, 5, 0});
    // A kinematic body isn't moved by gravity or by the pull of the weight, so the hook stays at y
    // 5 as a fixed support.
    hook->SetIsKinematic(true);
    Rigidbody* weight = SpawnBox(world, "weight", {0, 4, 0});
    Joint* joint = nullptr;
    if (c.hinge)
        joint = weight->gameObject()->AddComponent<HingeJoint>();
    else
        joint = weight->gameObject()->AddComponent<FixedJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(hook);
    world.StepSeconds(1.0f, 0.02f);
    // Stops here on failure, since releasing a weight that never hung would prove nothing.
    ASSERT_TRUE(joint->isJoined());
    ASSERT_NEAR(weight->transform()->position().y, 4.0f, 0.02f) << "hangs from the hook";

    // A release may destroy the weight's body, so read its object's transform, which stays.
    const Transform* weightPlace = weight->transform();
    c.release(hook, weight, joint);
    world.StepSeconds(1.0f, 0.02f);
    // Asks the world instead of the joint, because some cases have destroyed the joint by now.
    EXPECT_EQ(PhysicsWorld::Get().jointCount(), 0);
    if (c.weightFalls)
        EXPECT_LT(weightPlace->position().y, 0.0f);
    else
        EXPECT_NEAR(weightPlace->position().y, 4.0f, 0.02f);
}

// Losing the connected body must free the weight, not pin it to the world as a joint that was
// never given one would be. Hinges and fixed joints are both covered, and the joint component
// itself survives in the cases that act on a body.
INSTANTIATE_TEST_SUITE_P(
    Joints, Release,
    ::testing::Values(
        ReleaseCase{"destroyHinge", true, [](Rigidbody*, Rigidbody*, Joint* j) { Object::Destroy(j); }, true},
        ReleaseCase{"destroyFixedJoint", false, [](Rigidbody*, Rigidbody*, Joint* j) { Object::Destroy(j); }, true},
        ReleaseCase{"disableJoint", true, [](Rigidbody*, Rigidbody*, Joint* j) { j->SetEnabled(false); }, true},
        ReleaseCase{"destroyConnectedBody", true, [](Rigidbody* hook, Rigidbody*, Joint*) { Object::Destroy(hook); },
                    true},
        ReleaseCase{"hideConnectedObject", false,
                    [](Rigidbody* hook, Rigidbody*, Joint*) { hook->gameObject()->SetActive(false); }, true},
        // The weight's collider turns static with its body gone, so it stays where it was.
        ReleaseCase{"destroyOwnBody", true, [](Rigidbody*, Rigidbody* weight, Joint*) { Object::Destroy(weight); },
                    false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Joints, AJointWhoseConnectedBodyComesBackJoinsAgainWhereTheBodiesAreThen) {
    Rigidbody* hook = SpawnBox(world, "hook", {0, 5, 0});
    hook->SetIsKinematic(true);
    Rigidbody* weight = SpawnBox(world, "weight", {0, 4, 0});
    auto* joint = weight->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(hook);
    world.StepFrames(5, 0.02f);
    hook->gameObject()->SetActive(false);
    world.StepFrames(20, 0.02f);
    EXPECT_FALSE(joint->isJoined());
    // The height at which the joint has to take hold again; the original spacing of 1 below the
    // hook no longer matters.
    const float dropped = weight->transform()->position().y;
    EXPECT_LT(dropped, 3.5f);
    hook->gameObject()->SetActive(true);
    world.StepFrames(30, 0.02f);
    EXPECT_TRUE(joint->isJoined());
    // In these 30 frames a free weight would fall far more than 0.05, and one pulled back to its
    // first pose would rise by over 0.5, so either mistake shows.
    EXPECT_NEAR(weight->transform()->position().y, dropped, 0.05f) << "held where it had fallen to";
}

TEST_F(Joints, AJointWithNoBodyOfItsOwnWarnsOnceAndWaitsForOne) {
    GameObject* o = world.Spawn("loose");
    o->AddComponent<BoxCollider>();
    auto* joint = o->AddComponent<HingeJoint>();
    // Several steps, so that a warning repeated on each one would be counted.
    world.StepFrames(3, 0.02f);
    EXPECT_FALSE(joint->isJoined());
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "loose"));
    // Nothing is called on the joint: it has to notice the new body by itself in the next step.
    o->AddComponent<Rigidbody>();
    world.Step(0.02f);
    EXPECT_TRUE(joint->isJoined()) << "pinned to the world once it has a body";
}

TEST_F(Joints, CopiesOfAJointedTemplateJoinTheirOwnBodies) {
    GameObject* prototype = GameObject::CreateTemplate("pair");
    prototype->AddComponent<BoxCollider>();
    auto* top = prototype->AddComponent<Rigidbody>();
    top->SetIsKinematic(true);
    GameObject* hanging = GameObject::CreateTemplate("hanging");
    hanging->transform()->SetParent(prototype->transform());
    hanging->transform()->SetLocalPosition({0, -1.5f, 0});
    hanging->AddComponent<BoxCollider>();
    hanging->AddComponent<Rigidbody>();
    // Points at a body inside the template. Each copy has to redirect this to its own top, or both
    // hanging boxes would be tied to the template's body.
    hanging->AddComponent<FixedJoint>()->SetConnectedBody(top);

    std::vector<GameObject*> copies;
    for (float x : {0.0f, 5.0f}) copies.push_back(Instantiate(prototype, Vector3(x, 10, 0), Quaternion::identity));
    world.StepSeconds(1.0f, 0.02f);
    // One joint per copy; the template's own joint must not be counted.
    EXPECT_EQ(PhysicsWorld::Get().jointCount(), 2);
    for (GameObject* copy : copies) {
        auto* joint = copy->transform()->GetChild(0)->gameObject()->GetComponent<FixedJoint>();
        EXPECT_EQ(joint->connectedBody(), copy->GetComponent<Rigidbody>()) << "points into its own copy";
        // The top is kinematic at y 10 and the box hangs 1.5 below it, so 8.5 means it hasn't
        // fallen.
        EXPECT_NEAR(joint->transform()->position().y, 8.5f, 0.02f) << "held up by its own top";
    }
}

// A unit walks on one movement body (no gravity, height locked, rotation frozen), goes limp as one
// body per collider joined by hinges, flies off, and comes back to a movement body in its rest pose.
TEST_F(Joints, AUnitSwapsItsMovementBodyForABodyPerColliderAndBack) {
    SpawnGround(world);
    GameObject* unit = world.Spawn("unit");
    GameObject* torso = world.Spawn("torso", unit);
    torso->transform()->SetLocalPosition({0, 1, 0});
    torso->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 1.2f});
    GameObject* head = world.Spawn("head", torso);
    head->transform()->SetLocalPosition({0, 0.3f, 0.8f});
    head->AddComponent<SphereCollider>()->SetRadius(0.3f);
    GameObject* tail = world.Spawn("tail", torso);
    tail->transform()->SetLocalPosition({0, 0, -0.8f});
    auto* tailShape = tail->AddComponent<CapsuleCollider>();
    tailShape->SetRadius(0.1f);
    tailShape->SetHeight(0.8f);
    tailShape->SetDirection(2);

    // Used for both walking phases, so the body made after the ragdoll has the same settings as
    // the first.
    const auto giveMovementBody = [&] {
        auto* body = unit->AddComponent<Rigidbody>();
        body->SetMass(70.0f);
        body->SetUseGravity(false);
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        body->SetDrag(3.0f);
        return body;
    };
    Rigidbody* movement = giveMovementBody();
    PhysicsWorld& physics = PhysicsWorld::Get();
    EXPECT_EQ(physics.bodyCount(), 1);
    // The three part colliders have no body of their own yet and belong to the unit's; had they
    // not found it, they would be counted here as static.
    EXPECT_EQ(physics.staticColliderCount(), 1) << "only the ground";
    for (int i = 1; i <= 50; ++i) {
        // The target is absolute and advances 0.02 a step, ending at z 1. The head, 0.8 ahead of
        // the unit, then stands at z 1.8.
        movement->MovePosition({0, 0, 0.02f * static_cast<float>(i)});
        world.Step(0.02f);
    }
    ExpectNear(head->transform()->position(), {0, 1.3f, 1.8f}, 1e-3f, "the head walked with the unit");

    // Limp: a body per collider, hinged to the collider above it; the movement body goes.
    std::vector<Collider*> colliders = unit->GetComponentsInChildren<Collider>();
    ASSERT_EQ(colliders.size(), 3u);
    Rigidbody* ragdollRoot = nullptr;
    // All bodies are added before any hinge, because the next loop looks up the body of the
    // collider above. A third of 70 each keeps the total mass unchanged.
    for (Collider* c : colliders) c->gameObject()->AddComponent<Rigidbody>()->SetMass(70.0f / 3.0f);
    for (Collider* c : colliders) {
        Rigidbody* own = c->gameObject()->GetComponent<Rigidbody>();
        Collider* upper = nullptr;
        // Climbs past parents without a collider. Head and tail stop at the torso; the torso finds
        // none up to the unit and so becomes the root, which gets no hinge.
        for (Transform* t = c->transform()->parent(); t && !upper; t = t->parent())
            upper = t->gameObject()->GetComponent<Collider>();
        if (!upper) {
            ragdollRoot = own;
            continue;
        }
        auto* hinge = c->gameObject()->AddComponent<HingeJoint>();
        hinge->SetConnectedBody(upper->gameObject()->GetComponent<Rigidbody>());
        hinge->SetLimits({0.0f, 50.0f});
        hinge->SetUseLimits(true);
    }
    // No step runs between adding the part bodies and this, so the simulation goes straight from
    // one body to three.
    Object::Destroy(movement);
    world.Step(0.02f);
    EXPECT_EQ(physics.bodyCount(), 3);
    EXPECT_EQ(physics.jointCount(), 2);
    ASSERT_EQ(ragdollRoot, torso->GetComponent<Rigidbody>());
    // The push acts on the torso alone and reaches the others through the hinges. Shared over 70
    // kg it gives about 1.7 sideways and 3.2 upward.
    ragdollRoot->AddForce({120, 222, 0}, ForceMode::Impulse);  // tossed aside
    world.StepSeconds(3.0f, 0.02f);
    EXPECT_GT(torso->transform()->position().x, 0.8f) << "thrown aside (the three parts weigh 70 kg together)";
    EXPECT_LT(torso->transform()->position().y, 1.0f) << "and landed";
    EXPECT_EQ(unit->transform()->position(), Vector3(0, 0, 1)) << "the unit itself has no body now";
    // At rest the head is about 0.85 from the torso, the length of (0, 0.3, 0.8). The margin
    // allows for swinging but not for a head that came loose.
    EXPECT_LT(Vector3::Distance(head->transform()->position(), torso->transform()->position()), 1.2f) << "still joined";

    // Back to the rest pose on a movement body.
    for (Collider* c : colliders) {
        // Joints go before the body they are attached to, and every part must lose its body, or it
        // would go on moving apart from the unit.
        for (Joint* j : c->gameObject()->GetComponents<Joint>()) Object::Destroy(j);
        Object::Destroy(c->gameObject()->GetComponent<Rigidbody>());
    }
    // The bodies have carried the parts away from the unit, so the local poses are restored by
    // hand. The unit still stands at (0, 0, 1), which puts the torso back at (0, 1, 1).
    torso->transform()->SetLocalPosition({0, 1, 0});
    torso->transform()->SetLocalRotation(Quaternion::identity);
    head->transform()->SetLocalPosition({0, 0.3f, 0.8f});
    head->transform()->SetLocalRotation(Quaternion::identity);
    tail->transform()->SetLocalPosition({0, 0, -0.8f});
    tail->transform()->SetLocalRotation(Quaternion::identity);
    movement = giveMovementBody();
    world.Step(0.02f);
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(physics.jointCount(), 0);
    // With their own bodies gone, the colliders must find the new one on the unit above them.
    for (Collider* c : colliders) EXPECT_EQ(c->attachedRigidbody(), movement);
    for (int i = 1; i <= 50; ++i) {
        // Starts from where the unit was left, keeping z at 1 while x goes to 1, so the head
        // should end at (1, 1.3, 1.8).
        movement->MovePosition({0.02f * static_cast<float>(i), 0, 1});
        world.Step(0.02f);
    }
    ExpectNear(head->transform()->position(), {1, 1.3f, 1.8f}, 1e-3f, "walks again in its rest pose");
}

}  // namespace
}  // namespace bw
