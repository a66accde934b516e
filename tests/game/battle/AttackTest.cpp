#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalDeternalBuff.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/CTools.h"
#include "game/persistence/GameModeManager.h"
#include "support/StandIns.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Bite : public test::FightTest {
protected:
    // A deer facing +z with no movement body, so nothing it bites can shove it off its mark.
    AnimalBody* StandingAttacker() {
        AnimalBody* unit = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
        unit->Init();
        return unit;
    }

    // Puts a fixed unit with its first collider right on the attacker's hit centre.
    AnimalBody* VictimOnHitPoint(AnimalBody* attacker, factionType side, float sideways = 0.0f) {
        AnimalBody* victim = Spawn(animalName::fox, animalName::fox, side, 5, 5, 180);
        victim->Init();
        world.Step(kFrame);
        const Vector3 hit = attacker->GetSelectHead()->GetRealTransform()->position() + Vector3::right * sideways;
        const Vector3 at = victim->currentColliders.front()->transform()->position();
        // The whole unit is moved by the gap between collider and hit point. That puts the
        // collider on the point, wherever it sits inside the unit's hierarchy.
        victim->transform()->SetPosition(victim->transform()->position() + (hit - at));
        return victim;
    }

    // Asks the same capsule as the head's own positions and radius describe, so a test can prove
    // that a unit is within reach before it expects it to be spared. Any collider counts, because
    // it is matched through its root; the unit must therefore have no parent.
    static bool QueryFinds(AnimalBody* attacker, AnimalBody* unit) {
        const AnimalHead* head = attacker->GetSelectHead();
        for (Collider* c : Physics::OverlapCapsule(head->GetUpPos(), head->GetDownPos(), head->attackRadius)) {
            if (c->transform()->root() == unit->transform()) return true;
        }
        return false;
    }

    void StepThroughBite(AnimalBody* attacker) {
        const float length = attacker->anim_attack->length();
        // The extra 0.1 seconds carry the test past the end of the clip but stay below the pause
        // of 0.3 seconds that follows it, so the attacker cannot have started another bite.
        world.StepSeconds(length + 0.1f, kFrame);
    }
};

// Names the sides of the two units in the order in which they are placed.
struct CrowdCase {
    const char* name;
    factionType first;
    factionType second;

    friend void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.name; }
};

class BiteInACrowd : public Bite, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(BiteInACrowd, HurtsOnlyOneEnemyAndNeverAFriend) {
    AnimalBody* attacker = StandingAttacker();
    AnimalBody* a = VictimOnHitPoint(attacker, GetParam().first, -0.05f);
    AnimalBody* b = VictimOnHitPoint(attacker, GetParam().second, 0.05f);
    world.Step(kFrame);
    ASSERT_TRUE(QueryFinds(attacker, a) && QueryFinds(attacker, b)) << "both units must be inside the capsule";

    auto* camera = world.world().Provide<BattleCameraLink, test::StandInCamera>();
    world.Spawn("ArmyLife")->AddComponent<ArmyLifeUI>();
    // This must come after the component is added, because enabling it sums the lives. No army can
    // total -1, so the later match proves that the bite caused a new sum.
    ArmyLifeUI::currentEnemiesHP = -1;  // the bars must be refreshed from the units

    const int lifeA = a->life();
    const int lifeB = b->life();
    ASSERT_TRUE(attacker->Attack());
    StepThroughBite(attacker);

    const int lostA = lifeA - a->life();
    const int lostB = lifeB - b->life();
    // Each comparison counts as 0 or 1, so the sum is the number of units that lost life: neither
    // none nor both will do.
    EXPECT_EQ((lostA > 0) + (lostB > 0), 1) << "one bite, one victim";
    if (a->faction == factionType::ally) {
        EXPECT_EQ(lostA, 0);
    }
    if (b->faction == factionType::ally) {
        EXPECT_EQ(lostB, 0);
    }
    AnimalBody* victim = lostA > 0 ? a : b;
    ASSERT_EQ(camera->locks.size(), 1u);
    EXPECT_EQ(camera->locks[0].first, victim);
    EXPECT_EQ(camera->locks[0].second, attacker);
    EXPECT_EQ(ArmyLifeUI::currentEnemiesHP, CTools::GetTotalAliveAnimalLife(factionType::enemy));
    // The number is kept by the attacker, not by the victim. One of the two losses is 0, so the
    // larger one is the damage dealt.
    ASSERT_EQ(attacker->damageTextList.size(), 1u);
    EXPECT_EQ(attacker->damageTextList[0].text, "-" + std::to_string(std::max(lostA, lostB)));
    EXPECT_FLOAT_EQ(attacker->damageTextList[0]._duration, 2.0f);
    EXPECT_EQ(attacker->damageTextList[0].fontSize, 28);
    EXPECT_EQ(attacker->damageTextList[0]._color, attacker->GetColorByFactionType());
}

// The ally comes first in one case and second in the other, so sparing it cannot depend on the
// order or on the side of the hit point. With two enemies, both could be hurt and one still has to
// be left alone.
INSTANTIATE_TEST_SUITE_P(Bite, BiteInACrowd,
                         ::testing::Values(CrowdCase{"AllyAndEnemy", factionType::ally, factionType::enemy},
                                           CrowdCase{"EnemyAndAlly", factionType::enemy, factionType::ally},
                                           CrowdCase{"TwoEnemies", factionType::enemy, factionType::enemy}),
                         [](const ::testing::TestParamInfo<CrowdCase>& param) { return param.param.name; });

TEST_F(Bite, ALandedBiteSparksAtTheHeadForHalfASecond) {
    auto* tools = world.Spawn("CTools")->AddComponent<CTools>();
    GameObject* spark = world.Spawn("spark");
    // The original is placed far from the fight, so a light found at the head can only be the copy
    // made for the bite.
    spark->transform()->SetPosition({100, 0, 100});
    spark->AddComponent<Light>();
    tools->hitEffect = spark;
    AnimalBody* attacker = StandingAttacker();
    VictimOnHitPoint(attacker, factionType::enemy);
    world.Step(kFrame);

    ASSERT_TRUE(attacker->Attack());
    while (FindObjectsOfType<Light>().size() < 2 && Time::time() < 5.0f) world.Step(kFrame);
    const std::vector<Light*> lights = FindObjectsOfType<Light>();
    ASSERT_EQ(lights.size(), 2u) << "a copy of the spark";
    const Vector3 at = attacker->GetSelectHead()->GetRealTransform()->position();
    EXPECT_LT(Vector3::Distance(lights[1]->transform()->position(), at), 0.01f);
    // The copy is looked at 0.45 and 0.55 seconds after it appeared, just before and just after
    // its end. The single light left is the original, which must survive.
    world.StepSeconds(0.45f, kFrame);
    EXPECT_EQ(FindObjectsOfType<Light>().size(), 2u);
    world.StepSeconds(0.1f, kFrame);
    EXPECT_EQ(FindObjectsOfType<Light>().size(), 1u) << "gone after half a second";
}

TEST_F(Bite, BusyUntilTheClipAndAPauseHavePassedAndStopsWalking) {
    AnimalBody* attacker = StandingAttacker();
    attacker->MoveTo({0, 0, 10});
    const float length = attacker->anim_attack->length();
    ASSERT_GT(length, 0.0f);
    const float start = Time::time();
    ASSERT_TRUE(attacker->Attack());
    EXPECT_FALSE(attacker->hasMoveTarget);
    EXPECT_TRUE(attacker->isAttacking());
    // The busy time ends at the start time plus the clip length plus 0.3 seconds. The test later
    // steps 0.05 seconds beyond that before it expects a new bite to be accepted.
    EXPECT_FLOAT_EQ(attacker->delyTime, start + length + 0.3f);
    EXPECT_FALSE(attacker->Attack()) << "a second bite while busy";
    world.StepSeconds(length + 0.35f, kFrame);
    EXPECT_FALSE(attacker->isAttacking());
    EXPECT_TRUE(attacker->Attack());
}

TEST_F(Bite, WithoutAnAttackClipItStartsNothingButStillStops) {
    AnimalBody* attacker = StandingAttacker();
    AnimalBody* victim = VictimOnHitPoint(attacker, factionType::enemy);
    attacker->anim_attack = nullptr;
    attacker->MoveTo({0, 0, 10});
    const int life = victim->life();
    EXPECT_TRUE(attacker->isCanAttack());
    // True does not mean that a bite is under way: without a clip the order to stop is carried
    // out, but the unit is not busy afterwards. The victim lies on the hit point, so its unchanged
    // life shows that no hit took place.
    EXPECT_TRUE(attacker->Attack());
    EXPECT_FALSE(attacker->hasMoveTarget);
    EXPECT_FALSE(attacker->isAttacking());
    world.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(victim->life(), life);
}

TEST_F(Bite, InMultiplayerABiteHurtsNobody) {
    AnimalBody* attacker = StandingAttacker();
    AnimalBody* victim = VictimOnHitPoint(attacker, factionType::enemy);
    world.Step(kFrame);
    // Without this check the unchanged life could just as well come from a bite that missed.
    ASSERT_TRUE(QueryFinds(attacker, victim));
    auto* camera = world.world().Provide<BattleCameraLink, test::StandInCamera>();
    GameModeManager::gameMode = GameModeType::Multiplayer;
    const int life = victim->life();
    ASSERT_TRUE(attacker->Attack());
    StepThroughBite(attacker);
    EXPECT_EQ(victim->life(), life);
    EXPECT_EQ(camera->locks.size(), 1u) << "the camera still hears of it";
    EXPECT_TRUE(attacker->damageTextList.empty());
}

TEST_F(Bite, NoDamageToABuffedOrDeadUnit) {
    AnimalBody* attacker = StandingAttacker();
    AnimalBody* buffed = VictimOnHitPoint(attacker, factionType::enemy);
    // The buff is granted before the attack, so it is in force when the capsule finds the victim.
    // The direct call of injure below shows that the refusal lies there and not in the search for
    // victims.
    AnimalDeternalBuff::Grant(buffed);
    world.Step(kFrame);
    const int life = buffed->life();
    ASSERT_TRUE(attacker->Attack());
    StepThroughBite(attacker);
    EXPECT_EQ(buffed->life(), life);
    EXPECT_TRUE(attacker->damageTextList.empty()) << "no number for a bite that did nothing";
    EXPECT_EQ(buffed->injure(attacker), 0);
    EXPECT_EQ(buffed->life(), life);

    AnimalBody* dead = Spawn(animalName::fox, animalName::fox, factionType::enemy, 8, 8);
    // The life state is left alone, so zero life by itself must make injure return 0 and must not
    // let the life fall below zero.
    dead->currentpartlife = 0;
    EXPECT_EQ(dead->injure(attacker), 0);
    EXPECT_EQ(dead->life(), 0);
}

TEST_F(Bite, TheBuffLastsTwentySecondsAndARenewalWindsItBack) {
    AnimalBody* attacker = StandingAttacker();
    AnimalBody* victim = Spawn(animalName::fox, animalName::fox, factionType::enemy, 4, 4);
    GameObject* button = world.Spawn("DeternalButton");
    auto* shade = world.Spawn("DeternalShade", button)->AddComponent<Image>();
    // The shade starts switched off and is not handed to the buff, which has to find it in the
    // scene and switch it on and off by itself.
    shade->SetEnabled(false);

    AnimalDeternalBuff* buff = AnimalDeternalBuff::Grant(victim);
    EXPECT_TRUE(shade->enabled());
    world.StepSeconds(10.0f, kFrame);
    // The fill is the share of time left: 10 of 20 seconds.
    EXPECT_NEAR(shade->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(AnimalDeternalBuff::Grant(victim), buff) << "renewed, not doubled";
    EXPECT_FLOAT_EQ(buff->time, 20.0f);
    // By now 29.9 seconds have passed since the first grant, so the victim is protected only
    // because of the renewal. Another 0.2 seconds take it past the renewed 20.
    world.StepSeconds(19.9f, kFrame);
    EXPECT_EQ(victim->injure(attacker), 0);
    world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(victim->GetComponent<AnimalDeternalBuff>(), nullptr);
    EXPECT_FALSE(shade->enabled());
    EXPECT_GT(victim->injure(attacker), 0);
}

TEST_F(Bite, AVictimWithoutElementTakesTwelveToSeventeenWhateverTheAttacker) {
    // A pure deer, a composite and the ant are used, so neither a mixed head nor a different
    // species may shift the range.
    const std::pair<animalName, animalName> attackers[] = {{animalName::deer, animalName::deer},
                                                           {animalName::crocodile, animalName::fox},
                                                           {animalName::ant, animalName::ant}};
    AnimalBody* victim = Spawn(animalName::goat, animalName::goat, factionType::enemy, 0, 6);
    victim->animalType = MaterialType::none;
    for (const auto& [body, head] : attackers) {
        AnimalBody* attacker = Spawn(body, head, factionType::ally, 0, 0);
        // Both start outside any possible roll, so the first roll replaces them.
        int lowest = 1000, highest = -1000;
        for (int i = 0; i < 300; ++i) {
            // The life is refilled before each roll. Otherwise the victim would die on the way,
            // and injure returns 0 for a dead unit.
            victim->currentpartlife = 10000;
            const int d = victim->injure(attacker);
            EXPECT_EQ(victim->life(), 10000 - d);
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
        // The ends are compared exactly. Over 300 rolls it is practically certain that both limits
        // of a range with six whole values turn up.
        EXPECT_EQ(lowest, 12) << static_cast<int>(body);
        EXPECT_EQ(highest, 17) << static_cast<int>(body);
    }
}

// One attacker with its powers against water and the exact range of damage expected from it. For a
// pure unit speciesPower is not used.
struct PowerCase {
    const char* name;
    animalName body;
    animalName head;
    int headPower;     // the worn head's power against water
    int speciesPower;  // the power of the body species' own head against water
    int lowest;
    int highest;

    friend void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }
};

class BitePower : public Bite, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(BitePower, APureUnitHalvesItsHeadAndACompositeAveragesBothHeads) {
    const PowerCase& c = GetParam();
    AnimalBody* attacker = Spawn(c.body, c.head, factionType::ally, 0, 0);
    // Power is looked up by the victim's element, so the value set here counts because the victim
    // is given water below.
    attacker->GetSelectHead()->powerAgainst.water = c.headPower;
    if (c.body != c.head) {
        // GetSelectHead is the head the unit wears and GetAnimalHead the one that belongs to its
        // body's species. A composite needs both for its average, so the second must exist and
        // match the body.
        ASSERT_NE(attacker->GetAnimalHead(), nullptr);
        ASSERT_EQ(attacker->GetAnimalHead()->animal, c.body);
        attacker->GetAnimalHead()->powerAgainst.water = c.speciesPower;
    }
    AnimalBody* victim = Spawn(animalName::goat, animalName::goat, factionType::enemy, 0, 6);
    victim->animalType = MaterialType::water;
    int lowest = 1000, highest = -1000;
    for (int i = 0; i < 300; ++i) {
        victim->currentpartlife = 10000;
        const int d = victim->injure(attacker);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    EXPECT_EQ(lowest, c.lowest);
    EXPECT_EQ(highest, c.highest);
}

// The roll runs from 3 below to 2 above a base value. A pure head of 20 gives 10, so 7 to 12;
// heads of 20 and 30 give 25, so 22 to 27. A pure head of 4 gives 2, so 0 or less up to 4, and
// everything under 3 is raised to 3.
INSTANTIATE_TEST_SUITE_P(
    Bite, BitePower,
    ::testing::Values(PowerCase{"PureHead20", animalName::deer, animalName::deer, 20, 0, 7, 12},
                      PowerCase{"CompositeHeads20And30", animalName::deer, animalName::fox, 20, 30, 22, 27},
                      PowerCase{"WeakPureNeverBelowThree", animalName::ant, animalName::ant, 4, 0, 3, 4}),
    [](const ::testing::TestParamInfo<PowerCase>& param) { return param.param.name; });

TEST_F(Bite, TheKillingBiteKillsAndReportsTheRolledValue) {
    AnimalBody* attacker = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    AnimalBody* victim = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, 3);
    // With one point of life left, even the smallest roll of 3 kills. The life stops at 0, while
    // the returned value is not cut to what was left.
    victim->currentpartlife = 1;
    const int d = victim->injure(attacker);
    EXPECT_GE(d, 3) << "the roll, not the life that was left";
    EXPECT_EQ(victim->life(), 0);
    EXPECT_EQ(victim->LifeState, AnimalBody::LifeStateType::ragdolled);
}

// Describes one side of a bite for the player: whether the possessed unit is the victim or the
// attacker, and which flash and rumble must follow.
struct PossessionCase {
    const char* name;
    bool victimPossessed;
    bool flashes;
    CTools::FrequencyType rumble;
    float seconds;

    friend void PrintTo(const PossessionCase& c, std::ostream* os) { *os << c.name; }
};

class BitePossession : public Bite, public ::testing::WithParamInterface<PossessionCase> {};

TEST_P(BitePossession, FlashesForThePlayersUnitAndRumblesEitherWay) {
    const PossessionCase& c = GetParam();
    AnimalBody* attacker = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    AnimalBody* victim = Spawn(animalName::fox, animalName::fox, factionType::enemy, 0, 3);
    // The camera asks this function who is possessed. It holds references to local variables,
    // which is sound because the bite happens before the test returns.
    world.world().Provide<BattleCameraLink, test::StandInCamera>()->possessed = [&] {
        return c.victimPossessed ? victim : attacker;
    };
    const auto& rumbles = world.world().Provide<RumbleOutput, test::RecordingRumble>()->rumbles;

    ASSERT_GT(victim->injure(attacker), 0);
    EXPECT_EQ(CTools::inDamageEffect(), c.flashes);
    // Exactly one rumble is allowed. When the player's unit is bitten, the attacker's weaker
    // rumble must not be added to the victim's.
    ASSERT_EQ(rumbles.size(), 1u);
    EXPECT_EQ(rumbles[0].first, c.rumble);
    EXPECT_FLOAT_EQ(rumbles[0].second, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Bite, BitePossession,
    ::testing::Values(PossessionCase{"PlayersUnitBitten", true, true, CTools::FrequencyType::highFrequency, 0.1f},
                      PossessionCase{"PlayersUnitBites", false, false, CTools::FrequencyType::lowFrequency, 0.15f}),
    [](const ::testing::TestParamInfo<PossessionCase>& param) { return param.param.name; });

// ---------------------------------------------------------------- the red flash

using DamageFlash = test::WorldTest;

TEST_F(DamageFlash, TwoHitsHalfASecondApartKeepItUpForOneAndAHalfSeconds) {
    GameObject* canvas = world.Spawn("Canvas");
    auto* picture = world.Spawn("damage", canvas)->AddComponent<Image>();
    // The red differs from full red on purpose: the fade may change the alpha alone, so 0.8 has to
    // be there at the end.
    picture->SetColor(Color(0.8f, 0.0f, 0.0f, 0.0f));
    picture->SetEnabled(false);
    const auto& rumbles = world.world().Provide<RumbleOutput, test::RecordingRumble>()->rumbles;

    const float start = Time::time();
    CTools::Damage();
    EXPECT_TRUE(picture->enabled());
    world.StepSeconds(0.5f, kFrame);
    // Alpha falls from 1 to 0 within one second, so half of it is left here.
    EXPECT_NEAR(picture->color().a, 0.5f, 0.05f);
    CTools::Damage();
    world.Step(kFrame);
    EXPECT_NEAR(picture->color().a, 1.0f, 0.05f) << "the fade starts again";
    EXPECT_FLOAT_EQ(picture->color().r, 0.8f) << "the colour is kept";

    float lastShown = start;
    // The loop runs past the expected end and notes the last frame in which the picture was shown.
    // The second hit at 0.5 starts a new second, so that is 1.5. Two separate flashes would end at
    // 1 or 2 seconds.
    while (Time::time() < start + 2.0f) {
        world.Step(kFrame);
        if (picture->enabled()) lastShown = Time::time();
    }
    EXPECT_NEAR(lastShown - start, 1.5f, 2 * kFrame);
    EXPECT_FLOAT_EQ(picture->color().a, 0.0f);
    EXPECT_FALSE(CTools::inDamageEffect());
    ASSERT_EQ(rumbles.size(), 2u);
    for (const auto& [type, seconds] : rumbles) {
        EXPECT_EQ(type, CTools::FrequencyType::highFrequency);
        EXPECT_FLOAT_EQ(seconds, 0.1f);
    }
}

// ---------------------------------------------------------------- side-steps

struct DodgeCase {
    // The name becomes part of the test's name, where a dot is not allowed, so 1.9 is written as
    // 1_9.
    const char* name;
    int rotateSpeed;
    // Seconds from the start of the first side-step, not from the end of its slide.
    float secondAfter;
    bool secondRuns;

    friend void PrintTo(const DodgeCase& c, std::ostream* os) { *os << c.name; }
};

class Dodge : public test::FightTest, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(Dodge, TheCooldownFollowsTheTurningSpeed) {
    const DodgeCase& c = GetParam();
    AnimalBody* unit = Spawn(animalName::goat, animalName::goat, factionType::ally, 0, 0);
    unit->rotateSpeed = c.rotateSpeed;
    world.Step(kFrame);

    const Vector3 before = unit->transform()->position();
    const float first = Time::time();
    unit->DodgeLeft();
    EXPECT_TRUE(unit->isSliding());
    world.StepSeconds(0.4f, kFrame);
    const Vector3 slid = unit->transform()->position() - before;
    // The slide covers 6.5 units per second for 0.3 seconds, which is 1.95 units. The step of 0.4
    // seconds outlasts it, so the whole way is measured and the unit is free again.
    EXPECT_NEAR(Vector3::Dot(slid, Vector3::left), 6.5f * 0.3f, 0.15f) << "slides to its left";
    EXPECT_FALSE(unit->isSliding());

    // Only the rest of the time is stepped, since 0.4 seconds are already gone: about 0.05 for the
    // nimble unit and 1.5 for the case at 1.9.
    world.StepSeconds(first + c.secondAfter - Time::time(), kFrame);
    const float endBefore = unit->dodgeEndTime;
    unit->DodgeLeft();
    EXPECT_EQ(unit->isSliding(), c.secondRuns);
    // A refused side-step must leave the stored end time as it was, or repeated tries could push
    // the cooldown further back.
    EXPECT_EQ(unit->dodgeEndTime != endBefore, c.secondRuns);
}

// At the turning speed of 50, the cases at 1.9 and 2.1 put the cooldown at about two seconds. At
// 100 it is over by 0.45 seconds, shortly after the slide of 0.3.
INSTANTIATE_TEST_SUITE_P(SideStep, Dodge,
                         ::testing::Values(DodgeCase{"Default50At1_9", 50, 1.9f, false},
                                           DodgeCase{"Default50At2_1", 50, 2.1f, true},
                                           DodgeCase{"Nimble100RightAfterTheSlide", 100, 0.45f, true}),
                         [](const ::testing::TestParamInfo<DodgeCase>& param) { return param.param.name; });

}  // namespace
}  // namespace bw
