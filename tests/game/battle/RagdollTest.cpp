/*
 * Drives AnimalBody through its fall and recovery in a small simulated world and checks the state
 * it leaves behind. EnableAnimationAndPlayIdle(true) or GetKilled turns a standing unit into a
 * ragdoll of separate limbs. A living unit then passes from ragdolled through blendToAnim to
 * animated, while a killed one stays ragdolled and ends up motionless. Time moves only when a test
 * steps the world, so each check belongs to a definite moment, and many need one more step after
 * the call that caused the change.
 */
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/persistence/PersistenData.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace bw {
namespace {

using LifeState = AnimalBody::LifeStateType;
// Also the tolerance of the timing checks: a change of state is seen at the first step after it
// falls due, up to 0.02 s late.
constexpr float kStep = 0.02f;

// Installs four species that differ in mass and collider count, so that the share of mass per limb
// and the shape of the hinge chain can be worked out by hand.
class Ragdoll : public test::SpeciesTest {
protected:
    void SetUp() override {
        // A deer or crow head adds one skull collider to the body's own. A crow body with a deer
        // head thus has 3 + 1 = 4 colliders, and a deer with its own head has 2 + 1 = 3. The ant
        // has a single collider, so its ragdoll is one limb without joints.
        Use({{.species = animalName::deer, .mass = 70, .bodyColliders = 2},
             {.species = animalName::crow, .mass = 40, .bodyColliders = 3},
             {.species = animalName::ant, .mass = 60, .bodyColliders = 1, .headCollider = false},
             {.species = animalName::boar, .mass = 45, .bodyColliders = 2}});
        SpawnGround();
        // One step is run with the ground in place before a test spawns its units.
        world.Step(kStep);
    }
    // Looks on the collider's own object only, so the result is null for a limb without a body of
    // its own. This differs from attachedRigidbody, which on a standing unit gives the movement
    // body instead.
    static Rigidbody* LimbBody(const Ref<Collider>& c) { return c->GetComponent<Rigidbody>(); }
    static std::string NameOf(const Ref<Collider>& c) { return c->gameObject()->name(); }
};

// Checks the ragdoll twice: right after the request for limb bodies, masses and hinges, and one
// step later for what needs a step to take effect.
TEST_F(Ragdoll, EveryColliderGetsABodyHingedToTheColliderAboveIt) {
    AnimalBody* unit = SpawnUnit(animalName::crow, animalName::deer, 0, 0, factionType::ally);
    // The unit gets a target first, so that the null from GetAnimalBody below is due to the
    // ragdoll and not to there never having been one.
    unit->animalBody = SpawnUnit(animalName::deer, animalName::deer, 2, 0, factionType::enemy);
    world.Step(kStep);
    // Despite its name, the call with true starts the ragdoll: both animation managers are
    // switched off and the limbs get their bodies.
    unit->EnableAnimationAndPlayIdle(true);

    EXPECT_EQ(unit->LifeState, LifeState::ragdolled);
    EXPECT_EQ(unit->GetAnimalBody(), nullptr) << "no target while down";
    EXPECT_FLOAT_EQ(unit->ragdolTime, Time::time() + 5.0f);
    EXPECT_FALSE(unit->animationManager->enabled());
    EXPECT_FALSE(unit->GetSelectHead()->animationManager->enabled());
    EXPECT_FALSE(unit->animationManager->anim()->enabled());

    ASSERT_EQ(unit->currentColliders.size(), 4u) << "torso, neck, tail and the head's skull";
    // Maps each collider to the nearest collider above it. The skull hangs from the neck because a
    // body with two or more colliders carries its headPosition there. The empty name marks the
    // root, which must have no hinge.
    const std::map<std::string, std::string> above = {
        {"torso", ""}, {"neck", "torso"}, {"tail", "torso"}, {"skull", "neck"}};
    for (const auto& c : unit->currentColliders) {
        ASSERT_TRUE(above.contains(NameOf(c))) << NameOf(c);
        Rigidbody* body = LimbBody(c);
        ASSERT_NE(body, nullptr) << NameOf(c);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_FLOAT_EQ(body->mass(), 10.0f) << "40 kg over four colliders: " << NameOf(c);
        auto* hinge = c->GetComponent<HingeJoint>();
        if (above.at(NameOf(c)).empty()) {
            EXPECT_EQ(hinge, nullptr);
            EXPECT_EQ(unit->ragdollRB.get(), body) << "the top collider is the ragdoll's root";
            continue;
        }
        ASSERT_NE(hinge, nullptr) << NameOf(c);
        EXPECT_TRUE(hinge->useLimits());
        EXPECT_FLOAT_EQ(hinge->limits().min, 0.0f);
        EXPECT_FLOAT_EQ(hinge->limits().max, 50.0f);
        ASSERT_NE(hinge->connectedBody(), nullptr);
        EXPECT_EQ(hinge->connectedBody()->gameObject()->name(), above.at(NameOf(c))) << NameOf(c);
    }
    // The old movement body is gone and the hinges are joined only after this step. Until the
    // movement body is gone, the limbs are not checked for being attached to their own bodies.
    world.Step(kStep);
    EXPECT_EQ(unit->GetMovementBody(), nullptr);
    EXPECT_EQ(unit->gameObject()->GetComponent<Rigidbody>(), nullptr) << "the movement body is gone";
    for (const auto& c : unit->currentColliders) EXPECT_EQ(c->attachedRigidbody(), LimbBody(c));
    for (const auto& c : unit->currentColliders) {
        if (auto* hinge = c->GetComponent<HingeJoint>()) {
            EXPECT_TRUE(hinge->isJoined()) << NameOf(c);
        }
    }
}

// The unit's mass is divided by its number of colliders and the remainder is dropped, so the limbs
// together may weigh less than the unit: three limbs of 23 make 69 of the deer's 70.
TEST_F(Ragdoll, TheBodyMassIsSharedOutByWholeKilograms) {
    struct Case {
        animalName body;
        bool head;
        size_t colliders;
        float each;
    };
    // The collider counts include the skull where a head is worn. The headless boar stays at its
    // own 2 colliders, and 45 / 2 = 22.5 becomes 22.
    const Case cases[] = {
        {animalName::ant, false, 1, 60.0f},   // one collider carries the whole mass
        {animalName::deer, true, 3, 23.0f},   // 70 / 3
        {animalName::crow, true, 4, 10.0f},   // 40 / 4
        {animalName::boar, false, 2, 22.0f},  // 45 / 2
    };
    for (const Case& c : cases) {
        AnimalBody* unit = c.head ? SpawnUnit(c.body, animalName::deer) : SpawnHeadless(c.body);
        unit->EnableAnimationAndPlayIdle(true);
        ASSERT_EQ(unit->currentColliders.size(), c.colliders);
        for (const auto& collider : unit->currentColliders) EXPECT_FLOAT_EQ(LimbBody(collider)->mass(), c.each);
    }
}

// A second request must move the deadline without rebuilding anything. Instance IDs are noted
// before and after it, since a replaced body or joint would show up as a different ID.
TEST_F(Ragdoll, ARequestOnARagdolledUnitOnlyProlongsIt) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::deer, 0, 0, factionType::enemy);
    world.Step(kStep);
    unit->EnableAnimationAndPlayIdle(true);
    std::vector<int64_t> bodies, joints;
    for (const auto& c : unit->currentColliders) {
        bodies.push_back(LimbBody(c)->GetInstanceID());
        // The root limb has no joint, so this list is one shorter than the list of bodies.
        if (auto* j = c->GetComponent<Joint>()) joints.push_back(j->GetInstanceID());
    }
    const Rigidbody* root = unit->ragdollRB.get();
    // Two seconds is well inside the five-second ragdoll, so the second request meets a unit that
    // is still down.
    world.StepSeconds(2.0f, kStep);
    ASSERT_EQ(unit->LifeState, LifeState::ragdolled);

    unit->EnableAnimationAndPlayIdle(true);
    EXPECT_FLOAT_EQ(unit->ragdolTime, Time::time() + unit->ragdollDuration);
    EXPECT_EQ(unit->ragdollRB.get(), root);
    std::vector<int64_t> bodiesAfter, jointsAfter;
    for (const auto& c : unit->currentColliders) {
        // A second body added beside the first would not change what LimbBody finds, so the number
        // of bodies is checked as well.
        ASSERT_EQ(c->gameObject()->GetComponents<Rigidbody>().size(), 1u);
        bodiesAfter.push_back(LimbBody(c)->GetInstanceID());
        if (auto* j = c->GetComponent<Joint>()) jointsAfter.push_back(j->GetInstanceID());
    }
    EXPECT_EQ(bodiesAfter, bodies);
    EXPECT_EQ(jointsAfter, joints);

    // This lies beyond the first deadline at 5 s but before the new one at 2 + 5 = 7 s, so the
    // unit is still down only if the second request counted.
    world.StepSeconds(4.0f, kStep);
    EXPECT_EQ(unit->LifeState, LifeState::ragdolled) << "6 s after the first request, 4 after the second";
}

// Follows one whole recovery and notes when each state is first seen: about 5 s as a ragdoll, then
// 0.3 s of blending back to the rest pose.
TEST_F(Ragdoll, ALivingUnitStandsUpAgainAfterTheRagdollAndTheBlend) {
    AnimalBody* unit = SpawnUnit(animalName::crow, animalName::deer, 0, 0, factionType::ally);
    world.Step(kStep);
    const int64_t firstBody = unit->GetMovementBody()->GetInstanceID();
    // Holds the local rest pose taken before the fall: positions in rest[0] and Euler angles in
    // rest[1], both in the order of currentColliders.
    const auto rest = unit->positionAndEuler;
    // The head is in the middle of an attack when the unit falls. After recovery it must play idle
    // and not pick up the attack again.
    unit->GetSelectHead()->animationManager->anim()->Play("attack");

    const float start = Time::time();
    unit->EnableAnimationAndPlayIdle(true);
    float blendAt = -1.0f, animatedAt = -1.0f;
    bool sawKinematicBlend = false;
    // The loop is capped at 400 x 0.02 = 8 s, so a unit that never recovers fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 400 && animatedAt < 0.0f; ++frame) {
        world.Step(kStep);
        if (unit->LifeState == LifeState::blendToAnim && blendAt < 0.0f) {
            blendAt = Time::time();
            // Set to true only when a blend is seen, then cleared by any limb that is not
            // kinematic. It stays false if the blend never happens, so the check cannot pass by
            // default.
            sawKinematicBlend = true;
            for (const auto& c : unit->currentColliders) sawKinematicBlend &= LimbBody(c)->isKinematic();
        }
        if (unit->LifeState == LifeState::animated) animatedAt = Time::time();
    }
    ASSERT_GT(blendAt, 0.0f);
    ASSERT_GT(animatedAt, 0.0f);
    EXPECT_GT(blendAt - start, 5.0f);
    // The blend may start up to one step after the 5 s are over; 1e-4 covers float rounding.
    EXPECT_LE(blendAt - start, 5.0f + kStep + 1e-4f);
    EXPECT_TRUE(sawKinematicBlend) << "the limbs follow the blend, not the simulation";
    EXPECT_GT(animatedAt - start, 5.3f);
    // Two steps are allowed here, one for the late start of the blend and one for its end, which
    // gives at most 5.34 s.
    EXPECT_LE(animatedAt - start, 5.3f + 2 * kStep + 1e-4f) << "5.3 s after the request";

    // In its rest pose, with a new movement body and no ragdoll left.
    for (size_t i = 0; i < unit->currentColliders.size(); ++i) {
        const Transform* t = unit->currentColliders[i]->transform();
        EXPECT_LT(Vector3::Distance(t->localPosition(), rest[0][i]), 1e-4f) << NameOf(unit->currentColliders[i]);
        EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(rest[1][i])), 0.05f);
    }
    EXPECT_EQ(unit->ragdollRB.get(), nullptr);
    ASSERT_NE(unit->GetMovementBody(), nullptr);
    // Compared by ID and not by pointer, because a new body could be allocated at the address of
    // the old one.
    EXPECT_NE(unit->GetMovementBody()->GetInstanceID(), firstBody);
    // The joints are checked for being gone, and the colliders for belonging to the movement body
    // again, only after this further step.
    world.Step(kStep);
    for (const auto& c : unit->currentColliders) {
        EXPECT_EQ(c->GetComponent<Joint>(), nullptr) << NameOf(c);
        EXPECT_EQ(c->attachedRigidbody(), unit->GetMovementBody()) << NameOf(c);
    }
    EXPECT_TRUE(unit->animationManager->enabled());
    EXPECT_TRUE(unit->animationManager->anim()->IsPlaying("idle"));
    EXPECT_TRUE(unit->GetSelectHead()->animationManager->enabled());
    EXPECT_TRUE(unit->GetSelectHead()->animationManager->anim()->IsPlaying("idle"));
    EXPECT_FALSE(unit->GetSelectHead()->animationManager->anim()->IsPlaying("attack"));
    EXPECT_TRUE(unit->readyToFight());
}

// The walking flag is set before the fall and has to outlast it: the unit must return to its walk
// and not to idle.
TEST_F(Ragdoll, AWalkingUnitFadesBackIntoItsWalk) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::deer, 0, 0, factionType::ally);
    unit->SetWalking(true);
    world.Step(kStep);
    unit->EnableAnimationAndPlayIdle(true);
    unit->EnableAnimationAndPlayIdle(false);  // the ragdoll ends at once
    // Three frames are 0.06 s, long enough to enter the 0.3 s blend and too short to finish it.
    world.StepFrames(3, kStep);
    ASSERT_EQ(unit->LifeState, LifeState::blendToAnim);
    // Longer than the whole blend, so the unit is animated again whatever part of the blend had
    // already passed.
    world.StepSeconds(0.4f, kStep);
    ASSERT_EQ(unit->LifeState, LifeState::animated);
    EXPECT_TRUE(unit->animationManager->anim()->IsPlaying("walk"));
}

// The limbs slide away from the unit's own transform during the fall. The blend has to carry the
// transform over to them, or the unit would snap back to where it was hit.
TEST_F(Ragdoll, BlendingMovesTheUnitToWhereItsHeadLies) {
    AnimalBody* unit = SpawnUnit(animalName::deer, animalName::deer, 0, 0, factionType::ally);
    world.Step(kStep);
    unit->EnableAnimationAndPlayIdle(true);
    // Only the root limb is pushed; the others are dragged along by their hinges.
    unit->ragdollRB->SetVelocity({3, 0, 0});
    world.StepSeconds(1.0f, kStep);
    unit->EnableAnimationAndPlayIdle(false);
    world.Step(kStep);
    ASSERT_EQ(unit->LifeState, LifeState::blendToAnim);
    // Start and goal are copied at the first blend step for the distance check after the loop. One
    // step covers 0.02 / 0.3 of the way, about 7 percent, and the check allows 10 percent plus
    // 0.01.
    const Vector3 goal = unit->offsetHeadPosition;
    EXPECT_GT(goal.x, 0.5f) << "the limbs slid away with the push";
    const Vector3 from = unit->offsetFromPosition;
    while (unit->LifeState == LifeState::blendToAnim) world.Step(kStep);
    // The last blend step lands within one step (a fifteenth of the blend) of the goal.
    EXPECT_LT(Vector3::Distance(unit->transform()->position(), goal), Vector3::Distance(from, goal) * 0.1f + 0.01f);
}

// A limb that is too fast is brought to a full stop, not just slowed down, while a moderate speed
// is left alone. The cases place the limit somewhere between 5 and 16.
TEST_F(Ragdoll, FastLimbsOfALivingRagdollAreStopped) {
    struct Case {
        float speed;
        bool stopped;
    };
    for (const Case c : {Case{30.0f, true}, Case{16.0f, true}, Case{5.0f, false}}) {
        AnimalBody* unit = SpawnHeadless(animalName::ant, 10.0f, 0);
        world.Step(kStep);
        unit->EnableAnimationAndPlayIdle(true);
        world.Step(kStep);
        Rigidbody* limb = unit->ragdollRB.get();
        limb->SetVelocity({c.speed, 0, 0});
        // A normal step would also run the physics, and gravity would give a stopped limb some
        // speed again before it is read.
        world.Step(0.001f);  // a late update with no fixed step in between
        EXPECT_EQ(limb->velocity().magnitude() == 0.0f, c.stopped) << c.speed;
        // Each case spawns at the same spot, so the old unit is destroyed and a step is run before
        // the next one appears there.
        Object::Destroy(unit->gameObject());
        world.Step(kStep);
    }
}

// Checks the throw in numbers on a one-limb unit, where no joint or second mass alters the result.
TEST_F(Ragdoll, AKilledUnitFliesAwayFromItsKillerAndStaysDown) {
    world.Spawn("events")->AddComponent<EventManager>();
    int smashed = 0;
    EventManager::addEvent("LookSmashed", MakeEventListener([&] { ++smashed; }));
    AnimalBody* victim = SpawnHeadless(animalName::ant, 0, 0);
    victim->Setfaction(factionType::enemy);
    // From (-3, -4) to the victim at the origin is 5 units, so the direction of flight is (3, 4) /
    // 5 = (0.6, 0.8). These are the factors in the velocity checks below.
    AnimalBody* killer = SpawnUnit(animalName::deer, animalName::crow, -3, -4, factionType::ally);
    world.Step(kStep);

    victim->GetKilled(killer);
    EXPECT_EQ(victim->life(), 0);
    EXPECT_EQ(smashed, 1);
    ASSERT_NE(victim->ragdollRB.get(), nullptr);
    world.Step(kStep);  // the impulse lands in this step
    const Vector3 v = victim->ragdollRB->velocity();
    // 10 x 12 = 120 across the ground, 10 x 12 x 1.85 = 222 up, on the one 60 kg limb.
    EXPECT_NEAR(v.x, 120.0f / 60.0f * 0.6f, 0.05f);
    EXPECT_NEAR(v.z, 120.0f / 60.0f * 0.8f, 0.05f);
    // The upward speed is 222 / 60 = 3.7, less 9.81 x 0.02 = 0.196 of gravity in the same step, so
    // about 3.5.
    EXPECT_NEAR(v.y, 222.0f / 60.0f - 9.81f * kStep, 0.1f);
    // Only the size of the spin is checked, on each axis, and not its direction.
    const Vector3 w = victim->ragdollRB->angularVelocity();
    EXPECT_GT(std::fabs(w.x), 0.1f);
    EXPECT_GT(std::fabs(w.y), 0.1f);
    EXPECT_GT(std::fabs(w.z), 0.1f);

    // Well past the 5.3 s after which a living unit would be animated again.
    world.StepSeconds(8.0f, kStep);
    EXPECT_EQ(victim->LifeState, LifeState::ragdolled) << "the dead never blend back";
    EXPECT_EQ(victim->GetMovementBody(), nullptr);
    EXPECT_NE(victim->ragdollRB.get(), nullptr);
    EXPECT_FALSE(victim->IsReadyFight(killer));
}

// Follows a killed unit from the throw to its rest. Once settled, its limbs are kinematic and have
// no hinges, but their colliders can still be found by queries.
TEST_F(Ragdoll, TheFallenSettleWhereTheyLieAndLeaveTheSimulation) {
    AnimalBody* victim = SpawnUnit(animalName::crow, animalName::deer, 0, 0, factionType::enemy);
    AnimalBody* killer = SpawnUnit(animalName::deer, animalName::crow, -3, -4, factionType::ally);
    world.Step(kStep);
    victim->GetKilled(killer);
    // The layer has to change in GetKilled itself, as no step lies between the call and this
    // check.
    for (const auto& c : victim->currentColliders) {
        EXPECT_EQ(c->gameObject()->layer(), AnimalBody::kFallenLayer) << NameOf(c);
    }
    world.StepSeconds(0.5f, kStep);
    bool flying = false;
    for (const auto& c : victim->currentColliders) {
        ASSERT_NE(LimbBody(c), nullptr) << NameOf(c);
        EXPECT_FALSE(LimbBody(c)->isKinematic()) << "still falling: " << NameOf(c);
        // One moving limb is enough; the others may already be slow after half a second.
        flying = flying || LimbBody(c)->velocity().magnitude() > 0.3f;
    }
    EXPECT_TRUE(flying) << "thrown by the blow";

    world.StepSeconds(10.0f, kStep);
    std::map<std::string, Vector3> lying;
    for (const auto& c : victim->currentColliders) {
        ASSERT_NE(LimbBody(c), nullptr) << NameOf(c);
        EXPECT_TRUE(LimbBody(c)->isKinematic()) << "settled: " << NameOf(c);
        EXPECT_EQ(c->GetComponent<HingeJoint>(), nullptr) << "no joint once settled: " << NameOf(c);
        // Limbs are matched by name, which works because the collider names within one unit
        // differ.
        lying[NameOf(c)] = c->transform()->position();
    }
    EXPECT_EQ(victim->ragdollRB->velocity(), Vector3::zero);
    EXPECT_EQ(victim->LifeState, LifeState::ragdolled);
    world.StepSeconds(2.0f, kStep);
    for (const auto& c : victim->currentColliders) {
        // Exact equality is intended: a kinematic limb that nothing moves must not drift at all.
        EXPECT_EQ(c->transform()->position(), lying[NameOf(c)]) << "lies where it settled: " << NameOf(c);
        const auto found = Physics::OverlapSphere(c->transform()->position(), 0.05f);
        EXPECT_NE(std::find(found.begin(), found.end(), c.get()), found.end()) << "still found: " << NameOf(c);
    }
}

// The dead must neither block the living nor be pushed by them, so both the walker's way and the
// limbs' positions are checked.
TEST_F(Ragdoll, TheLivingWalkThroughTheFallen) {
    AnimalBody* victim = SpawnUnit(animalName::crow, animalName::deer, 0, 0, factionType::enemy);
    AnimalBody* walker = SpawnUnit(animalName::deer, animalName::deer, 0, -3, factionType::ally);
    // Low enough that its torso sweeps through the fallen one lying on the ground.
    walker->transform()->SetPosition({0, -0.6f, -3});
    // posy gets the same height as the transform. The torso's centre is 1.0 above the root and the
    // torso is 0.6 high, so here it spans y = 0.1 to 0.7.
    walker->posy = -0.6f;
    world.Step(kStep);
    // A kill without a killer is allowed, and the unit falls and settles all the same.
    victim->GetKilled(nullptr);
    world.StepSeconds(10.0f, kStep);
    std::map<std::string, Vector3> lying;
    for (const auto& c : victim->currentColliders) lying[NameOf(c)] = c->transform()->position();
    Rigidbody* body = walker->GetMovementBody();
    ASSERT_NE(body, nullptr);
    const Vector3 start = walker->transform()->position();
    const Vector3 corpse = victim->ragdollRB->position();
    // The height difference is left out, so the walker is driven along the ground, straight at the
    // fallen unit.
    const Vector3 way = Vector3(corpse.x - start.x, 0.0f, corpse.z - start.z).normalized();
    // 200 steps of 0.02 s at speed 2 give a way of about 8 if nothing holds the walker up, enough
    // to pass a unit lying some 3 away by more than 2.
    for (int i = 0; i < 200; ++i) {
        body->SetVelocity(way * 2.0f);
        world.Step(kStep);
    }
    const float travelled = Vector3::Dot(walker->transform()->position() - start, way);
    EXPECT_GT(travelled, Vector3::Distance(start, corpse) + 2.0f) << "not held up by the fallen";
    for (const auto& c : victim->currentColliders) {
        EXPECT_EQ(c->transform()->position(), lying[NameOf(c)]) << "not pushed: " << NameOf(c);
    }
}

// A kill is counted only if the killer is an ally and a progress record exists. The other cases
// change one of these two conditions at a time.
TEST_F(Ragdoll, KillsByThePlayersSideCountOnlyWithALoadedProgressRecord) {
    struct Case {
        factionType killerSide;
        bool loaded;
        int counted;
    };
    const Case cases[] = {
        {factionType::ally, true, 1},
        {factionType::ally, false, 0},
        {factionType::enemy, true, 0},
        {factionType::none, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts with a new record or none at all, so a kill counted in one case cannot
        // show up in the next.
        if (c.loaded)
            PersistenData::gameData = GameData();
        else
            PersistenData::gameData.reset();
        AnimalBody* killer = SpawnUnit(animalName::deer, animalName::crow, -2, 0, c.killerSide);
        AnimalBody* victim = SpawnUnit(animalName::crow, animalName::deer, 0, 0,
                                       c.killerSide == factionType::ally ? factionType::enemy : factionType::ally);
        victim->GetKilled(killer);  // without a progress record nothing is counted, and nothing fails
        EXPECT_EQ(victim->life(), 0);
        // Without a record there is nothing to read the count from, so those cases only check that
        // the victim died.
        if (c.loaded) {
            EXPECT_EQ(PersistenData::gameData->Kills, c.counted) << static_cast<int>(c.killerSide);
        }
    }
}

// The notice is green when an enemy falls and red when an ally does. The killer has no side here,
// so the colour can only come from the victim.
TEST_F(Ragdoll, TheKillNoticeNamesBothAnimalsInTheFallenSidesColour) {
    const struct {
        factionType victimSide;
        Color colour;
    } cases[] = {{factionType::enemy, Color::green}, {factionType::ally, Color::red}};
    for (const auto& c : cases) {
        AnimalBody* killer = SpawnUnit(animalName::deer, animalName::crow, -2, 0, factionType::none);
        AnimalBody* victim = SpawnUnit(animalName::crow, animalName::crow, 0, 0, c.victimSide);
        victim->GetKilled(killer);
        ASSERT_EQ(victim->damageTextList.size(), 1u);
        const DamageText& notice = victim->damageTextList[0];
        EXPECT_NE(notice.text.find("Deecrow"), std::string::npos) << notice.text;
        // The search is case-sensitive, so the small c in the killer's Deecrow cannot satisfy it;
        // the match has to be the victim's name.
        EXPECT_NE(notice.text.find("Crow"), std::string::npos) << notice.text;
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the text opens with the killer's name.
        EXPECT_EQ(notice.text.rfind("Deecrow", 0), 0u) << "English puts the killer first: " << notice.text;
        EXPECT_EQ(notice._color, c.colour);
        EXPECT_FLOAT_EQ(notice._duration, 4.0f);
        EXPECT_EQ(notice.fontSize, 17);
    }
}

TEST_F(Ragdoll, AUnitWithoutAHeadCanStillFallAndDie) {
    AnimalBody* unit = SpawnHeadless(animalName::boar);
    world.Step(kStep);
    unit->EnableAnimationAndPlayIdle(true);
    // Just past the 5.3 s of ragdoll and blend, so the kill below hits a unit that has fully
    // recovered and must fall a second time.
    world.StepSeconds(5.5f, kStep);
    EXPECT_EQ(unit->LifeState, LifeState::animated);
    unit->GetKilled(nullptr);
    world.StepSeconds(1.0f, kStep);
    EXPECT_EQ(unit->LifeState, LifeState::ragdolled);
    EXPECT_EQ(unit->life(), 0);
}

}  // namespace
}  // namespace bw
