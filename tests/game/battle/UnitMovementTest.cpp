/*
 * Steps a small battle at a fixed frame rate and checks where units stand, face and aim
 * afterwards. A typical test spawns units, runs one frame so they settle, gives an order through
 * MoveTo, MoveStep or the AI component, and runs on before measuring. The cases go from pace,
 * turning, arrival and veering to target choice, the AI's timing, the edge of the field and units
 * that overlap. CTools::fightStarted is shared state that changes the pace and wakes the AI, so
 * tests that depend on it set it before stepping.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace bw {
namespace {

// Loops below count frames in this unit: 30 steps are half a second, 5 * 60 are five seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Drops the height, so distances measure travel over the ground and ignore any settling up or
// down.
Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// ---------------------------------------------------------------- walking

struct PaceCase {
    const char* name;
    bool fight;
    // Doubles as the expected distance, because the walk is measured over exactly one second.
    float unitsPerSecond;

    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }
};

class Walking : public test::FightTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(Walking, DefaultSpeedIsTwoAndAHalfInAFightAndHalfThatBefore) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    unit->moveSpeed = 50;
    CTools::fightStarted = GetParam().fight;
    world.Step(kFrame);
    const Vector3 start = unit->transform()->position();
    // The target is 50 units off, twenty seconds away even at 2.5 units a second, so slowing near
    // the target cannot blur the measurement.
    unit->MoveTo(start + Vector3::forward * 50.0f);
    world.StepSeconds(1.0f, kFrame);
    EXPECT_NEAR(Vector3::Distance(Flat(unit->transform()->position()), Flat(start)), GetParam().unitsPerSecond, 0.1f);
    EXPECT_TRUE(unit->walking());
    EXPECT_TRUE(unit->isMoving());
}

INSTANTIATE_TEST_SUITE_P(Walking, Walking,
                         ::testing::Values(PaceCase{"InAFight", true, 2.5f}, PaceCase{"BeforeTheFight", false, 1.25f}),
                         [](const ::testing::TestParamInfo<PaceCase>& param) { return param.param.name; });

class Movement : public test::FightTest {};

TEST_F(Movement, TurnsAtMostOneHundredSixtyDegreesASecond) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    unit->rotateSpeed = 50;
    world.Step(kFrame);
    const Quaternion start = unit->transform()->rotation();
    const Quaternion behind = Quaternion::Euler(0, 180, 0);
    // Half a second at 160 degrees a second makes 80 degrees, well short of the 180 asked for, so
    // the turn is still held to its limit when measured.
    for (int i = 0; i < 30; ++i) {
        // A speed of 0 asks for the turn alone, which is why the unit must not count as walking
        // afterwards.
        unit->MoveStep(0.0f, behind);
        world.Step(kFrame);
    }
    // One frame turns 160 / 60, about 2.7 degrees, so a tolerance of 2 still notices a single
    // frame lost or gained.
    EXPECT_NEAR(Quaternion::Angle(start, unit->transform()->rotation()), 30 * kFrame * 160.0f, 2.0f);
    EXPECT_FALSE(unit->walking()) << "standing still while it turns";
}

TEST_F(Movement, AUnitStillBitingTurnsButDoesNotAdvance) {
    AnimalBody* unit = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    CTools::fightStarted = true;
    world.Step(kFrame);
    ASSERT_TRUE(unit->Attack());
    // A moment on the world clock, not a duration: the unit is busy until Time::time() reaches it.
    const float busyUntil = unit->delyTime;
    const Vector3 start = Flat(unit->transform()->position());
    unit->MoveTo(start + Vector3::right * 20.0f);  // a quarter turn away

    while (Time::time() + kFrame < busyUntil) world.Step(kFrame);
    // The loop above ends on the last frame before busyUntil, so everything checked here happens
    // while the bite still runs.
    EXPECT_NEAR(Vector3::Distance(Flat(unit->transform()->position()), start), 0.0f, 0.02f);
    // A dot product above 0.9 means within about 26 degrees of the target direction.
    EXPECT_GT(Vector3::Dot(unit->transform()->forward(), Vector3::right), 0.9f) << "it has turned to the target";
    EXPECT_FALSE(unit->walking());

    world.StepSeconds(0.5f, kFrame);
    EXPECT_GT(Vector3::Distance(Flat(unit->transform()->position()), start), 0.5f) << "walks once the bite is over";
    EXPECT_TRUE(unit->walking());
}

struct ArrivalCase {
    const char* name;
    float distance;
    float expectedFactor;  // of full speed; 0 for arrived

    friend void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }
};

class Arrival : public test::FightTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Measures the very first frame of a walk, where the distance moved shows the speed factor
// directly.
TEST_P(Arrival, SlowsNearTheTargetAndStopsWithinAFifth) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    unit->moveSpeed = 40;
    unit->Init();  // no movement body: it moves half a speed unit per second along its facing
    world.Step(kFrame);
    const Vector3 start = unit->transform()->position();
    unit->MoveTo(start + Vector3::forward * GetParam().distance);
    world.Step(kFrame);
    const float moved = Vector3::Distance(unit->transform()->position(), start);
    // Full speed gives 0.5 / 60 = 0.00833 units and a factor of 0.8 gives 0.00667. The gap of
    // 0.00167 is far wider than the tolerance, so the two cannot be confused.
    EXPECT_NEAR(moved, GetParam().expectedFactor * kFrame * 0.5f, 1e-4f);
    // FarAway passes on its factor and HalfAUnit on its distance, so both keep their target.
    // AFifth meets neither condition: it still moves in this frame, but its order is dropped by
    // the end of it.
    EXPECT_EQ(unit->hasMoveTarget, GetParam().expectedFactor > 0.9f || GetParam().distance >= 0.22f);
}

INSTANTIATE_TEST_SUITE_P(Movement, Arrival,
                         ::testing::Values(ArrivalCase{"FarAway", 5.0f, 1.0f}, ArrivalCase{"HalfAUnit", 0.5f, 0.8f},
                                           ArrivalCase{"AFifth", 0.2f, 0.8f}),
                         [](const ::testing::TestParamInfo<ArrivalCase>& param) { return param.param.name; });

TEST_F(Movement, AFriendInTheWayMakesItVeerAQuarterTurn) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* friendUnit = Spawn(animalName::elephant, animalName::elephant, factionType::ally, 0, 1.5f);
    friendUnit->Init();
    world.Step(kFrame);
    unit->MoveTo({0, 0, 20});
    world.Step(kFrame);
    // _num is 0 while the way is free, and 1 or -1 names the side of the veer.
    ASSERT_NE(unit->_num, 0) << "the elephant blocks the probe";
    // The side depends on the clock: an odd sum gives -1, an even one 1. With randomb 1 and
    // randoma 2, time 0.5 gives 1 + 0 = 1, so -1; from time 2 on it is 1 + 1 = 2, so 1. The side
    // therefore swaps every randoma seconds, and the value must be worked out at the time of the
    // frame just run.
    const int expected =
        ((unit->randomb + static_cast<int>(Time::time() / static_cast<float>(unit->randoma))) % 2 != 0) ? -1 : 1;
    EXPECT_EQ(unit->_num, expected);
    EXPECT_EQ(unit->GetAnimalBody(), nullptr) << "a friend is no target";
    world.StepSeconds(0.8f, kFrame);
    const Vector3 heading = unit->transform()->forward();
    // The sign is dropped because either side counts as a quarter turn away from the target
    // straight ahead.
    EXPECT_GT(std::fabs(Vector3::Dot(heading, Vector3::right)), 0.9f) << "walks across its target direction";
}

TEST_F(Movement, AFallenEnemyInTheWayStillMakesItVeer) {
    GameObject* ground = world.Spawn("ground");
    // The box is 1 high and centred at -0.5, which puts its top at height 0, where the units
    // stand. It gives the body something to fall on.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* fallen = Spawn(animalName::elephant, animalName::elephant, factionType::enemy, 0, 1.5f, 180);
    world.Step(kFrame);
    fallen->GetKilled(nullptr);
    // Ten seconds let the fall finish before the unit is sent forward, so the probe meets a body
    // at rest and not one still dropping.
    world.StepSeconds(10.0f, kFrame);
    unit->MoveTo({0, 0, 20});
    world.Step(kFrame);
    EXPECT_NE(unit->_num, 0) << "the body lying ahead blocks the probe";
    EXPECT_EQ(unit->GetAnimalBody(), nullptr) << "the fallen are no target";
}

// Places the same species at the same spot as the friend that caused a veer. Here the other side
// makes it a target instead of an obstacle, so _num stays 0.
TEST_F(Movement, AnEnemyAheadBecomesTheMeleeTarget) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* enemy = Spawn(animalName::elephant, animalName::elephant, factionType::enemy, 0, 1.5f, 180);
    enemy->Init();
    world.Step(kFrame);
    unit->MoveTo({0, 0, 20});
    world.Step(kFrame);
    EXPECT_EQ(unit->GetAnimalBody(), enemy);
    EXPECT_EQ(unit->_num, 0);
}

// ---------------------------------------------------------------- choosing a target

struct ChoiceCase {
    const char* name;
    // Puts the first spawned fox at x = 3 and the second at -3; false swaps them. Running both
    // shows that spawn order decides, because a preference for one side would fail one of the
    // runs.
    bool eastFirst;

    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class TargetChoice : public test::FightTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TargetChoice, EqualDistancesKeepTheOrderOfTheList) {
    AnimalBody* chooser = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* first = nullptr;
    AnimalBody* second = nullptr;
    const float x = GetParam().eastFirst ? 3.0f : -3.0f;
    first = Spawn(animalName::fox, animalName::fox, factionType::enemy, x, 0);
    second = Spawn(animalName::fox, animalName::fox, factionType::enemy, -x, 0);
    // The tie must be real, or the check below would only show that the nearer fox wins.
    ASSERT_FLOAT_EQ(Vector3::Distance(first->transform()->position(), chooser->transform()->position()),
                    Vector3::Distance(second->transform()->position(), chooser->transform()->position()));
    EXPECT_EQ(chooser->GetAliveAnimalInRange(), first);
}

INSTANTIATE_TEST_SUITE_P(TargetChoice, TargetChoice,
                         ::testing::Values(ChoiceCase{"EastSpawnedFirst", true}, ChoiceCase{"WestSpawnedFirst", false}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& param) { return param.param.name; });

class Targets : public test::FightTest {};

// Four unsuitable animals stand within 2.5 units while the valid enemies are 100 and 6 away, so
// accepting one of the unsuitable ones would change the answer.
TEST_F(Targets, TheNearestValidOpponentAtAnyDistance) {
    AnimalBody* chooser = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    Spawn(animalName::fox, animalName::fox, factionType::ally, 1, 0);  // a friend
    AnimalBody* dead = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, 1.5f);
    // Life is set directly, without GetKilled, so having none left must be enough to rule the fox
    // out.
    dead->currentpartlife = 0;
    Spawn(animalName::fox, animalName::fox, factionType::none, 0, 2);  // a display animal
    AnimalBody* down = Spawn(animalName::fox, animalName::fox, factionType::enemy, -2.5f, 0);
    // After this call the fox no longer counts as a target, although its life has not been touched
    // here.
    down->EnableAnimationAndPlayIdle(true);
    EXPECT_EQ(chooser->GetAliveAnimalInRange(), nullptr);

    AnimalBody* far = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, 100);
    EXPECT_EQ(chooser->GetAliveAnimalInRange(), far) << "no distance limit";
    // Stands on the opposite side from the far one, so it wins by distance and not by direction.
    AnimalBody* near = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, -6);
    EXPECT_EQ(chooser->GetAliveAnimalInRange(), near);
}

// ---------------------------------------------------------------- the AI

class UnitAI : public test::FightTest {};

TEST_F(UnitAI, WaitsForTheFightThenWalksAtTheNearestEnemy) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* enemy = Spawn(animalName::fox, animalName::fox, factionType::enemy, 4, 12);
    auto* ai = unit->gameObject()->AddComponent<AIAnimalController>();
    // The component has found the unit on its own game object as soon as it is added, before a
    // frame has run.
    EXPECT_EQ(ai->animal.get(), unit);
    world.StepSeconds(1.0f, kFrame);
    EXPECT_FALSE(unit->hasMoveTarget) << "nothing before the fight";
    EXPECT_EQ(ai->target(), nullptr);

    CTools::fightStarted = true;
    world.Step(kFrame);
    EXPECT_EQ(ai->target(), enemy);
    EXPECT_TRUE(unit->hasMoveTarget);
    EXPECT_EQ(unit->pos, enemy->transform()->position());
    // The next choice of target is due 2 s after the last, give or take 0.15 s. The lower bound
    // allows one frame more, so at time T the value must lie between about T + 1.83 and T + 2.15.
    EXPECT_GE(ai->updateTime, Time::time() + 2.0f - 0.15f - kFrame);
    EXPECT_LE(ai->updateTime, Time::time() + 2.0f + 0.15f);
    // Attack checks run on a much shorter clock of their own, at most 0.15 s ahead.
    EXPECT_GT(ai->attackCheckTime, Time::time());
    EXPECT_LE(ai->attackCheckTime, Time::time() + 0.15f);
}

TEST_F(UnitAI, WithNoEnemyLeftAWalkingUnitStopsAtTheNextReevaluation) {
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    AnimalBody* enemy = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, 40);
    auto* ai = unit->gameObject()->AddComponent<AIAnimalController>();
    CTools::fightStarted = true;
    world.StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(unit->walking());
    // Takes the enemy out of the choice while its object stays in the world, so the old order
    // keeps a place to walk to.
    enemy->Setfaction(factionType::none);
    // Copied before stepping, because the AI moves updateTime on when it thinks again. The loop
    // below then halts on the last frame before that moment.
    const float next = ai->updateTime;
    while (Time::time() + kFrame < next) world.Step(kFrame);
    EXPECT_TRUE(unit->walking()) << "still on its old order until it thinks again";
    // The first of the two frames reaches the due time, and the second leaves room for rounding of
    // the clock.
    world.StepSeconds(2 * kFrame, kFrame);
    EXPECT_FALSE(unit->walking());
    EXPECT_FALSE(unit->hasMoveTarget);
    EXPECT_EQ(ai->target(), nullptr);
}

TEST_F(UnitAI, BitesTheEnemyAheadAndSideStepsWhenItCannot) {
    AnimalBody* unit = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    AnimalBody* enemy = Spawn(animalName::elephant, animalName::elephant, factionType::enemy, 0, 1.5f, 180);
    enemy->Init();
    // Enough life to outlast ten seconds of bites; a dead enemy would end the attacks early.
    enemy->currentpartlife = 100000;
    unit->gameObject()->AddComponent<AIAnimalController>();
    CTools::fightStarted = true;

    // A higher rotateSpeed shortens the wait between side steps: 50 gives 0.5 * 4 = 2 s, 0 gives 4
    // s and 100 gives none.
    const float cooldown = static_cast<float>(100 - unit->rotateSpeed) / 100.0f * 4.0f;
    int bites = 0, dodges = 0;
    float lastBite = -10.0f, lastDodge = -10.0f;
    for (int i = 0; i < 60 * 10; ++i) {
        world.Step(kFrame);
        // The unit reports no events, so a bite is noticed by its busy-until time changing between
        // two frames. Side steps are noticed in the same way through dodgeEndTime.
        if (unit->delyTime != lastBite) {
            // No gap is measured until an end time above zero has been seen, which keeps the -10
            // start value out of the difference.
            if (lastBite > 0.0f) {
                // Each bite blocks for its clip plus 0.3 s, so successive end times lie at least
                // that far apart. With a clip of 1 s, an end at 5.0 allows the next at 6.3, less
                // 0.01 for rounding.
                EXPECT_GE(unit->delyTime - lastBite, unit->anim_attack->length() + 0.3f - 0.01f)
                    << "bites never overlap";
            }
            lastBite = unit->delyTime;
            ++bites;
        }
        if (unit->dodgeEndTime != lastDodge) {
            if (lastDodge > 0.0f) {
                EXPECT_GT(unit->dodgeEndTime - lastDodge, cooldown) << "at most once per cooldown";
            }
            lastDodge = unit->dodgeEndTime;
            ++dodges;
        }
    }
    EXPECT_GT(bites, 3);
    EXPECT_GT(dodges, 0);
    EXPECT_LT(enemy->life(), 100000);
}

// ---------------------------------------------------------------- the edge of the field

struct EdgeCase {
    const char* name;
    float yaw;      // which way the unit walks
    Vector3 start;  // where it starts, on the ground
    Vector3 stop;   // where the edge holds it (x and z)

    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class FieldEdge : public test::FightTest, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // A field 20 wide and 30 long around (2, 0, -1).
    BattlefieldManager* Field() {
        auto* field = world.Spawn("BattlefieldManager")->AddComponent<BattlefieldManager>();
        // The second argument holds half sizes: x runs from 2 - 10 = -8 to 12, and z from -1 - 15
        // = -16 to 14. The stops expected below are these four numbers.
        field->playground.Add(Vector3(2.0f, 0.0f, -1.0f), Vector2(10.0f, 15.0f));
        return field;
    }
};

TEST_P(FieldEdge, AUnitWalkingOffTheGroundStopsAtTheEdge) {
    Field();
    const EdgeCase& c = GetParam();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, c.start.x, c.start.z, c.yaw);
    CTools::fightStarted = true;
    world.Step(kFrame);
    for (int i = 0; i < 5 * 60; ++i) {  // five seconds straight on: twice the way to the edge and more
        // The step is asked for anew each frame in a fixed direction. There is no target to arrive
        // at, so only the edge can end the walk.
        unit->MoveStep(1.0f, Quaternion::Euler(0.0f, c.yaw, 0.0f));
        world.Step(kFrame);
    }
    const Vector3 at = unit->transform()->position();
    // One axis shows the edge holding the unit, the other that it did not slide along the edge.
    EXPECT_NEAR(at.x, c.stop.x, 0.05f);
    EXPECT_NEAR(at.z, c.stop.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FieldEdge, FieldEdge,
                         ::testing::Values(EdgeCase{"Front", 0.0f, {2.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 14.0f}},
                                           EdgeCase{"Back", 180.0f, {2.0f, 0.0f, -12.0f}, {2.0f, 0.0f, -16.0f}},
                                           EdgeCase{"Right", 90.0f, {9.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f}},
                                           EdgeCase{"Left", -90.0f, {-6.0f, 0.0f, 3.0f}, {-8.0f, 0.0f, 3.0f}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& param) { return param.param.name; });

TEST_F(FieldEdge, AUnitPushedOverTheEdgeStopsThereAndAFieldWithoutEdgeLetsItGo) {
    BattlefieldManager* field = Field();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 2.0f, 12.0f);
    world.Step(kFrame);
    ASSERT_NE(unit->GetMovementBody(), nullptr);
    // Sets the speed on the body itself with no walking order, so the edge has to hold a pushed
    // unit as well. At 20 units a second the 2 units to the edge take a tenth of a second.
    unit->GetMovementBody()->SetVelocity(Vector3::forward * 20.0f);
    world.StepSeconds(1.0f, kFrame);
    EXPECT_NEAR(unit->transform()->position().z, 14.0f, 0.05f);

    // Switches the edge off on the same field. The unit starts again from about 14, where it was
    // held, so passing 15 shows that nothing stops it any more.
    field->playground.bounded = false;
    unit->GetMovementBody()->SetVelocity(Vector3::forward * 20.0f);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_GT(unit->transform()->position().z, 15.0f);
}

// A point inside either box is left alone, height included; one outside moves to the closest spot
// of the nearer box. For (5, 3) the first box offers (5, 2), 1 away, and the second (2, 3), 3
// away, so (5, 2) wins.
TEST(Playground, AFieldOfTwoCrossedBoxesKeepsAPointToTheNearerOne) {
    Playground cross;
    cross.Add(Vector3::zero, Vector2(10.0f, 2.0f));  // long along x
    cross.Add(Vector3::zero, Vector2(2.0f, 10.0f));  // long along z
    const struct {
        Vector3 point, kept;
    } cases[] = {
        {{8.0f, 1.0f, 1.5f}, {8.0f, 1.0f, 1.5f}},    // inside the first
        {{1.5f, 0.0f, -9.0f}, {1.5f, 0.0f, -9.0f}},  // inside the second
        {{12.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},  // beyond the first's end
        {{5.0f, 0.0f, 3.0f}, {5.0f, 0.0f, 2.0f}},    // in the notch, nearer the first
        {{3.0f, 0.0f, 6.0f}, {2.0f, 0.0f, 6.0f}},    // in the notch, nearer the second
    };
    for (const auto& c : cases) {
        const Vector3 kept = cross.Keep(c.point);
        EXPECT_NEAR(Vector3::Distance(kept, c.kept), 0.0f, 1e-5f) << c.point.x << ", " << c.point.z;
        // Contains has to agree with Keep: a point is inside exactly when keeping it does not move
        // it.
        EXPECT_EQ(cross.Contains(c.point), Vector3::Distance(c.point, c.kept) < 1e-5f)
            << c.point.x << ", " << c.point.z;
    }
    EXPECT_TRUE(Playground().Contains(Vector3(1e6f, 0.0f, 1e6f))) << "no edge at all";
}

// ---------------------------------------------------------------- units in each other

class Stacked : public test::FightTest {};

TEST_F(Stacked, UnitsStandingInEachOtherSlideApartAndNeighboursStayPut) {
    struct Case {
        const char* name;
        Vector3 second;  // where the second unit stands; the first is at the origin
        bool apart;      // whether they must end at least a footprint apart
    };
    // The first case leaves no direction between the two centres to push along, yet they must
    // still part. The second starts about 0.18 apart, and the third is a control that must not
    // move.
    const Case cases[] = {
        {"ExactlyOnTop", {0.0f, 0.0f, 0.0f}, true},
        {"HalfWayIn", {0.15f, 0.0f, 0.1f}, true},
        {"SideBySide", {6.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        AnimalBody* owl = Spawn(animalName::barnOwl, animalName::barnOwl, factionType::ally, 0.0f, 0.0f);
        AnimalBody* crab = Spawn(animalName::crab, animalName::crab, factionType::ally, c.second.x, c.second.z);
        world.StepSeconds(3.0f, kFrame);
        const float gap = Vector3::Distance(Flat(owl->transform()->position()), Flat(crab->transform()->position()));
        if (c.apart) {
            // Half the sum of the footprints is the distance between centres at which two units
            // just touch: 0.6 and 0.4 give 0.5, so 0.48 passes.
            EXPECT_GE(gap, 0.5f * (owl->footprint() + crab->footprint()) - 0.02f) << c.name;
        } else {
            EXPECT_NEAR(gap, 6.0f, 0.01f) << c.name << ": units not in each other are left alone";
        }
        Object::Destroy(owl->gameObject());
        Object::Destroy(crab->gameObject());
        // Gives the world a frame to drop the destroyed pair, since the next one starts at the
        // origin again and would otherwise be pushed by leftovers.
        world.Step(kFrame);
    }
}

}  // namespace
}  // namespace bw
