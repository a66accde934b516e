/*
 * Compares the neighbour query of UnitCrowd with a plain pairwise distance check over the same
 * list. Cluster and Join build the layouts, and each LayoutCase becomes one run of the
 * parameterised test. A run spawns one unit per spot, steps the world once, fells the marked ones,
 * then asks Near about each unit still standing. Missing neighbours, repeats and wrong order fail;
 * extra units beyond reach are tolerated.
 */
#include "engine/core/Transform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/battle/UnitCrowd.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spot {
    float x, z;
    bool fallen = false;
};

struct LayoutCase {
    const char* name;
    // Scales the sum of two footprints into their reach: with 0.5 and footprints of 1.0 and 0.6,
    // units closer than 0.8 must find each other.
    float share;
    std::vector<Spot> spots;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// `count` units spread evenly over a disc of radius `spread` around (cx, cz).
std::vector<Spot> Cluster(float cx, float cz, int count, float spread) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: no two on one ray
        // The square root keeps the density even, since area grows with r squared: of 40 units
        // over radius 3, number 10 sits at 1.5. Number 0 is the centre, and no unit reaches the
        // full radius.
        const float r = spread * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        spots.push_back({cx + r * std::cos(angle), cz + r * std::sin(angle)});
    }
    return spots;
}

std::vector<Spot> Join(std::vector<Spot> a, const std::vector<Spot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Crowd : public test::FightTest, public ::testing::WithParamInterface<LayoutCase> {};

// Every unit on its feet within reach of a unit is offered to it, each once and in the order of the
// list; the fallen are never offered.
TEST_P(Crowd, OffersEveryUnitWithinReachOnceInListOrder) {
    const LayoutCase& c = GetParam();
    std::vector<AnimalBody*> units;
    for (size_t i = 0; i < c.spots.size(); ++i) {
        const animalName kind = i % 2 == 0 ? animalName::crab : animalName::goat;
        units.push_back(Spawn(kind, kind, factionType::ally, c.spots[i].x, c.spots[i].z));
        ASSERT_NE(units.back(), nullptr);
    }
    world.Step(kFrame);  // the units measure their footprints
    for (size_t i = 0; i < c.spots.size(); ++i) {
        // Indices match because each spot pushed exactly one unit.
        if (c.spots[i].fallen) units[i]->GetKilled(nullptr);
    }

    const std::vector<Ref<AnimalBody>>& list = CTools::aliveAnimals;
    UnitCrowd crowd;
    crowd.Refresh(0, list, c.share);
    for (const Ref<AnimalBody>& self : list) {
        if (!self->onItsFeet()) continue;
        const Vector3 here = self->transform()->position();
        std::vector<const AnimalBody*> offered;
        size_t previous = 0;
        for (const UnitCrowd::Entry* entry : crowd.Near(here.x, here.z)) {
            // Strictly rising indices rule out both faults at once: 5 then 2 breaks the order, 3
            // then 3 is a repeat. The first entry has nothing to compare with.
            if (!offered.empty()) {
                EXPECT_LT(previous, entry->index) << c.name << ": out of list order or twice";
            }
            previous = entry->index;
            EXPECT_TRUE(entry->unit->onItsFeet()) << c.name << ": a fallen unit was offered";
            offered.push_back(entry->unit);
        }
        // The pairwise scan includes the unit itself at distance 0, so one with a positive
        // footprint must be offered to itself too.
        for (size_t i = 0; i < list.size(); ++i) {
            const AnimalBody* other = list[i].get();
            if (!other->onItsFeet()) continue;
            const Vector3 there = other->transform()->position();
            const float d = std::hypot(here.x - there.x, here.z - there.z);
            // Pairs at or beyond reach are skipped, not required to be absent, so Near may answer
            // with whole grid cells.
            if (d >= c.share * (self->footprint() + other->footprint())) continue;
            EXPECT_NE(std::find(offered.begin(), offered.end(), other), offered.end())
                << c.name << ": unit " << i << " within reach (" << d << " m) was not offered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Crowd, Crowd,
    ::testing::Values(LayoutCase{"OneCluster", 0.5f, Cluster(0.0f, 0.0f, 40, 3.0f)},
                      LayoutCase{"WideReach", 4.0f, Cluster(-3.0f, 7.0f, 40, 6.0f)},
                      LayoutCase{"AcrossTheAxes", 1.0f, Cluster(0.0f, 0.0f, 30, 0.8f)},
                      // Two units thousands of metres apart: the grid must merge cells to stay small.
                      LayoutCase{"FarApart", 2.0f,
                                 Join(Join(Cluster(0.0f, 0.0f, 20, 2.0f), Cluster(4000.0f, -3000.0f, 20, 2.0f)),
                                      {{-5000.0f, 6000.0f}})},
                      LayoutCase{"SomeFallen", 1.0f,
                                 Join(Cluster(0.0f, 0.0f, 20, 2.0f),
                                      {{0.1f, 0.1f, true}, {0.4f, -0.2f, true}, {-0.3f, 0.0f, true}})}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bw
