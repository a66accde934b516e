// Formation geometry: where unit k of n stands, in the anchor's frame, for each of the seven formations.
#include "engine/math/Vector3.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/persistence/ArmyPlaceType.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

// A world per test so the placement box is at its start size and the random source seeded.
class Formation : public test::WorldTest {};

struct OffsetCase {
    int count;
    int index;
    float x;
    float z;
};

void ExpectOffsets(ArmyPlaceType formation, const std::vector<OffsetCase>& cases) {
    for (const OffsetCase& c : cases) {
        const Vector3 at = AnimalPlacer::GetFormationOffset(formation, c.index, c.count);
        const std::string where = "unit " + std::to_string(c.index) + " of " + std::to_string(c.count);
        EXPECT_NEAR(at.x, c.x, 1e-4f) << where;
        EXPECT_EQ(at.y, 0.0f) << where;
        EXPECT_NEAR(at.z, c.z, 1e-4f) << where;
    }
}

// The smallest distance between two units of a wave of n, found through a grid of cells as wide as
// `reach`, so waves of thousands stay quick; `reach` when no two units are closer than that.
float ClosestPair(ArmyPlaceType formation, int n, float reach) {
    std::map<std::pair<int, int>, std::vector<Vector3>> cells;
    float closest = reach;
    for (int k = 0; k < n; ++k) {
        const Vector3 at = AnimalPlacer::GetFormationOffset(formation, k, n);
        const int cx = static_cast<int>(std::floor(at.x / reach));
        const int cz = static_cast<int>(std::floor(at.z / reach));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const auto cell = cells.find({cx + dx, cz + dz});
                if (cell == cells.end()) continue;
                for (const Vector3& other : cell->second) closest = std::min(closest, (other - at).magnitude());
            }
        }
        cells[{cx, cz}].push_back(at);
    }
    return closest;
}

TEST_F(Formation, StandardFillsATriangleOfRowsFromTheFront) {
    ExpectOffsets(ArmyPlaceType::standard, {
                                               {1, 0, 0.0f, 0.0f},
                                               {4, 0, 0.0f, 5.0f},
                                               {4, 1, 4.0f, 0.0f},
                                               {4, 2, -4.0f, 0.0f},
                                               {4, 3, 6.0f, -5.0f},
                                               // nine units: rows of 1, 2, 3 and the start of a fourth
                                               {9, 5, -6.0f, 0.0f},
                                               {9, 6, 12.0f - 24.0f / 5.0f, -10.0f / 3.0f},
                                               {9, 8, 12.0f - 72.0f / 5.0f, -10.0f / 3.0f},
                                           });
}

TEST_F(Formation, StandardRowsStepBackEvenlyAndCentreEachRow) {
    const int n = 15;  // exactly five full rows
    int k = 0;
    for (int row = 1; row <= 5; ++row) {
        float sumX = 0.0f;
        const float expectedZ = 10.0f - (10.0f / std::sqrt(15.0f)) * static_cast<float>(row);
        for (int column = 0; column < row; ++column, ++k) {
            const Vector3 at = AnimalPlacer::GetFormationOffset(ArmyPlaceType::standard, k, n);
            EXPECT_NEAR(at.z, expectedZ, 1e-4f) << "unit " << k << " in row " << row;
            EXPECT_LT(std::fabs(at.x), 12.0f) << "unit " << k << " stays inside the box";
            sumX += at.x;
        }
        EXPECT_NEAR(sumX, 0.0f, 1e-3f) << "row " << row << " is centred on the anchor";
    }
}

TEST_F(Formation, CircleSpreadsUnitsOnARadiusThatGrowsWithTheArmy) {
    ExpectOffsets(ArmyPlaceType::circle, {
                                             {4, 0, 0.0f, 3.0f},
                                             {4, 1, 3.0f, 0.0f},
                                             {4, 2, 0.0f, -3.0f},
                                             {4, 3, -3.0f, 0.0f},
                                         });
    // Whole-degree steps: 360 / 7 is 51, so the seventh unit stops short of a full turn.
    const float step = 51.0f * 3.14159265f / 180.0f;
    ExpectOffsets(ArmyPlaceType::circle, {
                                             {7, 1, 3.0f * std::sin(step), 3.0f * std::cos(step)},
                                             {7, 6, 3.0f * std::sin(6.0f * step), 3.0f * std::cos(6.0f * step)},
                                         });
    struct RadiusCase {
        int count;
        float radius;
    };
    for (const RadiusCase c :
         {RadiusCase{4, 3.0f}, RadiusCase{29, 3.0f}, RadiusCase{30, 8.0f}, RadiusCase{60, 13.0f}}) {
        for (int k = 0; k < c.count; ++k) {
            const Vector3 at = AnimalPlacer::GetFormationOffset(ArmyPlaceType::circle, k, c.count);
            EXPECT_NEAR(at.magnitude(), c.radius, 1e-4f) << "unit " << k << " of " << c.count;
        }
    }
}

TEST_F(Formation, SpearPutsTheMiddleUnitFurthestForward) {
    ExpectOffsets(ArmyPlaceType::spear, {
                                            {5, 0, 8.0f, -5.4f},
                                            {5, 1, 4.0f, 1.8f},
                                            {5, 2, 0.0f, 9.0f},
                                            {5, 3, -4.0f, 1.8f},
                                            {5, 4, -8.0f, -5.4f},
                                        });
    // An even count has its tip just right of centre.
    float furthest = -1e9f;
    int tip = -1;
    for (int k = 0; k < 6; ++k) {
        const float z = AnimalPlacer::GetFormationOffset(ArmyPlaceType::spear, k, 6).z;
        if (z > furthest) {
            furthest = z;
            tip = k;
        }
    }
    EXPECT_EQ(tip, 3);
    EXPECT_NEAR(furthest, 9.0f, 1e-4f);
}

TEST_F(Formation, RowSpreadsUnitsAcrossTheBoxOnTheAnchorLine) {
    ExpectOffsets(ArmyPlaceType::row, {
                                          {3, 0, 6.0f, 0.0f},
                                          {3, 1, 0.0f, 0.0f},
                                          {3, 2, -6.0f, 0.0f},
                                          {1, 0, 0.0f, 0.0f},
                                          {23, 0, 11.0f, 0.0f},
                                          {23, 22, -11.0f, 0.0f},
                                      });
}

TEST_F(Formation, TwoRowsPackUnitsAtWholeUnitSteps) {
    std::vector<OffsetCase> cases;
    const float xs[] = {-6.0f, 3.0f, -4.0f, 1.0f, -2.0f};
    for (int k = 0; k < 5; ++k) {
        cases.push_back({10, k, xs[k], -2.0f});
        cases.push_back({10, k + 5, xs[k], 4.0f});
    }
    cases.push_back({11, 10, -1.0f, 4.0f});  // the odd one out joins the back row
    cases.push_back({11, 4, -2.0f, -2.0f});
    cases.push_back({1, 0, -1.0f, 4.0f});  // half of one is no row: it is all back row
    ExpectOffsets(ArmyPlaceType::rows_2, cases);
}

TEST_F(Formation, ThreeRowsLeaveTheRemainderInTheBackRow) {
    ExpectOffsets(ArmyPlaceType::rows_3, {
                                             {2, 0, -1.0f, 4.0f},
                                             {2, 1, 0.0f, 4.0f},
                                             {9, 0, -4.0f, -4.0f},
                                             {9, 2, -2.0f, -4.0f},
                                             {9, 3, -4.0f, 0.0f},
                                             {9, 5, -2.0f, 0.0f},
                                             {9, 6, -4.0f, 4.0f},
                                             {9, 8, -2.0f, 4.0f},
                                             {10, 9, -1.0f, 4.0f},
                                         });
}

TEST_F(Formation, NoTwoUnitsOfAWaveStartInsideEachOther) {
    // Up to 360 the circle keeps its whole-degree steps, whose neighbours can be a little closer
    // than a metre on the widest rings; every other layout keeps a metre between any two units.
    struct SpacingCase {
        ArmyPlaceType formation;
        std::vector<int> counts;
        float spacing;
    };
    std::vector<int> upTo360(360);
    for (int n = 1; n <= 360; ++n) upTo360[static_cast<size_t>(n - 1)] = n;
    const std::vector<int> big = {24, 47, 101, 276, 361, 500, 1000, 3000};
    const SpacingCase cases[] = {
        {ArmyPlaceType::circle, upTo360, 0.57f},  {ArmyPlaceType::circle, {361, 362, 400, 500, 1000, 3000}, 1.0f},
        {ArmyPlaceType::standard, upTo360, 1.0f}, {ArmyPlaceType::standard, big, 1.0f},
        {ArmyPlaceType::spear, upTo360, 1.0f},    {ArmyPlaceType::spear, big, 1.0f},
        {ArmyPlaceType::row, upTo360, 1.0f},      {ArmyPlaceType::row, big, 1.0f},
        {ArmyPlaceType::rows_2, upTo360, 1.0f},   {ArmyPlaceType::rows_2, big, 1.0f},
        {ArmyPlaceType::rows_3, upTo360, 1.0f},   {ArmyPlaceType::rows_3, big, 1.0f},
    };
    for (const SpacingCase& c : cases) {
        for (const int n : c.counts) {
            if (n < 2) continue;
            EXPECT_GE(ClosestPair(c.formation, n, c.spacing), c.spacing - 1e-3f)
                << "formation " << static_cast<int>(c.formation) << " with " << n << " units";
        }
    }
}

TEST_F(Formation, CircleKeepsWholeDegreesUpTo360AndSpreadsEvenlyBeyond) {
    // 360 units: one degree apart on the ring of 3 + 5 * 12 metres.
    const float degree = 3.14159265f / 180.0f;
    ExpectOffsets(ArmyPlaceType::circle,
                  {
                      {360, 0, 0.0f, 63.0f},
                      {360, 90, 63.0f, 0.0f},
                      {360, 359, 63.0f * std::sin(359.0f * degree), 63.0f * std::cos(359.0f * degree)},
                  });
    // Beyond, rings a metre apart from the smallest radius outwards, each going all the way round.
    for (const int n : {361, 500, 2000}) {
        std::map<int, std::pair<int, Vector3>> rings;  // radius in cm -> units and their sum
        for (int k = 0; k < n; ++k) {
            const Vector3 at = AnimalPlacer::GetFormationOffset(ArmyPlaceType::circle, k, n);
            auto& ring = rings[static_cast<int>(std::lround(at.magnitude() * 100.0f))];
            ++ring.first;
            ring.second += at;
        }
        EXPECT_EQ(rings.begin()->first, 300) << n << " units start on the smallest circle";
        int previous = 200;
        for (const auto& [radius, ring] : rings) {
            EXPECT_EQ(radius - previous, 100) << n << " units: rings a metre apart";
            previous = radius;
            EXPECT_LT(ring.second.magnitude() / static_cast<float>(ring.first), 0.01f)
                << n << " units: the ring of radius " << radius << " cm is balanced around the anchor";
        }
    }
}

TEST_F(Formation, FollowsThePlacementBoxSize) {
    AnimalPlacer::placeLimitsX = 6;
    AnimalPlacer::placeLimitsY = 20;
    ExpectOffsets(ArmyPlaceType::row, {{3, 0, 3.0f, 0.0f}});
    ExpectOffsets(ArmyPlaceType::spear, {{5, 2, 0.0f, 18.0f}, {5, 0, 4.0f, -10.8f}});
    ExpectOffsets(ArmyPlaceType::standard, {{4, 0, 0.0f, 10.0f}, {4, 1, 2.0f, 0.0f}});
    ExpectOffsets(ArmyPlaceType::circle, {{4, 1, 6.0f, 0.0f}});  // 20 / 3 truncated
    // The packed rows keep their whole-unit x steps; only their depth follows the box.
    ExpectOffsets(ArmyPlaceType::rows_2, {{10, 0, -6.0f, -4.0f}, {10, 5, -6.0f, 8.0f}});
}

TEST_F(Formation, CustomPicksWholeNumbersInsideTheBoxUpperBoundExcluded) {
    std::set<int> xs;
    std::set<int> zs;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 at = AnimalPlacer::GetFormationOffset(ArmyPlaceType::custom, i % 7, 7);
        ASSERT_EQ(at.x, std::round(at.x));
        ASSERT_EQ(at.z, std::round(at.z));
        EXPECT_EQ(at.y, 0.0f);
        xs.insert(static_cast<int>(at.x));
        zs.insert(static_cast<int>(at.z));
    }
    EXPECT_EQ(*xs.begin(), -12);
    EXPECT_EQ(*xs.rbegin(), 11);
    EXPECT_EQ(xs.size(), 24u) << "every whole number of the range turns up";
    EXPECT_EQ(*zs.begin(), -10);
    EXPECT_EQ(*zs.rbegin(), 9);
    EXPECT_EQ(zs.size(), 20u);

    // A wave too big to scatter over the box with room to spare gets a bigger box.
    int widest = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 at = AnimalPlacer::GetFormationOffset(ArmyPlaceType::custom, i % 1000, 1000);
        widest = std::max(widest, static_cast<int>(std::fabs(at.x)));
    }
    EXPECT_GT(widest, 12) << "1,000 units need more than the 480 whole-metre spots of the box";

    // A value outside the enumeration is placed the same way.
    const Vector3 odd = AnimalPlacer::GetFormationOffset(static_cast<ArmyPlaceType>(42), 0, 3);
    EXPECT_EQ(odd.x, std::round(odd.x));
    EXPECT_GE(odd.x, -12.0f);
    EXPECT_LT(odd.x, 12.0f);
}

}  // namespace
}  // namespace bw
